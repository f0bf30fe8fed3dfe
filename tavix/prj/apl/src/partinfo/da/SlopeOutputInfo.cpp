#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/da/SlopeOutputInfo.h"

namespace tavix {
namespace apl {
namespace da {

boost::shared_ptr<PartInfo> SlopeOutputInfo::Clone() const {
  return CloneImpl<SlopeOutputInfo>();
}

void SlopeOutputInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
  ReplaceValue(arg, m_value);
  ReplaceValue(arg, m_time);
}

}  // namespace da
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::da::SlopeOutputInfo)
