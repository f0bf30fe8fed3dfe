#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/TPDataGetInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> TPDataGetInfo::Clone() const {
  return CloneImpl<TPDataGetInfo>();
}

void TPDataGetInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_tp);
  ReplaceValue(arg, m_um);
  ReplaceValue(arg, m_memory);
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::TPDataGetInfo)
