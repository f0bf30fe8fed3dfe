#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/AVGInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> AVGInfo::Clone() const {
  return CloneImpl<AVGInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::AVGInfo)
