#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/string/ItoAInfo.h"

namespace tavix {
namespace apl {
namespace string {

ItoAInfo::ItoAInfo() {
  m_sel = 1;
}

boost::shared_ptr<PartInfo> ItoAInfo::Clone() const {
  return CloneImpl<ItoAInfo>();
}

void ItoAInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
  ReplaceValue(arg, m_mm);
  ReplaceValue(arg, m_umSpecify);
}

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::string::ItoAInfo)
