#include "ldr/HostEventForwarder.h"

#include "ldr/EventManager.h"

namespace ldr {

boost::shared_ptr<HostEventForwarder> HostEventForwarder::New() {
  return boost::shared_ptr<HostEventForwarder>(new HostEventForwarder);
}

void HostEventForwarder::TaskClosing(hst::Control& sender, hst::FormClosingEventArgs& e) {
  EventManager::Instance().TaskClosing(sender, e);
}

void HostEventForwarder::TaskActivated(hst::Control& sender, hst::EventArgs& e) {
  EventManager::Instance().TaskActivated(sender, e);
}

void HostEventForwarder::TaskScroll(hst::Control& sender, hst::ScrollEventArgs& e) {
  EventManager::Instance().TaskScroll(sender, e);
}

void HostEventForwarder::TaskPaint(hst::Control& sender, hst::PaintEventArgs& e) {
  EventManager::Instance().TaskPaint(sender, e);
}

void HostEventForwarder::TaskResize(hst::Control& sender, hst::EventArgs& e) {
  EventManager::Instance().TaskResize(sender, e);
}

void HostEventForwarder::TaskMouseDoubleClick(hst::Control& sender, hst::MouseEventArgs& e) {
  EventManager::Instance().TaskMouseDoubleClick(sender, e);
}

void HostEventForwarder::TaskDragDrop(hst::Control& sender, hst::DragEventArgs& e) {
  EventManager::Instance().TaskDragDrop(sender, e);
}

void HostEventForwarder::TaskDragEnter(hst::Control& sender, hst::DragEventArgs& e) {
  EventManager::Instance().TaskDragEnter(sender, e);
}

void HostEventForwarder::TaskDragOver(hst::Control& sender, hst::DragEventArgs& e) {
  EventManager::Instance().TaskDragOver(sender, e);
}

void HostEventForwarder::TaskDragLeave(hst::Control& sender, hst::EventArgs& e) {
  EventManager::Instance().TaskDragLeave(sender, e);
}

void HostEventForwarder::TaskMouseEnter(hst::Control& sender, hst::EventArgs& e) {
  EventManager::Instance().TaskMouseEnter(sender, e);
}

void HostEventForwarder::TaskMouseDown(hst::Control& sender, hst::MouseEventArgs& e) {
  EventManager::Instance().TaskMouseDown(sender, e);
}

void HostEventForwarder::TaskMouseMove(hst::Control& sender, hst::MouseEventArgs& e) {
  EventManager::Instance().TaskMouseMove(sender, e);
}

void HostEventForwarder::TaskMouseUp(hst::Control& sender, hst::MouseEventArgs& e) {
  EventManager::Instance().TaskMouseUp(sender, e);
}

void HostEventForwarder::TaskMouseWheel(hst::Control& sender, hst::MouseEventArgs& e) {
  EventManager::Instance().TaskMouseWheel(sender, e);
}

void HostEventForwarder::TaskKeyDown(hst::Control& sender, hst::KeyEventArgs& e) {
  EventManager::Instance().TaskKeyDown(sender, e);
}

void HostEventForwarder::MainToolChanged(hst::Component& sender, hst::EventArgs& e) {
  EventManager::Instance().MainToolChanged(sender, e);
}

void HostEventForwarder::MainTick(hst::Control& sender, hst::EventArgs& e) {
  EventManager::Instance().MainTick(sender, e);
}

void HostEventForwarder::MainClosing(hst::Control& sender, hst::FormClosingEventArgs& e) {
  EventManager::Instance().MainClosing(sender, e);
}

void HostEventForwarder::MainResize(hst::Control& sender, hst::EventArgs& e) {
  EventManager::Instance().MainResize(sender, e);
}

void HostEventForwarder::MainWndProc(hst::Control&, hst::Message& m) {
  EventManager::Instance().MainWndProc(m);
}

}  // namespace ldr
