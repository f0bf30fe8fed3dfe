#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/ValueGetInfo.h"

namespace tavix {
namespace apl {

void ValueGetInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
  ReplaceValue(arg, m_um);
}

}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::ValueGetInfo)
