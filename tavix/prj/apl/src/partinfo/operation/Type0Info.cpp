#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/Type0Info.h"

namespace tavix {
namespace apl {
namespace operation {

void Type0Info::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_um);
  ReplaceValue(arg, m_value0);
  ReplaceValue(arg, m_value1);
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::Type0Info)
