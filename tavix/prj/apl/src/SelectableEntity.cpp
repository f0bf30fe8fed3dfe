#include "tavix/apl/SelectableEntity.h"

namespace tavix {
namespace apl {

SelectableEntity::SelectableEntity() : m_selection_state(SS_NONE) {}

SelectableEntity::~SelectableEntity() = default;

bool SelectableEntity::IsSelected() const {
  return m_selection_state == SS_SINGLE || m_selection_state == SS_MULTIPLE;
}

SelectableEntity::SelectionState SelectableEntity::GetSelectionState() const {
  return m_selection_state;
}

void SelectableEntity::SetSelectionState(SelectionState state) {
  m_selection_state = state;
}

}  // namespace apl
}  // namespace tavix
