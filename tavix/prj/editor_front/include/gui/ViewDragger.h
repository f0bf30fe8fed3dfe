#pragma once

// Drag and drop of parts from the part lists into a task view.

namespace gui {

class ViewDragger {
 public:
  ViewDragger() = default;
  ViewDragger(const ViewDragger&) = delete;
  ViewDragger& operator=(const ViewDragger&) = delete;

  // Subscribes to the four drag events of the task windows.
  void Initialize();
  // Removes the subscriptions.
  void Dispose();
};

}  // namespace gui
