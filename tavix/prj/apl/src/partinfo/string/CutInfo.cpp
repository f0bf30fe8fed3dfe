#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/string/CutInfo.h"

namespace tavix {
namespace apl {
namespace string {

CutInfo::CutInfo() {
  m_sel = 1;
}

boost::shared_ptr<PartInfo> CutInfo::Clone() const {
  return CloneImpl<CutInfo>();
}

void CutInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
  ReplaceValue(arg, m_mm);
  ReplaceValue(arg, m_mmSpecify);
  ReplaceValue(arg, m_startPos);
  ReplaceValue(arg, m_num);
}

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::string::CutInfo)
