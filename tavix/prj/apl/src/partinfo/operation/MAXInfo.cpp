#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/MAXInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> MAXInfo::Clone() const {
  return CloneImpl<MAXInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::MAXInfo)
