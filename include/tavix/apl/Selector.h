#pragma once

#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "tavix/apl/SelectableEntity.h"
#include "tavix/base/Interface.h"

namespace tavix {
namespace apl {

class WinView;

// The one selection of the editor: entities of the chart shown in one task view. It keeps every
// selected entity's state in step with the set; entities are kept in the order they were added.
class Selector : public tavix::base::Interface {
 public:
  static boost::shared_ptr<Selector> New();

  ~Selector() override;

  // The view the selection belongs to; null when there is none.
  virtual WinView* GetView() = 0;
  // Adds the entity as one of several (SS_MULTIPLE); a selection of another view is cleared first and
  // that view rendered. The new view is left to the caller.
  virtual void Add(boost::weak_ptr<SelectableEntity> entity, WinView* view) = 0;
  // Makes the entity the only one selected (SS_SINGLE); renders the view of the previous selection.
  virtual void SelectOnly(boost::weak_ptr<SelectableEntity> entity, WinView* view) = 0;
  // Drops the entity from the set (SS_NONE); the view stays, nothing is rendered.
  virtual void Remove(SelectableEntity* entity) = 0;
  // The set is not empty (entries of destroyed entities count).
  virtual bool HasSelection() = 0;
  // Appends the set in order; a destroyed entity is appended as an empty reference.
  virtual void GetSelection(std::vector<boost::weak_ptr<SelectableEntity> >& entities) = 0;
  // Unselects every live entity, empties the set and forgets the view, rendering it first on redraw.
  virtual void Clear(bool redraw) = 0;

 protected:
  Selector();
};

}  // namespace apl
}  // namespace tavix
