#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/AxisPositionInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> AxisPositionInfo::Clone() const {
  return CloneImpl<AxisPositionInfo>();
}

void AxisPositionInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_axis);
  ReplaceValue(arg, m_position);
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::AxisPositionInfo)
