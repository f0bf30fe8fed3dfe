#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/TimerInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> TimerInfo::Clone() const {
  return CloneImpl<TimerInfo>();
}

void TimerInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_timer);
  ReplaceValue(arg, m_value);
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::TimerInfo)
