#include "tavix/zere/Rhombus.h"
#include "tavix/zere/RegionShapeImpl.h"

namespace tavix {
namespace glps {

boost::shared_ptr<Rhombus> Rhombus::New() {
  return boost::shared_ptr<Rhombus>(new RegionShapeImpl<ShapeImpl<Rhombus> >);
}

}  // namespace glps
}  // namespace tavix
