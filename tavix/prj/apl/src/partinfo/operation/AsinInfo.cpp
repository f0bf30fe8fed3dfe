#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/AsinInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> AsinInfo::Clone() const {
  return CloneImpl<AsinInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::AsinInfo)
