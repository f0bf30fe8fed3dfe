#pragma once

#include "tavix/core/VisibleEntity.h"

namespace tavix {
namespace apl {

// A visible entity that the selection can hold; its selection state is not saved.
class SelectableEntity : public tavix::core::VisibleEntity {
 public:
  enum SelectionState { SS_SINGLE = 0, SS_MULTIPLE = 1, SS_NONE = 2 };

  SelectableEntity();
  ~SelectableEntity() override;

  // SS_SINGLE or SS_MULTIPLE.
  virtual bool IsSelected() const;
  virtual SelectionState GetSelectionState() const;
  // Stores the state; nothing is redrawn.
  virtual void SetSelectionState(SelectionState state);

 private:
  SelectionState m_selection_state;
};

}  // namespace apl
}  // namespace tavix
