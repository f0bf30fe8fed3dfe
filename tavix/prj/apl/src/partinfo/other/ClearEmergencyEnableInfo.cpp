#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/ClearEmergencyEnableInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> ClearEmergencyEnableInfo::Clone() const {
  return CloneImpl<ClearEmergencyEnableInfo>();
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::ClearEmergencyEnableInfo)
