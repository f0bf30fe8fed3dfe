#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/AbortInfo.h"

namespace tavix {
namespace apl {
namespace axis {

void AbortInfo::Single::OnEditInput(const EditInputArg& arg) {
  SingleInMulti::OnEditInput(arg);
  PartInfo::ReplaceValue(arg, m_accel_rate);
}

bool AbortInfo::Single::operator!=(const Single& other) const {
  return SingleInMulti::operator!=(other) || m_stop_kind != other.m_stop_kind ||
         m_accel_set_mode != other.m_accel_set_mode || m_accel_rate != other.m_accel_rate ||
         m_accel_rateSel != other.m_accel_rateSel;
}

boost::shared_ptr<PartInfo> AbortInfo::Clone() const {
  return CloneImpl<AbortInfo>();
}

void AbortInfo::OnEditInput(const EditInputArg& arg) {
  OnEditInputImpl(arg, m_singles);
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::AbortInfo)
