#pragma once

#include <vector>

#include "tavix/base/Geometry2.h"
#include "tavix/zere/Namespace.h"

namespace tavix {
namespace glps {

// Appends the closed convex outline of box with its corners rounded by radius: four quarter arcs of 21
// points each (arc steps of a twentieth of a quarter circle) at increasing angles, starting at
// (upper.x, upper.y - radius) and going round the corners of upper y, lower x, then lower y. The radius is
// clamped to 0 .. half the shorter side of the box (a negative or NaN radius gives square corners). vertices
// is not cleared first.
void GenerateRectangleRVertices(double radius, const tavix::base::Box2<int>& box,
                                std::vector<tavix::base::Point2<double> >& vertices);

// The outlines a rounded rectangle was last drawn with, in canvas units: outer of the whole box and, when
// it has a stroke, inner of the box inside the stroke. The drawing code makes them again only when the
// radius, the box or the stroke width differs from the ones they were made for.
struct RoundedOutlines {
  bool m_valid = false;
  double m_radius = 0;
  tavix::base::Box2<int> m_box;
  int m_stroke_width = 0;
  bool m_has_stroke = false;
  std::vector<tavix::base::Point2<double> > m_outer, m_inner;
};

// The holder of a shape's outlines; the rectangle implementations derive from it.
struct RoundedOutlineCache {
  virtual ~RoundedOutlineCache() {}
  mutable RoundedOutlines m_outlines;
};

}  // namespace glps
}  // namespace tavix
