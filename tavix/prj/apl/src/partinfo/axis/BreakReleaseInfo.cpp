#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/BreakReleaseInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> BreakReleaseInfo::Clone() const {
  return CloneImpl<BreakReleaseInfo>();
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::BreakReleaseInfo)
