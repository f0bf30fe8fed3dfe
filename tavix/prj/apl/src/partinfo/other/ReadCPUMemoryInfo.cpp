#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/ReadCPUMemoryInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> ReadCPUMemoryInfo::Clone() const {
  return CloneImpl<ReadCPUMemoryInfo>();
}

void ReadCPUMemoryInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_um);
  ReplaceValue(arg, m_memory);
  ReplaceValue(arg, m_num);
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::ReadCPUMemoryInfo)
