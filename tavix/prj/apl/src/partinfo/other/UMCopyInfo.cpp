#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/UMCopyInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> UMCopyInfo::Clone() const {
  return CloneImpl<UMCopyInfo>();
}

void UMCopyInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_src);
  ReplaceValue(arg, m_dst);
  ReplaceValue(arg, m_num);
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::UMCopyInfo)
