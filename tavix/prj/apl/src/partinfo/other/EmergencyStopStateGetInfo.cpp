#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/EmergencyStopStateGetInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> EmergencyStopStateGetInfo::Clone() const {
  return CloneImpl<EmergencyStopStateGetInfo>();
}

void EmergencyStopStateGetInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_um);
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::EmergencyStopStateGetInfo)
