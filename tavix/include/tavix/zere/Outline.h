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

}  // namespace glps
}  // namespace tavix
