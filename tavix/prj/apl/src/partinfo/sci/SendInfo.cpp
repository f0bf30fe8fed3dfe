#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/sci/SendInfo.h"

namespace tavix {
namespace apl {
namespace sci {

boost::shared_ptr<PartInfo> SendInfo::Clone() const {
  return CloneImpl<SendInfo>();
}

void SendInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
  ReplaceValue(arg, m_value);
}

}  // namespace sci
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::sci::SendInfo)
