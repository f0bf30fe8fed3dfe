#pragma once

// The scroll bars of the task windows: scrolling a view by its bars, the wheel and the arrow keys, and
// setting the bars from the view.

#include "hst/EventArgs.h"

namespace hst {
class Control;
class TaskForm;
}  // namespace hst

namespace tavix {
namespace apl {
class WinView;
}
}  // namespace tavix

namespace gui {

class ViewScroller {
 public:
  ViewScroller() = default;
  ViewScroller(const ViewScroller&) = delete;
  ViewScroller& operator=(const ViewScroller&) = delete;

  // Scrolls the view to the new value of the sending scroll bar.
  void OnTaskScroll(hst::Control& sender, hst::ScrollEventArgs& e);
  // Shift scrolls horizontally, no modifier vertically.
  void MouseWheelScrollProc(hst::TaskForm& form, hst::MouseEventArgs& e);
  void KeyDownScrollProc(hst::TaskForm& form, hst::KeyEventArgs& e);
  // Sets the task window's scroll bars from the view.
  void UpdateScrollbar(tavix::apl::WinView* view);
  void Dispose();
};

}  // namespace gui
