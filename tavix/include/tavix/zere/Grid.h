#pragma once

#include <boost/shared_ptr.hpp>

#include "tavix/zere/Shape.h"

namespace tavix {
namespace glps {

// A dot grid: GL points of the point size (pixels) at (i x spacing, j x spacing) for the cells strictly
// inside its range. Cells are canvas units of the root panel.
struct Grid : public Shape {
  // Empty range, colour (20, 20, 20, 200), point size 2, spacing 1.
  static boost::shared_ptr<Grid> New();

  virtual tavix::base::Box2<int> GetRange() const = 0;
  virtual void SetRange(const tavix::base::Box2<int>& range) = 0;
  virtual void SetSpacing(double spacing) = 0;
  virtual double GetSpacing() const = 0;
  virtual void SetColor(const Color& color) = 0;
  virtual Color GetColor() const = 0;
  virtual void SetPointSize(double size) = 0;
  virtual double GetPointSize() const = 0;
};

}  // namespace glps
}  // namespace tavix
