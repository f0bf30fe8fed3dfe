#pragma once

#include <boost/shared_ptr.hpp>

#include "tavix/apl/SelectableEntity.h"
#include "tavix/base/Geometry2.h"

namespace tavix {
namespace apl {

class SketchPlane;

// What parts and connectors share: a place on a sketch plane and a box in plane units.
class PlanarObject : public SelectableEntity {
 public:
  PlanarObject();
  ~PlanarObject() override;

  // A new object of the same kind.
  virtual boost::shared_ptr<PlanarObject> Clone() = 0;
  // The plane the object lies on; not owned, null when none.
  virtual const SketchPlane* GetSketchPlane() const = 0;
  // Stores the pointer only.
  virtual void SetSketchPlane(const SketchPlane* plane) = 0;
  // The object's extent in plane units.
  virtual tavix::base::Box2<int> GetBox() const = 0;
};

}  // namespace apl
}  // namespace tavix
