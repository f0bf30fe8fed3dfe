#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/FlowStateInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> FlowStateInfo::Clone() const {
  return CloneImpl<FlowStateInfo>();
}

void FlowStateInfo::OnEditInput(const EditInputArg& arg) {
  ReplaceValue(arg, m_state);
}

void FlowStateInfo::OnRemoveDocument(const RemoveDocumentArg& arg) {
  if (m_task == arg.m_name)
    m_task.clear();
}

void FlowStateInfo::OnRenameDocument(const RenameDocumentArg& arg) {
  if (m_task == arg.m_old_name)
    m_task = arg.m_new_name;
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::FlowStateInfo)
