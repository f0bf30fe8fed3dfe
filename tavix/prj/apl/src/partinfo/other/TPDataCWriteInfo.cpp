#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/TPDataCWriteInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> TPDataCWriteInfo::Clone() const {
  return CloneImpl<TPDataCWriteInfo>();
}

void TPDataCWriteInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_tp);
  ReplaceValue(arg, m_memory);
  ReplaceValue(arg, m_value);
  ReplaceValue(arg, m_num);
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::TPDataCWriteInfo)
