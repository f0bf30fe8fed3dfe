#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/Type2Info.h"

namespace tavix {
namespace apl {
namespace operation {

void Type2Info::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_um);
  ReplaceValue(arg, m_top_um);
  ReplaceValue(arg, m_value);
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::Type2Info)
