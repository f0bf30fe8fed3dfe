#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/AssignInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> AssignInfo::Clone() const {
  return CloneImpl<AssignInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::AssignInfo)
