#include "tavix/zere/Rectangle.h"
#include "tavix/zere/RectangleImpl.h"

namespace tavix {
namespace glps {

boost::shared_ptr<Rectangle> Rectangle::New() {
  return boost::shared_ptr<Rectangle>(new RectangleImpl<ShapeImpl<Rectangle> >);
}

}  // namespace glps
}  // namespace tavix
