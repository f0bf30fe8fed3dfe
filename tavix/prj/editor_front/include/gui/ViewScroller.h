#pragma once

// The scroll bars of the task windows: scrolling a view by its bars, the wheel and the arrow keys, and
// setting the bars from the view.

#include "hst/EventArgs.h"
#include "tavix/base/Geometry2.h"

namespace hst {
class Control;
class ScrollBar;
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
  // One bar's figures along its axis: the viewport side, the sheet extent's side and its lower edge,
  // all in window pixels.
  struct Axis {
    long long viewport = 0;
    long long extent = 0;
    long long lower = 0;
  };
  struct BarFigures {
    int large_change = 1;
    int small_change = 1;
    int value = 0;
  };

  ViewScroller() = default;
  ViewScroller(const ViewScroller&) = delete;
  ViewScroller& operator=(const ViewScroller&) = delete;

  // Scrolls the view to the new value of the sending scroll bar.
  void OnTaskScroll(hst::Control& sender, hst::ScrollEventArgs& e);
  // Shift scrolls horizontally, no modifier vertically, Ctrl alone nothing.
  void MouseWheelScrollProc(hst::TaskForm& form, hst::MouseEventArgs& e);
  // Left and Up scroll back, Right and Down forward.
  void KeyDownScrollProc(hst::TaskForm& form, hst::KeyEventArgs& e);
  // Sets the task window's scroll bars from the view.
  void UpdateScrollbar(tavix::apl::WinView* view);
  void Dispose();

  // The sheet extent of the view's document in window pixels; null when the document has no object.
  static tavix::base::Box2<int> GetExtent(tavix::apl::WinView* view);
  // The bar's changes and value for a bar of that maximum; false when the viewport and the extent
  // are both empty.
  static bool ComputeBar(int maximum, const Axis& axis, BarFigures& figures);
  // The pan along the axis that shows value of a bar of that maximum and large change; false when the
  // bar's usable range or the viewport and the extent are empty.
  static bool ComputePan(int maximum, int large_change, const Axis& axis, int value, int& pan);

 private:
  // Scrolls the view to the bar's value.
  static void ScrollTo(tavix::apl::WinView* view, hst::ScrollBar& bar, int value);
  // Steps the bar by its small change (forward: up to its usable maximum, back: down to 0) and scrolls.
  static void Step(tavix::apl::WinView* view, hst::ScrollBar& bar, bool forward);
};

}  // namespace gui
