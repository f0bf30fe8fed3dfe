#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/sci/ErrorClearInfo.h"

namespace tavix {
namespace apl {
namespace sci {

boost::shared_ptr<PartInfo> ErrorClearInfo::Clone() const {
  return CloneImpl<ErrorClearInfo>();
}

void ErrorClearInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
}

}  // namespace sci
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::sci::ErrorClearInfo)
