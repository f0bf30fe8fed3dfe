#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/SingleAxisInputInfo.h"

namespace tavix {
namespace apl {
namespace axis {

void SingleAxisInputInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_axis);
  ReplaceValue(arg, m_input);
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::SingleAxisInputInfo)
