#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/string/Type0Info.h"

namespace tavix {
namespace apl {
namespace string {

void Type0Info::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_mm);
  ReplaceValue(arg, m_value0);
  ReplaceValue(arg, m_value1);
}

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::string::Type0Info)
