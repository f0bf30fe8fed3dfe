#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/axis/CurrentValueWriteInfo.h"

namespace tavix {
namespace apl {
namespace axis {

boost::shared_ptr<PartInfo> CurrentValueWriteInfo::Clone() const {
  return CloneImpl<CurrentValueWriteInfo>();
}

void CurrentValueWriteInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_axis);
  ReplaceValue(arg, m_position);
}

}  // namespace axis
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::axis::CurrentValueWriteInfo)
