#include "ldr/HostEventForwarder.h"

#include "ldr/EventManager.h"

namespace ldr {

boost::shared_ptr<HostEventForwarder> HostEventForwarder::New() {
  return boost::shared_ptr<HostEventForwarder>(new HostEventForwarder);
}

#define LDR_FORWARD(Name, Sender, Args)                              \
  void HostEventForwarder::Name(hst::Sender& sender, hst::Args& e) { \
    EventManager::Instance().Name(sender, e);                        \
  }
HST_FORM_EVENTS(LDR_FORWARD)
#undef LDR_FORWARD

void HostEventForwarder::MainWndProc(hst::Control&, hst::Message& m) {
  EventManager::Instance().MainWndProc(m);
}

}  // namespace ldr
