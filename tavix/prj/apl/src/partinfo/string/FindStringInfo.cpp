#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/string/FindStringInfo.h"

namespace tavix {
namespace apl {
namespace string {

FindStringInfo::FindStringInfo() {
  m_sel = 1;
}

boost::shared_ptr<PartInfo> FindStringInfo::Clone() const {
  return CloneImpl<FindStringInfo>();
}

void FindStringInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
  ReplaceValue(arg, m_um);
  ReplaceValue(arg, m_mmSpecify);
  ReplaceValue(arg, m_mmFind);
  ReplaceValue(arg, m_startPos);
}

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::string::FindStringInfo)
