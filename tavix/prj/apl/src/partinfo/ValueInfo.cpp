#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/ValueInfo.h"

namespace tavix {
namespace apl {

void ValueInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
  ReplaceValue(arg, m_value);
}

}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::ValueInfo)
