#pragma once

#include <boost/shared_ptr.hpp>

#include "tavix/zere/Shape.h"

namespace tavix {
namespace glps {

// A segment from start to end, both relative to the line's own position.
struct Line : public Shape {
  enum DrawType {
    DT_LINE = 0,     // a GL line of width stroke width x canvas scale pixels
    DT_POLYGON = 1,  // a filled band in canvas units (every non-zero value draws so)
  };
  enum StippleType {
    ST_SOLID = 0,
    ST_DASHED = 1,  // only the value 1 dashes
  };

  // The two types are kept for the line's lifetime.
  static boost::shared_ptr<Line> New(DrawType draw_type, StippleType stipple_type);

  virtual tavix::base::Point2<int> GetStart() const = 0;
  virtual void SetStart(const tavix::base::Point2<int>& start) = 0;
  virtual tavix::base::Point2<int> GetEnd() const = 0;
  virtual void SetEnd(const tavix::base::Point2<int>& end) = 0;
  virtual Stroke GetStroke() const = 0;
  // Pre-condition: 0 <= stroke.width.
  virtual void SetStroke(const Stroke& stroke) = 0;
};

}  // namespace glps
}  // namespace tavix
