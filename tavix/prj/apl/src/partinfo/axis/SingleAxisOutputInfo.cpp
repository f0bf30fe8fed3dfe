#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/SingleAxisOutputInfo.h"

namespace tavix {
namespace apl {
namespace axis {

void SingleAxisOutputInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_axis);
  ReplaceValue(arg, m_output);
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::SingleAxisOutputInfo)
