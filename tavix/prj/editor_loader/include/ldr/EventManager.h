#pragma once

#include <mutex>

#include <boost/function.hpp>

#include "hst/Component.h"
#include "hst/Control.h"
#include "hst/EventArgs.h"
#include "hst/HostEvents.h"
#include "hst/Message.h"
#include "ldr/Event.h"

// The hub's events after the host's form events (HST_FORM_EVENTS), in declaration order:
// X(event, raiser, delegate, parameters, arguments). The event's subscribers have the delegate's
// signature; the raiser takes the parameters and passes the arguments on.
#define LDR_HUB_EVENTS(X)                                                                                \
  X(OnMainWndProc, MainWndProc, WndProcEventHandler, (hst::Message & m), (m))                            \
  X(OnSetInquireStartup, SetInquireStartupSetting, SetInquireStartupSettingEventHandler, (bool value),   \
    (value))                                                                                             \
  X(OnGetInquireStartup, GetInquireStartupSetting, GetInquireStartupSettingEventHandler, (), ())         \
  X(OnGetAutoOpenParamWnd, GetAutoOpenParamWnd, GetAutoOpenParamWndEventHandler, (), ())                 \
  X(OnCheckModified, CheckModified, CheckModifiedEventHandler, (), ())                                   \
  X(OnCallbackEdit, CallbackEdit, CallbackEditEventHandler, (), ())                                      \
  X(OnCallbackResetEdit, CallbackResetEdit, CallbackEditEventHandler, (), ())                            \
  X(OnEditPrgTopMost, EditPrgTopMost, EditPrgTopMostEventHandler, (), ())                                \
  X(OnSaveAllPrg, SaveAllPrg, SaveAllPrgEventHandler, (hst::Component & sender, hst::EventArgs & e),     \
    (sender, e))                                                                                         \
  X(OnSaveAllPrgEX, SaveAllPrgEX, SaveAllPrgEventHandler, (hst::Component & sender, hst::EventArgs & e), \
    (sender, e))                                                                                         \
  X(OnSetToolStripPos, SetToolStripPos, SetPosEventHandler, (int id, int x, int y), (id, x, y))          \
  X(OnGetToolStripPos, GetToolStripPos, GetPosEventHandler, (int id, int& x, int& y), (id, x, y))        \
  X(OnOpenAllPrg, OpenAllPrg, OpenAllPrgEventHandler, (), ())

namespace ldr {

// The meeting point of the host and the editor front end: the host raises an event here for every user
// action on its main form and task windows (and for a few queries), the front end subscribes when it
// starts and raises the two edit call-backs that the host subscribes to. One instance per process, in
// this shared library. A query returns the last subscriber's result, false without subscribers.
//
// Each event "On<Name>" has its raiser "<Name>" (the form events: HST_FORM_EVENTS, with sender and
// arguments; then LDR_HUB_EVENTS); adding an event is one line in one of the two lists.
class EventManager {
  // Held while a subscriber is added or removed (declared first: the events refer to it).
  std::mutex m_lock;

 public:
  // The subscribers of the events without a sender and arguments of the host's forms.
  using WndProcEventHandler = boost::function<void(hst::Message&)>;
  using SetInquireStartupSettingEventHandler = boost::function<void(bool)>;
  using GetInquireStartupSettingEventHandler = boost::function<bool()>;
  using GetAutoOpenParamWndEventHandler = boost::function<bool()>;
  using CheckModifiedEventHandler = boost::function<bool()>;
  using CallbackEditEventHandler = boost::function<void()>;
  using EditPrgTopMostEventHandler = boost::function<void()>;
  using SaveAllPrgEventHandler = boost::function<void(hst::Component&, hst::EventArgs&)>;
  using SetPosEventHandler = boost::function<void(int, int, int)>;
  using GetPosEventHandler = boost::function<void(int, int&, int&)>;
  using OpenAllPrgEventHandler = boost::function<void()>;
  // Declared for the front end's part dragger; no event of the hub has it.
  using DraggerShowPartParamEventHandler = boost::function<void(hst::Component&, int, int)>;

  static EventManager& Instance();

#define LDR_FORM_EVENT(Name, Sender, Args) Event<void(hst::Sender&, hst::Args&)> On##Name{m_lock};
#define LDR_HUB_EVENT(Ev, Raiser, Delegate, Params, Args) EventOf<Delegate> Ev{m_lock};
  HST_FORM_EVENTS(LDR_FORM_EVENT)
  LDR_HUB_EVENTS(LDR_HUB_EVENT)
#undef LDR_FORM_EVENT
#undef LDR_HUB_EVENT

  // Raisers, one per event, in the order of the events.
#define LDR_FORM_RAISER(Name, Sender, Args) void Name(hst::Sender& sender, hst::Args& e);
#define LDR_HUB_RAISER(Ev, Raiser, Delegate, Params, Args) Delegate::result_type Raiser Params;
  HST_FORM_EVENTS(LDR_FORM_RAISER)
  LDR_HUB_EVENTS(LDR_HUB_RAISER)
#undef LDR_FORM_RAISER
#undef LDR_HUB_RAISER

 private:
  EventManager() = default;
  EventManager(const EventManager&) = delete;
  EventManager& operator=(const EventManager&) = delete;
};

}  // namespace ldr
