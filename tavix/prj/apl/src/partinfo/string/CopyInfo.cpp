#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/string/CopyInfo.h"

namespace tavix {
namespace apl {
namespace string {

CopyInfo::CopyInfo() {
  m_sel = 1;
}

boost::shared_ptr<PartInfo> CopyInfo::Clone() const {
  return CloneImpl<CopyInfo>();
}

void CopyInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
  ReplaceValue(arg, m_mm);
  ReplaceValue(arg, m_mmSpecify);
  ReplaceValue(arg, m_num);
}

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::string::CopyInfo)
