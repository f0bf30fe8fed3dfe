#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/NOTInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> NOTInfo::Clone() const {
  return CloneImpl<NOTInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::NOTInfo)
