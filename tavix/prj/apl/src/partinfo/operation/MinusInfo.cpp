#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/MinusInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> MinusInfo::Clone() const {
  return CloneImpl<MinusInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::MinusInfo)
