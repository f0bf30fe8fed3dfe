#include "tavix/apl/Geometry.h"

#include <cmath>
#include <limits>

namespace tavix {
namespace apl {

namespace {

typedef tavix::base::Point2<double> PointD;

// Below this a dot product counts as "not in front of" the segment's end (squared sheet units).
const double kDotTolerance = 0.0001;
const double kEpsilon = std::numeric_limits<double>::epsilon();

PointD ToDouble(const tavix::base::Point2<int>& p) {
  return PointD(static_cast<double>(p.x), static_cast<double>(p.y));
}

double Dot(double ax, double ay, double bx, double by) {
  return ax * bx + ay * by;
}

double Length(double x, double y) {
  return std::sqrt(x * x + y * y);
}

}  // namespace

double DistanceToSegment(const tavix::base::Point2<int>& a_, const tavix::base::Point2<int>& b_,
                         const tavix::base::Point2<int>& p_) {
  const PointD a = ToDouble(a_), b = ToDouble(b_), p = ToDouble(p_);
  const double abx = b.x - a.x, aby = b.y - a.y;
  const double apx = p.x - a.x, apy = p.y - a.y;
  const double length = Length(abx, aby);
  if (length < kEpsilon)
    return Length(apx, apy);
  if (Dot(abx, aby, apx, apy) < kDotTolerance)
    return Length(apx, apy);
  const double bpx = p.x - b.x, bpy = p.y - b.y;
  if (Dot(-abx, -aby, bpx, bpy) < kDotTolerance)
    return Length(bpx, bpy);
  return std::fabs(abx * apy - aby * apx) / length;
}

void ProjectToSegment(const tavix::base::Point2<int>& a_, const tavix::base::Point2<int>& b_,
                      const tavix::base::Point2<int>& p_, tavix::base::Point2<double>* foot, double* t) {
  const PointD a = ToDouble(a_), b = ToDouble(b_), p = ToDouble(p_);
  const double abx = b.x - a.x, aby = b.y - a.y;
  const double apx = p.x - a.x, apy = p.y - a.y;
  if (Length(abx, aby) < kEpsilon || Dot(abx, aby, apx, apy) < kDotTolerance) {
    *foot = a;
    *t = 0.0;
    return;
  }
  if (Dot(-abx, -aby, p.x - b.x, p.y - b.y) < kDotTolerance) {
    *foot = b;
    *t = 1.0;
    return;
  }
  *t = Dot(apx, apy, abx, aby) / Dot(abx, aby, abx, aby);
  *foot = PointD(a.x + *t * abx, a.y + *t * aby);
}

bool IntersectSegments(const tavix::base::Point2<double>& p1, const tavix::base::Point2<double>& p2,
                       const tavix::base::Point2<double>& p3, const tavix::base::Point2<double>& p4,
                       tavix::base::Point2<double>* out) {
  const double d = (p2.x - p1.x) * (p4.y - p3.y) - (p2.y - p1.y) * (p4.x - p3.x);
  if (std::fabs(d) < kEpsilon)
    return false;
  const double s = ((p3.x - p1.x) * (p4.y - p3.y) - (p4.x - p3.x) * (p3.y - p1.y)) / d;
  *out = PointD(p1.x + s * (p2.x - p1.x), p1.y + s * (p2.y - p1.y));
  const double u = ((p3.x - p1.x) * (p2.y - p1.y) - (p3.y - p1.y) * (p2.x - p1.x)) / d;
  return 0.0 <= s && s <= 1.0 && 0.0 <= u && u <= 1.0;
}

bool IntersectPolygon(const tavix::base::Point2<int>& a_, const tavix::base::Point2<int>& b_,
                      const std::vector<tavix::base::Point2<double> >& polygon,
                      tavix::base::Point2<double>* out) {
  const PointD a = ToDouble(a_), b = ToDouble(b_);
  bool found = false;
  double nearest = std::numeric_limits<double>::max();
  const std::size_t count = polygon.size();
  for (std::size_t i = 0; i < count; ++i) {
    PointD q;
    if (!IntersectSegments(a, b, polygon[i], polygon[(i + 1) % count], &q))
      continue;
    const double distance = Length(q.x - a.x, q.y - a.y);
    found = true;
    if (distance < nearest) {
      nearest = distance;
      *out = q;
    }
  }
  return found;
}

}  // namespace apl
}  // namespace tavix
