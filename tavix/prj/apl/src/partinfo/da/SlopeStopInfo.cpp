#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/da/SlopeStopInfo.h"

namespace tavix {
namespace apl {
namespace da {

boost::shared_ptr<PartInfo> SlopeStopInfo::Clone() const {
  return CloneImpl<SlopeStopInfo>();
}

void SlopeStopInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_ch);
}

}  // namespace da
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::da::SlopeStopInfo)
