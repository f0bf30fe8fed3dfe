#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/PositionOverrideInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> PositionOverrideInfo::Clone() const {
  return CloneImpl<PositionOverrideInfo>();
}

void PositionOverrideInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_axis);
  ReplaceValue(arg, m_distance);
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::PositionOverrideInfo)
