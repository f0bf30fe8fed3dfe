#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/TimerDwellInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> TimerDwellInfo::Clone() const {
  return CloneImpl<TimerDwellInfo>();
}

void TimerDwellInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_timer);
  ReplaceValue(arg, m_value);
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::TimerDwellInfo)
