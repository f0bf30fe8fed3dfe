#pragma once

#include <boost/shared_ptr.hpp>

#include "tavix/zere/Shape.h"

namespace tavix {
namespace glps {

// A region drawn as a box, its corners rounded by a radius (0: square corners).
struct Rectangle : public RegionShape {
  // Default fill and stroke, radius 0.
  static boost::shared_ptr<Rectangle> New();

  virtual double GetRadius() const = 0;
  // Pre-condition: 0 <= radius (NaN refused).
  virtual void SetRadius(double radius) = 0;
};

}  // namespace glps
}  // namespace tavix
