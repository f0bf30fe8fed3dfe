#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/EmergencyStopStateInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> EmergencyStopStateInfo::Clone() const {
  return CloneImpl<EmergencyStopStateInfo>();
}

void EmergencyStopStateInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_state);
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::EmergencyStopStateInfo)
