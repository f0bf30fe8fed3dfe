#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/io/InputportGetInfo.h"

namespace tavix {
namespace apl {
namespace io {

boost::shared_ptr<PartInfo> InputportGetInfo::Clone() const {
  return CloneImpl<InputportGetInfo>();
}

void InputportGetInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_port);
  ReplaceValue(arg, m_um);
}

}  // namespace io
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::io::InputportGetInfo)
