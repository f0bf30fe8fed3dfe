#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/PlusInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> PlusInfo::Clone() const {
  return CloneImpl<PlusInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::PlusInfo)
