#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/TimerOperationInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> TimerOperationInfo::Clone() const {
  return CloneImpl<TimerOperationInfo>();
}

void TimerOperationInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_timer);
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::TimerOperationInfo)
