#pragma once

// Plane geometry on sheet points. Integer coordinates are converted to double before any arithmetic.

#include <vector>

#include "tavix/base/Geometry2.h"

namespace tavix {
namespace apl {

class Part;

// Distance of p from the closed segment a-b.
double DistanceToSegment(const tavix::base::Point2<int>& a, const tavix::base::Point2<int>& b,
                         const tavix::base::Point2<int>& p);

// The point of the closed segment a-b nearest to p, and its parameter (0 at a, 1 at b). Writes both.
void ProjectToSegment(const tavix::base::Point2<int>& a, const tavix::base::Point2<int>& b,
                      const tavix::base::Point2<int>& p, tavix::base::Point2<double>* foot, double* t);

// True when segment p1-p2 crosses segment p3-p4 (ends included, touching counts). Parallel segments
// give false and leave out untouched; otherwise out is the crossing of the two lines.
bool IntersectSegments(const tavix::base::Point2<double>& p1, const tavix::base::Point2<double>& p2,
                       const tavix::base::Point2<double>& p3, const tavix::base::Point2<double>& p4,
                       tavix::base::Point2<double>* out);

// The crossing of segment a-b with the closed outline nearest to a; false when no edge crosses.
bool IntersectPolygon(const tavix::base::Point2<int>& a, const tavix::base::Point2<int>& b,
                      const std::vector<tavix::base::Point2<double> >& polygon,
                      tavix::base::Point2<double>* out);

// The crossing of segment a-b with the outline of part's shape nearest to a; false for a part without
// a drawer. Code 100 "[ impl ]" for a part that is not the model's part implementation.
bool GetIntersection(const tavix::base::Point2<int>& a, const tavix::base::Point2<int>& b, const Part* part,
                     tavix::base::Point2<double>* out);

}  // namespace apl
}  // namespace tavix
