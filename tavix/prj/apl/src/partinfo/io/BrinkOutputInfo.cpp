#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/io/BrinkOutputInfo.h"

namespace tavix {
namespace apl {
namespace io {

boost::shared_ptr<PartInfo> BrinkOutputInfo::Clone() const {
  return CloneImpl<BrinkOutputInfo>();
}

void BrinkOutputInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_bit);
  ReplaceValue(arg, m_state);
  ReplaceValue(arg, m_on_time);
  ReplaceValue(arg, m_off_time);
}

}  // namespace io
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::io::BrinkOutputInfo)
