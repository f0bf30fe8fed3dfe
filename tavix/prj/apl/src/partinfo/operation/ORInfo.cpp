#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/ORInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> ORInfo::Clone() const {
  return CloneImpl<ORInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::ORInfo)
