#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/CosInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> CosInfo::Clone() const {
  return CloneImpl<CosInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::CosInfo)
