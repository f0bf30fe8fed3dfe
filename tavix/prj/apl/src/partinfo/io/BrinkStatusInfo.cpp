#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/io/BrinkStatusInfo.h"

namespace tavix {
namespace apl {
namespace io {

boost::shared_ptr<PartInfo> BrinkStatusInfo::Clone() const {
  return CloneImpl<BrinkStatusInfo>();
}

void BrinkStatusInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_bit);
  ReplaceValue(arg, m_status);
}

}  // namespace io
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::io::BrinkStatusInfo)
