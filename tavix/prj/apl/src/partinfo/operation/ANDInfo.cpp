#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/ANDInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> ANDInfo::Clone() const {
  return CloneImpl<ANDInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::ANDInfo)
