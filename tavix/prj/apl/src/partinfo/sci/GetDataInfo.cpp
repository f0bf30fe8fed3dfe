#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/sci/GetDataInfo.h"

namespace tavix {
namespace apl {
namespace sci {

boost::shared_ptr<PartInfo> GetDataInfo::Clone() const {
  return CloneImpl<GetDataInfo>();
}

void GetDataInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
  ReplaceValue(arg, m_mm);
  ReplaceValue(arg, m_um);
}

}  // namespace sci
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::sci::GetDataInfo)
