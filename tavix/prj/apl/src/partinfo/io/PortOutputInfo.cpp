#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/io/PortOutputInfo.h"

namespace tavix {
namespace apl {
namespace io {

boost::shared_ptr<PartInfo> PortOutputInfo::Clone() const {
  return CloneImpl<PortOutputInfo>();
}

void PortOutputInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_port);
  ReplaceValue(arg, m_data);
}

}  // namespace io
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::io::PortOutputInfo)
