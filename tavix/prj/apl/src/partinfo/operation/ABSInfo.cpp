#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/ABSInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> ABSInfo::Clone() const {
  return CloneImpl<ABSInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::ABSInfo)
