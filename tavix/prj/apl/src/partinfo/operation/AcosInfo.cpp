#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/AcosInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> AcosInfo::Clone() const {
  return CloneImpl<AcosInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::AcosInfo)
