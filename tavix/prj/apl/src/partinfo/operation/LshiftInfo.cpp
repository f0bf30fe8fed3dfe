#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/LshiftInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> LshiftInfo::Clone() const {
  return CloneImpl<LshiftInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::LshiftInfo)
