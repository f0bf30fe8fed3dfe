#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/ALMClearInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> ALMClearInfo::Clone() const {
  return CloneImpl<ALMClearInfo>();
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::ALMClearInfo)
