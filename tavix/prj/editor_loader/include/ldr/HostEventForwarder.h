#pragma once

#include <boost/shared_ptr.hpp>

#include "hst/HostEventHook.h"

namespace ldr {

// The host's event hook that raises each of its form events on the event hub (sender and arguments as
// given). The host program installs it with hst::SetHostEventHook.
class HostEventForwarder : public hst::HostEventHook {
 public:
  static boost::shared_ptr<HostEventForwarder> New();

  void TaskClosing(hst::Control& sender, hst::FormClosingEventArgs& e) override;
  void TaskActivated(hst::Control& sender, hst::EventArgs& e) override;
  void TaskScroll(hst::Control& sender, hst::ScrollEventArgs& e) override;
  void TaskPaint(hst::Control& sender, hst::PaintEventArgs& e) override;
  void TaskResize(hst::Control& sender, hst::EventArgs& e) override;
  void TaskMouseDoubleClick(hst::Control& sender, hst::MouseEventArgs& e) override;
  void TaskDragDrop(hst::Control& sender, hst::DragEventArgs& e) override;
  void TaskDragEnter(hst::Control& sender, hst::DragEventArgs& e) override;
  void TaskDragOver(hst::Control& sender, hst::DragEventArgs& e) override;
  void TaskDragLeave(hst::Control& sender, hst::EventArgs& e) override;
  void TaskMouseEnter(hst::Control& sender, hst::EventArgs& e) override;
  void TaskMouseDown(hst::Control& sender, hst::MouseEventArgs& e) override;
  void TaskMouseMove(hst::Control& sender, hst::MouseEventArgs& e) override;
  void TaskMouseUp(hst::Control& sender, hst::MouseEventArgs& e) override;
  void TaskMouseWheel(hst::Control& sender, hst::MouseEventArgs& e) override;
  void TaskKeyDown(hst::Control& sender, hst::KeyEventArgs& e) override;
  void MainToolChanged(hst::Component& sender, hst::EventArgs& e) override;
  void MainTick(hst::Control& sender, hst::EventArgs& e) override;
  void MainClosing(hst::Control& sender, hst::FormClosingEventArgs& e) override;
  void MainResize(hst::Control& sender, hst::EventArgs& e) override;
  // The message only: the hub's handlers know the main form.
  void MainWndProc(hst::Control& sender, hst::Message& m) override;

 protected:
  HostEventForwarder() = default;
};

}  // namespace ldr
