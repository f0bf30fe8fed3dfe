#include "gui/ViewScroller.h"

#include <algorithm>

#include "gui/EventListener.h"
#include "gui/FrontEndHelpers.h"
#include "hst/Control.h"
#include "hst/ScrollBar.h"
#include "hst/TaskForm.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/PlanarObject.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/WinView.h"
#include "tavix/core/Repository.h"
#include "tavix/core/View.h"

namespace gui {

namespace {

// The highest value of a bar that a user reaches: Maximum + 1 - LargeChange.
long long UsableMaximum(int maximum, int large_change) {
  return static_cast<long long>(maximum) + 1 - large_change;
}

ViewScroller::Axis AxisOf(const tavix::base::Box2<int>& extent, const tavix::base::Size2<int>& viewport,
                          bool vertical) {
  ViewScroller::Axis axis;
  if (vertical) {
    axis.viewport = viewport.height();
    axis.extent = static_cast<long long>(extent.upper().y) - extent.lower().y;
    axis.lower = extent.lower().y;
  } else {
    axis.viewport = viewport.width();
    axis.extent = static_cast<long long>(extent.upper().x) - extent.lower().x;
    axis.lower = extent.lower().x;
  }
  return axis;
}

tavix::apl::WinView* ViewOf(hst::Control& control) {
  return EventListener::Instance().GetWinView(
      boost::dynamic_pointer_cast<hst::TaskForm>(control.shared_from_this()));
}

}  // namespace

tavix::base::Box2<int> ViewScroller::GetExtent(tavix::apl::WinView* view) {
  tavix::base::Box2<int> sheet;
  view->GetDocument()->GetRepository()->Visit([&sheet](int,
                                                       const boost::shared_ptr<tavix::core::Entity>& entity) {
    if (const tavix::apl::PlanarObject* object = dynamic_cast<const tavix::apl::PlanarObject*>(entity.get()))
      sheet.add(object->GetBox());
  });
  if (sheet.is_null())
    return sheet;
  const tavix::apl::SketchPlane* plane = view->GetSketchPlane();
  return tavix::base::Box2<int>(plane->ToScreen(sheet.lower()), plane->ToScreen(sheet.upper()));
}

bool ViewScroller::ComputeBar(int maximum, const Axis& axis, BarFigures& figures) {
  const long long divisor = axis.viewport + axis.extent;
  if (divisor == 0)
    return false;
  figures.large_change = static_cast<int>(std::max(1LL, 100 - axis.extent * 100 / divisor));
  figures.small_change = std::max(1, static_cast<int>(0.1 * figures.large_change));
  const long long usable = std::max(0LL, UsableMaximum(maximum, figures.large_change));
  const long long value = usable * (axis.viewport - axis.lower) / divisor;
  figures.value = static_cast<int>(std::min(usable, std::max(0LL, value)));
  return true;
}

bool ViewScroller::ComputePan(int maximum, int large_change, const Axis& axis, int value, int& pan) {
  const long long usable = UsableMaximum(maximum, large_change);
  const long long divisor = axis.viewport + axis.extent;
  if (usable == 0 || divisor == 0)
    return false;
  const long long t =
      static_cast<long long>(static_cast<double>(usable - value) / static_cast<double>(usable) * divisor);
  pan = static_cast<int>(axis.extent + axis.lower - t);
  return true;
}

void ViewScroller::ScrollTo(tavix::apl::WinView* view, hst::ScrollBar& bar, int value) {
  const tavix::base::Box2<int> extent = GetExtent(view);
  if (extent.is_null())
    return;
  const bool vertical = bar.Orientation() == hst::ScrollOrientation::VerticalScroll;
  int pan = 0;
  if (!ComputePan(bar.Maximum(), bar.LargeChange(),
                  AxisOf(extent, view->GetCore()->GetViewportSize(), vertical), value, pan))
    return;
  view->GetCore()->Pan(vertical ? tavix::base::Vector2<int>(0, pan) : tavix::base::Vector2<int>(pan, 0));
  view->Render();
}

void ViewScroller::Step(tavix::apl::WinView* view, hst::ScrollBar& bar, bool forward) {
  const int usable = static_cast<int>(std::max(0LL, UsableMaximum(bar.Maximum(), bar.LargeChange())));
  const int value = forward ? std::min(usable, bar.Value() + bar.SmallChange())
                            : std::max(0, bar.Value() - bar.SmallChange());
  bar.SetValue(std::max(bar.Minimum(), value));
  ScrollTo(view, bar, bar.Value());
}

void ViewScroller::OnTaskScroll(hst::Control& sender, hst::ScrollEventArgs& e) {
  hst::ScrollBar* bar = dynamic_cast<hst::ScrollBar*>(&sender);
  tavix::apl::WinView* view = EventListener::Instance().GetWinView(sender);
  if (bar && view)
    ScrollTo(view, *bar, e.NewValue);
}

void ViewScroller::MouseWheelScrollProc(hst::TaskForm& form, hst::MouseEventArgs& e) {
  tavix::apl::WinView* view = ViewOf(form);
  if (!view)
    return;
  const std::uint32_t modifiers = hst::Control::ModifierKeys();
  const bool shift = (modifiers & hst::Keys_Shift) != 0;
  const bool control = (modifiers & hst::Keys_Control) != 0;
  if (!shift && control)
    return;
  Step(view, shift ? *form.hScrollBar1 : *form.vScrollBar1, e.Delta < 0);
}

void ViewScroller::KeyDownScrollProc(hst::TaskForm& form, hst::KeyEventArgs& e) {
  tavix::apl::WinView* view = ViewOf(form);
  if (!view)
    return;
  switch (e.KeyCode()) {
    case hst::Keys_Left:
      Step(view, *form.hScrollBar1, false);
      break;
    case hst::Keys_Right:
      Step(view, *form.hScrollBar1, true);
      break;
    case hst::Keys_Up:
      Step(view, *form.vScrollBar1, false);
      break;
    case hst::Keys_Down:
      Step(view, *form.vScrollBar1, true);
      break;
    default:
      break;
  }
}

void ViewScroller::UpdateScrollbar(tavix::apl::WinView* view) {
  if (!view)
    return;
  boost::shared_ptr<hst::TaskForm> form = GetTaskForm(view);
  if (!form)
    return;
  const tavix::base::Box2<int> extent = GetExtent(view);
  if (extent.is_null())
    return;
  const tavix::base::Size2<int> viewport = view->GetCore()->GetViewportSize();
  for (const bool vertical : {true, false}) {
    hst::ScrollBar& bar = vertical ? *form->vScrollBar1 : *form->hScrollBar1;
    BarFigures figures;
    if (!ComputeBar(bar.Maximum(), AxisOf(extent, viewport, vertical), figures))
      continue;
    bar.SetLargeChange(figures.large_change);
    bar.SetSmallChange(figures.small_change);
    const int value = std::max(bar.Minimum(), std::min(bar.Maximum(), figures.value));
    if (bar.Value() != value)
      bar.SetValue(value);
  }
}

void ViewScroller::Dispose() {}

}  // namespace gui
