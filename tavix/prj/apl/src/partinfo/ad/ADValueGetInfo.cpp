#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/ad/ADValueGetInfo.h"

namespace tavix {
namespace apl {
namespace ad {

boost::shared_ptr<PartInfo> ADValueGetInfo::Clone() const {
  return CloneImpl<ADValueGetInfo>();
}

}  // namespace ad
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::ad::ADValueGetInfo)
