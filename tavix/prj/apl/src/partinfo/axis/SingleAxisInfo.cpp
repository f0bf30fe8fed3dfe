#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/SingleAxisInfo.h"

namespace tavix {
namespace apl {
namespace axis {

void SingleAxisInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_axis);
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix
