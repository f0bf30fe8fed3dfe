#pragma once

#include <boost/shared_ptr.hpp>

#include "hst/EventArgs.h"
#include "hst/HostEvents.h"
#include "hst/Message.h"

namespace hst {

class Component;
class Control;

// The one receiver of the events that the host's forms raise for the editor (its forwarder to the
// event hub comes with the host entry library): one operation per event of HST_FORM_EVENTS, and the
// main window's messages. Senders: the task window's drawing panel for paint, resize, mouse,
// mouse-enter, double-click and drag events; the task window for closing, activation, wheel and key
// events; the scroll bar for scrolling; the clicked tool-bar or menu item (or the zoom box) for
// MainToolChanged; the main form for its tick, closing, resize and window messages. Every operation
// does nothing by default.
class HostEventHook {
 public:
  virtual ~HostEventHook();

#define HST_HOOK_EVENT(Name, Sender, Args) virtual void Name(Sender& sender, Args& e);
  HST_FORM_EVENTS(HST_HOOK_EVENT)
#undef HST_HOOK_EVENT
  virtual void MainWndProc(Control& sender, Message& m);
};

// The process-wide hook; null (the default) drops the events.
void SetHostEventHook(const boost::shared_ptr<HostEventHook>& hook);
boost::shared_ptr<HostEventHook> GetHostEventHook();

}  // namespace hst
