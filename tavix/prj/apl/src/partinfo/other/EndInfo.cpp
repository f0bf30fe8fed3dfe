#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/EndInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> EndInfo::Clone() const {
  return CloneImpl<EndInfo>();
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::EndInfo)
