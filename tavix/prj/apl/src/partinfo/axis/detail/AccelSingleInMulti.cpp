#include "tavix/apl/axis/detail/AccelSingleInMulti.h"

namespace tavix {
namespace apl {
namespace axis {
namespace detail {

void AccelSingleInMulti::OnEditInput(const PartInfo::EditInputArg& arg) {
  SingleInMulti::OnEditInput(arg);
  PartInfo::ReplaceValue(arg, m_accel_rate);
}

bool AccelSingleInMulti::operator!=(const AccelSingleInMulti& other) const {
  return SingleInMulti::operator!=(other) || m_accel_mode != other.m_accel_mode ||
         m_accel_set_mode != other.m_accel_set_mode || m_accel_rate != other.m_accel_rate ||
         m_accel_rateSel != other.m_accel_rateSel;
}

}  // namespace detail
}  // namespace axis
}  // namespace apl
}  // namespace tavix
