#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/ALMClearOutputInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> ALMClearOutputInfo::Clone() const {
  return CloneImpl<ALMClearOutputInfo>();
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::ALMClearOutputInfo)
