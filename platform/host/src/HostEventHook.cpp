#include "hst/HostEventHook.h"

namespace hst {

namespace {
boost::shared_ptr<HostEventHook> s_hook;
}  // namespace

HostEventHook::~HostEventHook() = default;

#define HST_HOOK_EVENT(Name, Sender, Args) \
  void HostEventHook::Name(Sender&, Args&) {}
HST_FORM_EVENTS(HST_HOOK_EVENT)
#undef HST_HOOK_EVENT
void HostEventHook::MainWndProc(Control&, Message&) {}

void SetHostEventHook(const boost::shared_ptr<HostEventHook>& hook) {
  s_hook = hook;
}

boost::shared_ptr<HostEventHook> GetHostEventHook() {
  return s_hook;
}

}  // namespace hst
