#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/AxisBehaviorStateInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> AxisBehaviorStateInfo::Clone() const {
  return CloneImpl<AxisBehaviorStateInfo>();
}

void AxisBehaviorStateInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_axis);
  ReplaceValue(arg, m_state);
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::AxisBehaviorStateInfo)
