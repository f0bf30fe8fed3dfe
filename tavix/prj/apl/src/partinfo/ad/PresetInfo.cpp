#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/ad/PresetInfo.h"

namespace tavix {
namespace apl {
namespace ad {

boost::shared_ptr<PartInfo> PresetInfo::Clone() const {
  return CloneImpl<PresetInfo>();
}

void PresetInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
  ReplaceValue(arg, m_value);
}

}  // namespace ad
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::ad::PresetInfo)
