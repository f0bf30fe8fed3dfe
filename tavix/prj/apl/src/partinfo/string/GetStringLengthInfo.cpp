#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/string/GetStringLengthInfo.h"

namespace tavix {
namespace apl {
namespace string {

GetStringLengthInfo::GetStringLengthInfo() {
  m_sel = 1;
}

boost::shared_ptr<PartInfo> GetStringLengthInfo::Clone() const {
  return CloneImpl<GetStringLengthInfo>();
}

void GetStringLengthInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
  ReplaceValue(arg, m_um);
  ReplaceValue(arg, m_mmSpecify);
}

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::string::GetStringLengthInfo)
