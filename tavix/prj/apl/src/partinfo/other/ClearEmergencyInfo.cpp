#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/ClearEmergencyInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> ClearEmergencyInfo::Clone() const {
  return CloneImpl<ClearEmergencyInfo>();
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::ClearEmergencyInfo)
