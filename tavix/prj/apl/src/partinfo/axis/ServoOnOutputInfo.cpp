#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/ServoOnOutputInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> ServoOnOutputInfo::Clone() const {
  return CloneImpl<ServoOnOutputInfo>();
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::ServoOnOutputInfo)
