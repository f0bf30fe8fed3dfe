#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/io/OutputportGetInfo.h"

namespace tavix {
namespace apl {
namespace io {

boost::shared_ptr<PartInfo> OutputportGetInfo::Clone() const {
  return CloneImpl<OutputportGetInfo>();
}

void OutputportGetInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_port);
  ReplaceValue(arg, m_um);
}

}  // namespace io
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::io::OutputportGetInfo)
