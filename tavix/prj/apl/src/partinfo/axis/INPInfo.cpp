#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/INPInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> INPInfo::Clone() const {
  return CloneImpl<INPInfo>();
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::INPInfo)
