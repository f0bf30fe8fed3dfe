#pragma once

#include <boost/shared_ptr.hpp>

#include "tavix/zere/Shape.h"

namespace tavix {
namespace glps {

// A diamond inscribed in its width and height.
struct Rhombus : public RegionShape {
  static boost::shared_ptr<Rhombus> New();
};

}  // namespace glps
}  // namespace tavix
