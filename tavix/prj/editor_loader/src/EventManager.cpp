#include "ldr/EventManager.h"

namespace ldr {

EventManager& EventManager::Instance() {
  static EventManager s_instance;
  return s_instance;
}

#define LDR_FORM_RAISER(Name, Sender, Args)                    \
  void EventManager::Name(hst::Sender& sender, hst::Args& e) { \
    On##Name.Raise(sender, e);                                 \
  }
#define LDR_HUB_RAISER(Ev, Raiser, Delegate, Params, Args)          \
  EventManager::Delegate::result_type EventManager::Raiser Params { \
    return Ev.Raise Args;                                           \
  }
HST_FORM_EVENTS(LDR_FORM_RAISER)
LDR_HUB_EVENTS(LDR_HUB_RAISER)
#undef LDR_FORM_RAISER
#undef LDR_HUB_RAISER

}  // namespace ldr
