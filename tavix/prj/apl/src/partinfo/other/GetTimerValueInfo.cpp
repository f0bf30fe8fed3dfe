#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/GetTimerValueInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> GetTimerValueInfo::Clone() const {
  return CloneImpl<GetTimerValueInfo>();
}

void GetTimerValueInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_timer);
  ReplaceValue(arg, m_um);
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::GetTimerValueInfo)
