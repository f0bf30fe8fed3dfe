#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/ValueGetMMInfo.h"

namespace tavix {
namespace apl {

void ValueGetMMInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
  ReplaceValue(arg, m_mm);
}

}  // namespace apl
}  // namespace tavix
