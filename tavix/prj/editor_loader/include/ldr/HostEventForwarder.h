#pragma once

#include <boost/shared_ptr.hpp>

#include "hst/HostEventHook.h"

namespace ldr {

// The host's event hook that raises each of its form events on the event hub (sender and arguments as
// given). The host program installs it with hst::SetHostEventHook.
class HostEventForwarder : public hst::HostEventHook {
 public:
  static boost::shared_ptr<HostEventForwarder> New();

#define LDR_FORWARD(Name, Sender, Args) void Name(hst::Sender& sender, hst::Args& e) override;
  HST_FORM_EVENTS(LDR_FORWARD)
#undef LDR_FORWARD
  // The message only: the hub's handlers know the main form.
  void MainWndProc(hst::Control& sender, hst::Message& m) override;

 protected:
  HostEventForwarder() = default;
};

}  // namespace ldr
