#include "hst/Timer.h"

namespace hst {

boost::shared_ptr<Timer> Timer::New() {
  return boost::shared_ptr<Timer>(new Timer());
}

void Timer::PerformTick() {
  if (!m_enabled)
    return;
  EventArgs e;
  RaiseEvent(Tick, e);
}

}  // namespace hst
