#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/ELPlusInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> ELPlusInfo::Clone() const {
  return CloneImpl<ELPlusInfo>();
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::ELPlusInfo)
