#include "hst/HostEventHook.h"

namespace hst {

namespace {
boost::shared_ptr<HostEventHook> s_hook;
}  // namespace

HostEventHook::~HostEventHook() = default;

void HostEventHook::TaskClosing(Control&, FormClosingEventArgs&) {}
void HostEventHook::TaskActivated(Control&, EventArgs&) {}
void HostEventHook::TaskScroll(Control&, ScrollEventArgs&) {}
void HostEventHook::TaskPaint(Control&, PaintEventArgs&) {}
void HostEventHook::TaskResize(Control&, EventArgs&) {}
void HostEventHook::TaskMouseDoubleClick(Control&, MouseEventArgs&) {}
void HostEventHook::TaskDragDrop(Control&, DragEventArgs&) {}
void HostEventHook::TaskDragEnter(Control&, DragEventArgs&) {}
void HostEventHook::TaskDragOver(Control&, DragEventArgs&) {}
void HostEventHook::TaskDragLeave(Control&, EventArgs&) {}
void HostEventHook::TaskMouseEnter(Control&, EventArgs&) {}
void HostEventHook::TaskMouseDown(Control&, MouseEventArgs&) {}
void HostEventHook::TaskMouseMove(Control&, MouseEventArgs&) {}
void HostEventHook::TaskMouseUp(Control&, MouseEventArgs&) {}
void HostEventHook::TaskMouseWheel(Control&, MouseEventArgs&) {}
void HostEventHook::TaskKeyDown(Control&, KeyEventArgs&) {}
void HostEventHook::MainToolChanged(Component&, EventArgs&) {}
void HostEventHook::MainTick(Control&, EventArgs&) {}
void HostEventHook::MainClosing(Control&, FormClosingEventArgs&) {}
void HostEventHook::MainResize(Control&, EventArgs&) {}
void HostEventHook::MainWndProc(Control&, Message&) {}

void SetHostEventHook(const boost::shared_ptr<HostEventHook>& hook) {
  s_hook = hook;
}

boost::shared_ptr<HostEventHook> GetHostEventHook() {
  return s_hook;
}

}  // namespace hst
