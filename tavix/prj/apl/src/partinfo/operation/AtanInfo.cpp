#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/AtanInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> AtanInfo::Clone() const {
  return CloneImpl<AtanInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::AtanInfo)
