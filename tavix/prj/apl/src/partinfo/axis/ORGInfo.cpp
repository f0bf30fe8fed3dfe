#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/ORGInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> ORGInfo::Clone() const {
  return CloneImpl<ORGInfo>();
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::ORGInfo)
