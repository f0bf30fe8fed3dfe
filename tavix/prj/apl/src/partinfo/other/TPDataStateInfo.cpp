#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/TPDataStateInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> TPDataStateInfo::Clone() const {
  return CloneImpl<TPDataStateInfo>();
}

void TPDataStateInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_tp);
  ReplaceValue(arg, m_memory);
  ReplaceValue(arg, m_value);
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::TPDataStateInfo)
