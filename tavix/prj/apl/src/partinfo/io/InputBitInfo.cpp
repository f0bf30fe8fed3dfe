#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/io/InputBitInfo.h"

namespace tavix {
namespace apl {
namespace io {

boost::shared_ptr<PartInfo> InputBitInfo::Clone() const {
  return CloneImpl<InputBitInfo>();
}

void InputBitInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_bit);
  ReplaceValue(arg, m_input);
}

}  // namespace io
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::io::InputBitInfo)
