#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/string/OperationInfo.h"

namespace tavix {
namespace apl {
namespace string {

void OperationInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_mm);
}

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::string::OperationInfo)
