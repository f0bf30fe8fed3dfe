#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/string/AtoIInfo.h"

namespace tavix {
namespace apl {
namespace string {

AtoIInfo::AtoIInfo() {
  m_sel = 1;
}

boost::shared_ptr<PartInfo> AtoIInfo::Clone() const {
  return CloneImpl<AtoIInfo>();
}

void AtoIInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
  ReplaceValue(arg, m_um);
  ReplaceValue(arg, m_mmSpecify);
}

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::string::AtoIInfo)
