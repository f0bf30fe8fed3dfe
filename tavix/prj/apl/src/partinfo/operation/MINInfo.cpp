#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/MINInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> MINInfo::Clone() const {
  return CloneImpl<MINInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::MINInfo)
