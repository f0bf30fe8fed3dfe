#pragma once

// Drag and drop of parts from the part lists into a task view: a preview part follows the pointer,
// snapped to the other parts' alignment lines or the grid, and the drop puts it as one undo entry.

#include <memory>
#include <vector>

#include <boost/function.hpp>

namespace hst {
class Control;
struct DragEventArgs;
struct EventArgs;
}  // namespace hst

namespace gui {

namespace detail {
struct ViewDraggerInfo;
}

class ViewDragger {
 public:
  ViewDragger();
  ~ViewDragger();
  ViewDragger(const ViewDragger&) = delete;
  ViewDragger& operator=(const ViewDragger&) = delete;

  // Subscribes to the four drag events of the task windows.
  void Initialize();
  // Removes the subscriptions and forgets the drag.
  void Dispose();

 private:
  void OnDragEnter(hst::Control& sender, hst::DragEventArgs& e);
  void OnDragOver(hst::Control& sender, hst::DragEventArgs& e);
  void OnDragDrop(hst::Control& sender, hst::DragEventArgs& e);
  void OnDragLeave(hst::Control& sender, hst::EventArgs& e);

  std::unique_ptr<detail::ViewDraggerInfo> m_info;
  std::vector<boost::function<void()> > m_unsubscribers;
};

}  // namespace gui
