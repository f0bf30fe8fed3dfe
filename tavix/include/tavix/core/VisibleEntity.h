#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "tavix/core/Attribute.h"
#include "tavix/core/Entity.h"
#include "tavix/core/Scene.h"

namespace tavix {
namespace core {

// An entity that can be drawn: it hands out its scene and its display attributes.
class VisibleEntity : public Entity {
 public:
  // The scene of one entity.
  class EScene : public Scene {
   public:
    EScene();
    ~EScene() override;

    // The entity this scene draws; empty once it is gone.
    virtual boost::shared_ptr<VisibleEntity> GetEntity() = 0;
  };

  VisibleEntity();
  ~VisibleEntity() override;

  virtual boost::weak_ptr<EScene> GetScene() = 0;
  virtual boost::weak_ptr<Attribute> GetAttribute() = 0;
};

}  // namespace core
}  // namespace tavix
