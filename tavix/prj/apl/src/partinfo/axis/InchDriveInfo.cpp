#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/InchDriveInfo.h"

namespace tavix {
namespace apl {
namespace axis {

void InchDriveInfo::Single::OnEditInput(const EditInputArg& arg) {
  AccelSingleInMulti::OnEditInput(arg);
  PartInfo::ReplaceValue(arg, m_distance);
  PartInfo::ReplaceValue(arg, m_initSpeed);
  PartInfo::ReplaceValue(arg, m_speed);
}

bool InchDriveInfo::Single::operator!=(const Single& other) const {
  return AccelSingleInMulti::operator!=(other) || m_distance != other.m_distance ||
         m_dirSel != other.m_dirSel || m_speed != other.m_speed || m_speedSel != other.m_speedSel ||
         m_initSpeed != other.m_initSpeed || m_initSpeedSel != other.m_initSpeedSel;
}

boost::shared_ptr<PartInfo> InchDriveInfo::Clone() const {
  return CloneImpl<InchDriveInfo>();
}

void InchDriveInfo::OnEditInput(const EditInputArg& arg) {
  OnEditInputImpl(arg, m_singles);
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::InchDriveInfo)
