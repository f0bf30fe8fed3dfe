#include "tavix/zere/PolylineImpl.h"

namespace tavix {
namespace glps {

boost::shared_ptr<Polyline> Polyline::New() {
  return boost::shared_ptr<Polyline>(new PolylineImpl);
}

}  // namespace glps
}  // namespace tavix
