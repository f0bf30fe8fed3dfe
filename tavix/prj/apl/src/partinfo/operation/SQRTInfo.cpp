#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/SQRTInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> SQRTInfo::Clone() const {
  return CloneImpl<SQRTInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::SQRTInfo)
