#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/ServoOnInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> ServoOnInfo::Clone() const {
  return CloneImpl<ServoOnInfo>();
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::ServoOnInfo)
