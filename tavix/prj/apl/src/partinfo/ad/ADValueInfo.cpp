#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/ad/ADValueInfo.h"

namespace tavix {
namespace apl {
namespace ad {

boost::shared_ptr<PartInfo> ADValueInfo::Clone() const {
  return CloneImpl<ADValueInfo>();
}

}  // namespace ad
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::ad::ADValueInfo)
