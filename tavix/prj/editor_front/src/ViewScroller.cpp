#include "gui/ViewScroller.h"

namespace gui {

void ViewScroller::OnTaskScroll(hst::Control& /*sender*/, hst::ScrollEventArgs& /*e*/) {}

void ViewScroller::MouseWheelScrollProc(hst::TaskForm& /*form*/, hst::MouseEventArgs& /*e*/) {}

void ViewScroller::KeyDownScrollProc(hst::TaskForm& /*form*/, hst::KeyEventArgs& /*e*/) {}

void ViewScroller::UpdateScrollbar(tavix::apl::WinView* /*view*/) {}

void ViewScroller::Dispose() {}

}  // namespace gui
