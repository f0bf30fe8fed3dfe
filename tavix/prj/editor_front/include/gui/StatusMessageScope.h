#pragma once

// Shows a host text in the main form's status label while it lives.

#include <string>

namespace gui {

class StatusMessageScope {
 public:
  // The key's host text, shown at once; nothing without a main form.
  explicit StatusMessageScope(const std::string& key);
  // The label is emptied and the form refreshed.
  ~StatusMessageScope();
  StatusMessageScope(const StatusMessageScope&) = delete;
  StatusMessageScope& operator=(const StatusMessageScope&) = delete;

  // True while the main form repaints for a new status text: a status text changes no chart, so the
  // task windows keep their pictures and are not drawn again.
  static bool Repainting();
};

}  // namespace gui
