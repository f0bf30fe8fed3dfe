#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/da/DAValueInfo.h"

namespace tavix {
namespace apl {
namespace da {

boost::shared_ptr<PartInfo> DAValueInfo::Clone() const {
  return CloneImpl<DAValueInfo>();
}

}  // namespace da
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::da::DAValueInfo)
