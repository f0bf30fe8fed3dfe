#include "tavix/zere/LineImpl.h"

namespace tavix {
namespace glps {

boost::shared_ptr<Line> Line::New(DrawType draw_type, StippleType stipple_type) {
  return boost::shared_ptr<Line>(new LineImpl(draw_type, stipple_type));
}

}  // namespace glps
}  // namespace tavix
