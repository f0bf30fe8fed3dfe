#pragma once

#include <boost/shared_ptr.hpp>

#include "hst/EventArgs.h"
#include "hst/Message.h"

namespace hst {

class Component;
class Control;

// The one receiver of the events that the host's forms raise for the editor (its forwarder to the
// event hub comes with the host entry library). Senders: the task window's drawing panel for paint,
// resize, mouse, mouse-enter, double-click and drag events; the task window for closing, activation,
// wheel and key events; the scroll bar for scrolling; the clicked tool-bar or menu item (or the zoom
// box) for MainToolChanged; the main form for its tick, closing, resize and window messages. Every
// operation does nothing by default.
class HostEventHook {
 public:
  virtual ~HostEventHook();

  virtual void TaskClosing(Control& sender, FormClosingEventArgs& e);
  virtual void TaskActivated(Control& sender, EventArgs& e);
  virtual void TaskScroll(Control& sender, ScrollEventArgs& e);
  virtual void TaskPaint(Control& sender, PaintEventArgs& e);
  virtual void TaskResize(Control& sender, EventArgs& e);
  virtual void TaskMouseDoubleClick(Control& sender, MouseEventArgs& e);
  virtual void TaskDragDrop(Control& sender, DragEventArgs& e);
  virtual void TaskDragEnter(Control& sender, DragEventArgs& e);
  virtual void TaskDragOver(Control& sender, DragEventArgs& e);
  virtual void TaskDragLeave(Control& sender, EventArgs& e);
  virtual void TaskMouseEnter(Control& sender, EventArgs& e);
  virtual void TaskMouseDown(Control& sender, MouseEventArgs& e);
  virtual void TaskMouseMove(Control& sender, MouseEventArgs& e);
  virtual void TaskMouseUp(Control& sender, MouseEventArgs& e);
  virtual void TaskMouseWheel(Control& sender, MouseEventArgs& e);
  virtual void TaskKeyDown(Control& sender, KeyEventArgs& e);
  virtual void MainToolChanged(Component& sender, EventArgs& e);
  virtual void MainTick(Control& sender, EventArgs& e);
  virtual void MainClosing(Control& sender, FormClosingEventArgs& e);
  virtual void MainResize(Control& sender, EventArgs& e);
  virtual void MainWndProc(Control& sender, Message& m);
};

// The process-wide hook; null (the default) drops the events.
void SetHostEventHook(const boost::shared_ptr<HostEventHook>& hook);
boost::shared_ptr<HostEventHook> GetHostEventHook();

}  // namespace hst
