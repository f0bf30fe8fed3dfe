#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/SubroutineInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> SubroutineInfo::Clone() const {
  return CloneImpl<SubroutineInfo>();
}

void SubroutineInfo::OnRemoveDocument(const RemoveDocumentArg& arg) {
  if (m_name == arg.m_name)
    m_name.clear();
}

void SubroutineInfo::OnRenameDocument(const RenameDocumentArg& arg) {
  if (m_name == arg.m_old_name)
    m_name = arg.m_new_name;
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::SubroutineInfo)
