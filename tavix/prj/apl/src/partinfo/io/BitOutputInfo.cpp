#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/io/BitOutputInfo.h"

namespace tavix {
namespace apl {
namespace io {

boost::shared_ptr<PartInfo> BitOutputInfo::Clone() const {
  return CloneImpl<BitOutputInfo>();
}

void BitOutputInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_bit);
  ReplaceValue(arg, m_output);
}

}  // namespace io
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::io::BitOutputInfo)
