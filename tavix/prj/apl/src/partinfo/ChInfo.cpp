#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/ChInfo.h"

namespace tavix {
namespace apl {

void ChInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
}

}  // namespace apl
}  // namespace tavix
