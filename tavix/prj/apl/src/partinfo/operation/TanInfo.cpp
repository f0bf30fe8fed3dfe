#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/TanInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> TanInfo::Clone() const {
  return CloneImpl<TanInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::TanInfo)
