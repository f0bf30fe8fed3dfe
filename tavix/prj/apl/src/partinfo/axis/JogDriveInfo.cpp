#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/JogDriveInfo.h"

namespace tavix {
namespace apl {
namespace axis {

void JogDriveInfo::Single::OnEditInput(const EditInputArg& arg) {
  AccelSingleInMulti::OnEditInput(arg);
  PartInfo::ReplaceValue(arg, m_dir);
  PartInfo::ReplaceValue(arg, m_initSpeed);
  PartInfo::ReplaceValue(arg, m_speed);
}

bool JogDriveInfo::Single::operator!=(const Single& other) const {
  return AccelSingleInMulti::operator!=(other) || m_dir != other.m_dir || m_dirSel != other.m_dirSel ||
         m_speed != other.m_speed || m_speedSel != other.m_speedSel || m_initSpeed != other.m_initSpeed ||
         m_initSpeedSel != other.m_initSpeedSel;
}

boost::shared_ptr<PartInfo> JogDriveInfo::Clone() const {
  return CloneImpl<JogDriveInfo>();
}

void JogDriveInfo::OnEditInput(const EditInputArg& arg) {
  OnEditInputImpl(arg, m_singles);
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::JogDriveInfo)
