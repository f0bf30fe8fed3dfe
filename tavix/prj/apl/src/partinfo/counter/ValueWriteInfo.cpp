#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/counter/ValueWriteInfo.h"

namespace tavix {
namespace apl {
namespace counter {

boost::shared_ptr<PartInfo> ValueWriteInfo::Clone() const {
  return CloneImpl<ValueWriteInfo>();
}

void ValueWriteInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
  ReplaceValue(arg, m_value);
}

}  // namespace counter
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::counter::ValueWriteInfo)
