#pragma once

namespace tavix {
namespace apl {

// Kind and start-up settings of a program; -1 is unset in each field.
struct TaskInfo {
  enum TaskType : int { TT_UNKNOWN = -1, TT_NORMAL = 0, TT_EMERGENCY_STOP = 1, TT_SUBROUTINE = 2 };
  enum Startup : int { SU_STOP = 0, SU_START = 1 };
  enum EmergencyStop : int { EY_STOP = 0, EY_CONTINUE = 1 };

  TaskInfo();

  // Compares all three fields.
  bool operator!=(const TaskInfo& other) const;

  TaskType m_ttype;
  Startup m_sstate;
  EmergencyStop m_estate;
};

}  // namespace apl
}  // namespace tavix
