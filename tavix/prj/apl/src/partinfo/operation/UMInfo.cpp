#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/UMInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> UMInfo::Clone() const {
  return CloneImpl<UMInfo>();
}

void UMInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_um);
  ReplaceValue(arg, m_value);
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::UMInfo)
