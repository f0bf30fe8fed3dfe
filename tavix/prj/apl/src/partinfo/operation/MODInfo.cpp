#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/MODInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> MODInfo::Clone() const {
  return CloneImpl<MODInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::MODInfo)
