#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/io/OutputBitInfo.h"

namespace tavix {
namespace apl {
namespace io {

boost::shared_ptr<PartInfo> OutputBitInfo::Clone() const {
  return CloneImpl<OutputBitInfo>();
}

void OutputBitInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_bit);
  ReplaceValue(arg, m_output);
}

}  // namespace io
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::io::OutputBitInfo)
