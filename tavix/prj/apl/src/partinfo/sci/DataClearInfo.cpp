#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/sci/DataClearInfo.h"

namespace tavix {
namespace apl {
namespace sci {

boost::shared_ptr<PartInfo> DataClearInfo::Clone() const {
  return CloneImpl<DataClearInfo>();
}

void DataClearInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
}

}  // namespace sci
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::sci::DataClearInfo)
