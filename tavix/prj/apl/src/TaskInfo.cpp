#include "tavix/apl/TaskInfo.h"

namespace tavix {
namespace apl {

TaskInfo::TaskInfo()
    : m_ttype(TT_UNKNOWN), m_sstate(static_cast<Startup>(-1)), m_estate(static_cast<EmergencyStop>(-1)) {}

bool TaskInfo::operator!=(const TaskInfo& other) const {
  return m_ttype != other.m_ttype || m_sstate != other.m_sstate || m_estate != other.m_estate;
}

}  // namespace apl
}  // namespace tavix
