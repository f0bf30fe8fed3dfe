#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/ABSDriveInfo.h"

namespace tavix {
namespace apl {
namespace axis {

void ABSDriveInfo::Single::OnEditInput(const EditInputArg& arg) {
  AccelSingleInMulti::OnEditInput(arg);
  PartInfo::ReplaceValue(arg, m_position);
  PartInfo::ReplaceValue(arg, m_initSpeed);
  PartInfo::ReplaceValue(arg, m_speed);
}

bool ABSDriveInfo::Single::operator!=(const Single& other) const {
  return AccelSingleInMulti::operator!=(other) || m_position != other.m_position ||
         m_dirSel != other.m_dirSel || m_speed != other.m_speed || m_speedSel != other.m_speedSel ||
         m_initSpeed != other.m_initSpeed || m_initSpeedSel != other.m_initSpeedSel;
}

boost::shared_ptr<PartInfo> ABSDriveInfo::Clone() const {
  return CloneImpl<ABSDriveInfo>();
}

void ABSDriveInfo::OnEditInput(const EditInputArg& arg) {
  OnEditInputImpl(arg, m_singles);
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::ABSDriveInfo)
