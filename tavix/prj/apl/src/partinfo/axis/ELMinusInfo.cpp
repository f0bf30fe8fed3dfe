#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/ELMinusInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> ELMinusInfo::Clone() const {
  return CloneImpl<ELMinusInfo>();
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::ELMinusInfo)
