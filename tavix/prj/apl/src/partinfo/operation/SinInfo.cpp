#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/SinInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> SinInfo::Clone() const {
  return CloneImpl<SinInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::SinInfo)
