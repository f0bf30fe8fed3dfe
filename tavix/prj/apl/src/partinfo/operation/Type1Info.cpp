#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/Type1Info.h"

namespace tavix {
namespace apl {
namespace operation {

void Type1Info::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_um);
  ReplaceValue(arg, m_value);
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::Type1Info)
