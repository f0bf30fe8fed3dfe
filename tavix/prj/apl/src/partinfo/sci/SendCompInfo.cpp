#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/sci/SendCompInfo.h"

namespace tavix {
namespace apl {
namespace sci {

boost::shared_ptr<PartInfo> SendCompInfo::Clone() const {
  return CloneImpl<SendCompInfo>();
}

}  // namespace sci
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::sci::SendCompInfo)
