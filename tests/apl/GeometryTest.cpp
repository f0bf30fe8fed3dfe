// Plane geometry on sheet points: distances, projections and crossings.
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "tavix/apl/Geometry.h"

namespace {

using tavix::apl::DistanceToSegment;
using tavix::apl::IntersectPolygon;
using tavix::apl::IntersectSegments;
using tavix::apl::ProjectToSegment;
typedef tavix::base::Point2<int> P;
typedef tavix::base::Point2<double> PD;

TEST(GeometryTest, DistanceToSegment) {
  struct Case {
    P a, b, p;
    double expected;
  } const cases[] = {
      {P(0, 0), P(10, 0), P(5, 3), 3.0},   // beside the segment
      {P(0, 0), P(10, 0), P(-4, 3), 5.0},  // before a
      {P(0, 0), P(10, 0), P(13, 4), 5.0},  // beyond b
      {P(0, 0), P(10, 0), P(0, 7), 7.0},   // level with a
      {P(2, 2), P(2, 2), P(5, 6), 5.0},    // a = b
      {P(0, 0), P(0, 10), P(-6, 4), 6.0},  // vertical
      {P(0, 0), P(10, 10), P(10, 0), 7.0710678118654755},
      // Far coordinates: no overflow in int arithmetic.
      {P(-2000000000, 0), P(2000000000, 0), P(0, 2000000000), 2000000000.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.expected, DistanceToSegment(c.a, c.b, c.p), 1e-9)
        << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y << " " << c.p.x << "," << c.p.y;
}

TEST(GeometryTest, ProjectToSegment) {
  struct Case {
    P a, b, p;
    PD foot;
    double t;
  } const cases[] = {
      {P(0, 0), P(10, 0), P(5, 3), PD(5, 0), 0.5},   {P(0, 0), P(10, 0), P(12, 1), PD(10, 0), 1.0},
      {P(0, 0), P(10, 0), P(-2, 1), PD(0, 0), 0.0},  {P(3, 4), P(3, 4), P(9, 9), PD(3, 4), 0.0},
      {P(0, 0), P(0, 20), P(-1, 5), PD(0, 5), 0.25},
  };
  for (const Case& c : cases) {
    PD foot(-99, -99);
    double t = -1.0;
    ProjectToSegment(c.a, c.b, c.p, &foot, &t);
    EXPECT_DOUBLE_EQ(c.foot.x, foot.x);
    EXPECT_DOUBLE_EQ(c.foot.y, foot.y);
    EXPECT_DOUBLE_EQ(c.t, t);
  }
}

TEST(GeometryTest, IntersectSegments) {
  struct Case {
    PD p1, p2, p3, p4;
    bool crosses;
    PD at;  // the lines' crossing, written also when the segments miss
  } const cases[] = {
      {PD(0, 0), PD(10, 0), PD(5, -5), PD(5, 0), true, PD(5, 0)},    // touching counts
      {PD(0, 0), PD(10, 10), PD(0, 10), PD(10, 0), true, PD(5, 5)},  // crossing
      {PD(0, 0), PD(10, 0), PD(10, 0), PD(20, 5), true, PD(10, 0)},  // shared end
      {PD(0, 0), PD(10, 0), PD(15, -5), PD(15, 5), false, PD(15, 0)},
      {PD(0, 0), PD(10, 0), PD(5, 1), PD(5, 6), false, PD(5, 0)},
  };
  for (const Case& c : cases) {
    PD out(-1, -1);
    EXPECT_EQ(c.crosses, IntersectSegments(c.p1, c.p2, c.p3, c.p4, &out));
    EXPECT_DOUBLE_EQ(c.at.x, out.x);
    EXPECT_DOUBLE_EQ(c.at.y, out.y);
  }
  // Parallel and collinear pairs: false, out untouched.
  const PD parallel[][4] = {{PD(0, 0), PD(10, 0), PD(0, 5), PD(10, 5)},
                            {PD(0, 0), PD(10, 0), PD(5, 0), PD(20, 0)},
                            {PD(1, 1), PD(1, 1), PD(0, 0), PD(3, 3)}};
  for (const auto& p : parallel) {
    PD out(-7, -8);
    EXPECT_FALSE(IntersectSegments(p[0], p[1], p[2], p[3], &out));
    EXPECT_EQ(-7.0, out.x);
    EXPECT_EQ(-8.0, out.y);
  }
}

TEST(GeometryTest, IntersectPolygonTakesTheCrossingNearestToTheStart) {
  const std::vector<PD> square = {PD(0, 0), PD(100, 0), PD(100, 100), PD(0, 100)};
  struct Case {
    P a, b;
    bool crosses;
    PD at;
  } const cases[] = {
      {P(50, 50), P(200, 50), true, PD(100, 50)},  // from the centre out through the right edge
      {P(50, 50), P(50, -30), true, PD(50, 0)},    // through the top edge (closing edge not involved)
      {P(-50, 50), P(50, 50), true, PD(0, 50)},    // through the closing edge
      {P(-50, 50), P(200, 50), true, PD(0, 50)},   // two crossings: the one nearer to a
      {P(200, 50), P(-50, 50), true, PD(100, 50)}, {P(20, 20), P(80, 80), false, PD(-1, -1)},  // inside
  };
  for (const Case& c : cases) {
    PD out(-1, -1);
    EXPECT_EQ(c.crosses, IntersectPolygon(c.a, c.b, square, &out));
    EXPECT_DOUBLE_EQ(c.at.x, out.x);
    EXPECT_DOUBLE_EQ(c.at.y, out.y);
  }
  PD out(-1, -1);
  EXPECT_FALSE(IntersectPolygon(P(0, 0), P(10, 10), std::vector<PD>(), &out));
  EXPECT_EQ(-1.0, out.x);
}

}  // namespace
