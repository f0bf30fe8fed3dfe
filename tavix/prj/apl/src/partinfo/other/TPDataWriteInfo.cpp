#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/TPDataWriteInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> TPDataWriteInfo::Clone() const {
  return CloneImpl<TPDataWriteInfo>();
}

void TPDataWriteInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_tp);
  ReplaceValue(arg, m_memory);
  ReplaceValue(arg, m_value);
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::TPDataWriteInfo)
