#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/DeviationClearOutputInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> DeviationClearOutputInfo::Clone() const {
  return CloneImpl<DeviationClearOutputInfo>();
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::DeviationClearOutputInfo)
