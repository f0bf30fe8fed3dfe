#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/AxisPositionGetInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> AxisPositionGetInfo::Clone() const {
  return CloneImpl<AxisPositionGetInfo>();
}

void AxisPositionGetInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_axis);
  ReplaceValue(arg, m_um);
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::AxisPositionGetInfo)
