#include "GridImpl.h"

namespace tavix {
namespace glps {

boost::shared_ptr<Grid> Grid::New() {
  return boost::shared_ptr<Grid>(new GridImpl);
}

}  // namespace glps
}  // namespace tavix
