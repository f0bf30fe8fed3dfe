#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/da/DAValueGetInfo.h"

namespace tavix {
namespace apl {
namespace da {

boost::shared_ptr<PartInfo> DAValueGetInfo::Clone() const {
  return CloneImpl<DAValueGetInfo>();
}

}  // namespace da
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::da::DAValueGetInfo)
