#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/DeviationClearInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> DeviationClearInfo::Clone() const {
  return CloneImpl<DeviationClearInfo>();
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::DeviationClearInfo)
