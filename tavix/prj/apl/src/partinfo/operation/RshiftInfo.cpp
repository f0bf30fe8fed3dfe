#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/RshiftInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> RshiftInfo::Clone() const {
  return CloneImpl<RshiftInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::RshiftInfo)
