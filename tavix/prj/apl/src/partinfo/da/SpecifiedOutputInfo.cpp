#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/da/SpecifiedOutputInfo.h"

namespace tavix {
namespace apl {
namespace da {

boost::shared_ptr<PartInfo> SpecifiedOutputInfo::Clone() const {
  return CloneImpl<SpecifiedOutputInfo>();
}

void SpecifiedOutputInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
  ReplaceValue(arg, m_value);
}

}  // namespace da
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::da::SpecifiedOutputInfo)
