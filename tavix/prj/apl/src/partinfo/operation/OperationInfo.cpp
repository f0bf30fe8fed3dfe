#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/OperationInfo.h"

namespace tavix {
namespace apl {
namespace operation {

void OperationInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_um);
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix
