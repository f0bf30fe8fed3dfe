#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/DivisionInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> DivisionInfo::Clone() const {
  return CloneImpl<DivisionInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::DivisionInfo)
