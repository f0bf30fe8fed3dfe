#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/string/TypeJudgeInfo.h"

namespace tavix {
namespace apl {
namespace string {

void TypeJudgeInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_value0);
  ReplaceValue(arg, m_value1);
}

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::string::TypeJudgeInfo)
