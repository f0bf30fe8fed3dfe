#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/FlowOperationInfo.h"

#include <cstddef>

namespace tavix {
namespace apl {
namespace other {

const FlowOperationInfo::Single* FlowOperationInfo::GetActiveSingle() const {
  if (m_active_single_index < 0 || static_cast<std::size_t>(m_active_single_index) >= m_singles.size())
    return nullptr;
  return &m_singles[static_cast<std::size_t>(m_active_single_index)];
}

FlowOperationInfo::Single* FlowOperationInfo::GetActiveSingle() {
  return const_cast<Single*>(static_cast<const FlowOperationInfo&>(*this).GetActiveSingle());
}

boost::shared_ptr<PartInfo> FlowOperationInfo::Clone() const {
  return CloneImpl<FlowOperationInfo>();
}

void FlowOperationInfo::OnRemoveDocument(const RemoveDocumentArg& arg) {
  std::vector<Single>::iterator it = m_singles.begin();
  while (it != m_singles.end()) {
    if (it->m_task != arg.m_name) {
      ++it;
      continue;
    }
    it = m_singles.erase(it);
    m_active_single_index = -1;
  }
}

void FlowOperationInfo::OnRenameDocument(const RenameDocumentArg& arg) {
  for (Single& single : m_singles) {
    if (single.m_task == arg.m_old_name)
      single.m_task = arg.m_new_name;
  }
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::FlowOperationInfo)
