#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/TPDataCGetInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> TPDataCGetInfo::Clone() const {
  return CloneImpl<TPDataCGetInfo>();
}

void TPDataCGetInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_tp);
  ReplaceValue(arg, m_um);
  ReplaceValue(arg, m_memory);
  ReplaceValue(arg, m_num);
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::TPDataCGetInfo)
