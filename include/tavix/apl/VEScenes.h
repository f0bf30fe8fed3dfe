#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "tavix/core/Scene.h"
#include "tavix/core/VisibleEntity.h"

namespace tavix {
namespace apl {

// The scene of a task view: the visible entities of its document, drawn in priority order (the sheet,
// the parts by draw-order number, the connectors, then the foreground layer and everything else;
// selected parts and connectors after the unselected ones), picked by their scenes. Entities are held
// weakly; entries of destroyed entities are dropped at the next draw.
class VEScenes : public tavix::core::Scene {
 public:
  static boost::shared_ptr<VEScenes> New();

  ~VEScenes() override;

  // Sorts, sets the viewport margin from the parts in the window and draws the visible entities.
  void Draw(Context& context) override = 0;
  // Names and picks the visible, pickable entities in the current order.
  void Pick(Context& context) override = 0;
  // Appends a live entity that has a scene and an attribute; otherwise nothing. Duplicates are kept.
  virtual void Add(boost::weak_ptr<tavix::core::VisibleEntity> entity) = 0;
  // Erases every entry of that entity.
  virtual void Remove(const tavix::core::VisibleEntity* entity) = 0;
  // Erases the entries of destroyed entities.
  virtual void Purge() = 0;

 protected:
  VEScenes();
};

}  // namespace apl
}  // namespace tavix
