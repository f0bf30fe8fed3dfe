#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/XORInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> XORInfo::Clone() const {
  return CloneImpl<XORInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::XORInfo)
