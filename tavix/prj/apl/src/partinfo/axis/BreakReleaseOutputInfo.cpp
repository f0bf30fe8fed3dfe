#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/BreakReleaseOutputInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> BreakReleaseOutputInfo::Clone() const {
  return CloneImpl<BreakReleaseOutputInfo>();
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::BreakReleaseOutputInfo)
