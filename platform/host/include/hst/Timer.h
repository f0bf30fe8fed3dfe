#pragma once

#include "hst/Component.h"

namespace hst {

// A timer whose ticks the host program drives (PerformTick); a tick is raised only while enabled.
class Timer : public Component {
 public:
  static boost::shared_ptr<Timer> New();
  int Interval() const { return m_interval; }
  void SetInterval(int ms) { m_interval = ms; }
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool e) { m_enabled = e; }
  void PerformTick();

  Event<EventArgs> Tick;

 protected:
  Timer() = default;

 private:
  int m_interval = 100;
  bool m_enabled = false;
};

}  // namespace hst
