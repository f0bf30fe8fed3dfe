#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/SpeedOverrideInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> SpeedOverrideInfo::Clone() const {
  return CloneImpl<SpeedOverrideInfo>();
}

void SpeedOverrideInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_axis);
  ReplaceValue(arg, m_speed);
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::SpeedOverrideInfo)
