#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/ALMInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> ALMInfo::Clone() const {
  return CloneImpl<ALMInfo>();
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::ALMInfo)
