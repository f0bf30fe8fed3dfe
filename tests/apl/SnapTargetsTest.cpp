// Alignment searches of a drag: the point search, blocked guide lines and the box search, and the
// indexed search against a direct scan of every candidate over random charts.
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "tavix/apl/Geometry.h"
#include "tavix/apl/SnapTargets.h"

namespace tavix {
namespace apl {

// Found by the test framework when it prints two lines that differ.
inline std::ostream& operator<<(std::ostream& os, const SnapLine& line) {
  return os << "(" << line.m_start.x << "," << line.m_start.y << ")->(" << line.m_end.x << "," << line.m_end.y
            << ")";
}

}  // namespace apl
}  // namespace tavix

namespace {

using tavix::apl::SnapLine;
using tavix::apl::SnapTargets;
typedef tavix::base::Point2<int> P;
typedef tavix::base::Point2<double> PD;
typedef tavix::base::Box2<int> B;
typedef tavix::base::Vector2<int> V;

// The searches written out as one scan over every candidate and every rectangle.
struct DirectScan {
  std::vector<P> points;
  std::vector<B> rectangles;

  static P Centre(const B& b) {
    return P(static_cast<int>(std::trunc((static_cast<double>(b.m_lower.x) + b.m_upper.x) * 0.5)),
             static_cast<int>(std::trunc((static_cast<double>(b.m_lower.y) + b.m_upper.y) * 0.5)));
  }

  static bool Blocked(const P& p, const P& q, const std::vector<B>& boxes) {
    const double dx = std::fabs(double(q.x) - p.x), dy = std::fabs(double(q.y) - p.y);
    const PD start = dx < dy ? PD(q.x, p.y) : PD(p.x, q.y);
    for (const B& b : boxes) {
      const P c = Centre(b);
      if (c == q)
        continue;
      PD s, e, out;
      if (dx < dy) {
        s = PD(b.m_lower.x, c.y);
        e = PD(b.m_upper.x, c.y);
      } else {
        s = PD(c.x, b.m_lower.y);
        e = PD(c.x, b.m_upper.y);
      }
      if (tavix::apl::IntersectSegments(start, PD(q.x, q.y), s, e, &out))
        return true;
    }
    return false;
  }

  V Point(double r, const P& p, std::vector<SnapLine>* lines) const {
    std::vector<P> candidates(points);
    for (const B& b : rectangles)
      candidates.push_back(Centre(b));
    const P* a = nullptr;
    const P* bb = nullptr;
    double best_a = std::numeric_limits<double>::max(), best_b = best_a;
    for (const P& q : candidates) {
      const double dx = std::fabs(double(q.x) - p.x), dy = std::fabs(double(q.y) - p.y);
      if (!(dx <= r || dy <= r) || Blocked(p, q, rectangles))
        continue;
      if (dx < dy) {
        if (dy < best_a) {
          best_a = dy;
          a = &q;
        }
      } else if (dx < best_b) {
        best_b = dx;
        bb = &q;
      }
    }
    lines->clear();
    const P s(a ? a->x : p.x, bb ? bb->y : p.y);
    if (a)
      lines->push_back(SnapLine(s, *a));
    if (bb)
      lines->push_back(SnapLine(s, *bb));
    return V(s.x - p.x, s.y - p.y);
  }

  V Boxes(double r, const std::vector<B>& boxes, std::vector<SnapLine>* lines) const {
    V result(0, 0);
    lines->clear();
    double best = std::numeric_limits<double>::max();
    for (const B& box : boxes) {
      const P c = Centre(box);
      std::vector<SnapLine> found;
      const V v = Point(r, c, &found);
      if (found.empty())
        continue;
      std::vector<B> others;
      for (const B& o : boxes)
        if (!(Centre(o) == c))
          others.push_back(o);
      bool blocked = false;
      double total = 0;
      for (const SnapLine& l : found) {
        blocked = blocked || Blocked(l.m_start, l.m_end, others);
        const double ddx = double(l.m_start.x) - l.m_end.x, ddy = double(l.m_start.y) - l.m_end.y;
        total += std::sqrt(ddx * ddx + ddy * ddy);
      }
      if (!blocked && total < best) {
        best = total;
        result = v;
        *lines = found;
      }
    }
    return result;
  }
};

// A box of the given centre and half sides.
B Around(int x, int y, int hw, int hh) {
  return B(P(x - hw, y - hh), P(x + hw, y + hh));
}

TEST(SnapTargetsTest, PointSearchCases) {
  struct Case {
    const char* what;
    std::vector<P> points;
    std::vector<B> rectangles;
    double range;
    P dragged;
    V displacement;
    std::vector<SnapLine> lines;
  } const cases[] = {
      // clang-format off
      {"nothing registered", {}, {}, 10, P(5, 5), V(0, 0), {}},
      {"straight above, far", {P(7, -100000)}, {}, 5, P(7, 3), V(0, 0), {SnapLine(P(7, 3), P(7, -100000))}},
      {"straight below, far", {P(7, 90000)}, {}, 0, P(7, 3), V(0, 0), {SnapLine(P(7, 3), P(7, 90000))}},
      {"on a registered point", {P(4, 4)}, {}, 5, P(4, 4), V(0, 0), {SnapLine(P(4, 4), P(4, 4))}},
      {"equal vertical distance: first point", {P(12, 30), P(8, 30)}, {}, 5, P(10, 0), V(2, 0), {SnapLine(P(12, 0), P(12, 30))}},
      {"equal vertical distance: points before rectangles", {P(8, 30)}, {Around(12, 30, 1, 1)}, 5, P(10, 0), V(-2, 0), {SnapLine(P(8, 0), P(8, 30))}},
      {"equal vertical distance: rectangle first when registered alone", {}, {Around(12, 30, 1, 1), Around(8, 30, 1, 1)}, 5, P(10, 0), V(2, 0), {SnapLine(P(12, 0), P(12, 30))}},
      {"dx 3, dy 4, range 5: x snaps", {P(13, 24)}, {}, 5, P(10, 20), V(3, 0), {SnapLine(P(13, 20), P(13, 24))}},
      {"dx 3, dy 4 and a beside target", {P(13, 24), P(30, 22)}, {}, 5, P(10, 20), V(3, 2), {SnapLine(P(13, 22), P(13, 24)), SnapLine(P(13, 22), P(30, 22))}},
      {"out of range on both axes", {P(20, 26)}, {}, 5, P(10, 20), V(0, 0), {}},
      {"range 5 includes 5", {P(15, 40)}, {}, 5, P(10, 20), V(5, 0), {SnapLine(P(15, 20), P(15, 40))}},
      {"nearer beside target wins", {P(40, 21), P(25, 18)}, {}, 5, P(10, 20), V(0, -2), {SnapLine(P(10, 18), P(25, 18))}},
      // The long rectangle's middle line (y 15) lies across the lines to (10, 30) and (11, 100).
      {"blocked line falls back", {P(10, 30), P(11, 100), P(3, 50)}, {Around(40, 15, 35, 2)}, 8, P(10, 0), V(-7, 0), {SnapLine(P(3, 0), P(3, 50))}},
      {"touching a middle line blocks", {P(10, 100)}, {Around(30, 40, 20, 4)}, 1, P(10, 0), V(0, 0), {}},
      {"a rectangle does not block its own centre", {}, {Around(10, 100, 50, 50)}, 1, P(10, 0), V(0, 0), {SnapLine(P(10, 0), P(10, 100))}},
      {"no range", {P(10, 100)}, {}, std::nan(""), P(10, 0), V(0, 0), {}},
      // clang-format on
  };
  for (const Case& c : cases) {
    SnapTargets targets;
    for (const P& p : c.points)
      targets.AddPoint(p);
    for (const B& b : c.rectangles)
      targets.AddRectangle(b);
    std::vector<SnapLine> lines(3);
    const V v = targets.SearchPoint(c.range, c.dragged, &lines);
    EXPECT_EQ(c.displacement.x, v.x) << c.what;
    EXPECT_EQ(c.displacement.y, v.y) << c.what;
    EXPECT_EQ(c.lines, lines) << c.what;
  }
}

TEST(SnapTargetsTest, BoxSearchCases) {
  struct Case {
    const char* what;
    std::vector<B> rectangles;
    std::vector<B> dragged;
    V displacement;
    std::vector<SnapLine> lines;
  } const cases[] = {
      // clang-format off
      {"no boxes", {Around(0, 0, 5, 5)}, {}, V(0, 0), {}},
      {"shortest lines win", {Around(100, 0, 5, 5)}, {Around(103, 50, 5, 5), Around(102, 30, 5, 5)}, V(-2, 0), {SnapLine(P(100, 30), P(100, 0))}},
      {"equal totals: first box", {Around(100, 0, 5, 5)}, {Around(102, 30, 1, 5), Around(98, 30, 1, 5)}, V(-2, 0), {SnapLine(P(100, 30), P(100, 0))}},
      // The first box's line runs through the long second box (which aligns with nothing); the third is used.
      {"line through another dragged box", {Around(100, 0, 5, 5), Around(0, 200, 5, 5)}, {Around(102, 30, 1, 1), Around(130, 15, 40, 1), Around(-40, 203, 1, 1)}, V(0, -3), {SnapLine(P(-40, 200), P(0, 200))}},
      {"one centre: no blocking", {Around(100, 0, 5, 5)}, {Around(101, 60, 30, 3), Around(101, 60, 2, 2)}, V(-1, 0), {SnapLine(P(100, 60), P(100, 0))}},
      // clang-format on
  };
  for (const Case& c : cases) {
    SnapTargets targets;
    for (const B& b : c.rectangles)
      targets.AddRectangle(b);
    std::vector<SnapLine> lines(2);
    const V v = targets.SearchBoxes(5, c.dragged, &lines);
    EXPECT_EQ(c.displacement.x, v.x) << c.what;
    EXPECT_EQ(c.displacement.y, v.y) << c.what;
    EXPECT_EQ(c.lines, lines) << c.what;
  }
}

TEST(SnapTargetsTest, LongLinesDoNotOverflow) {
  // Squares of 60,000 overflow 32 bits; the shorter total still wins.
  SnapTargets targets;
  targets.AddPoint(P(0, 0));
  std::vector<SnapLine> lines;
  const V v = targets.SearchBoxes(5, {Around(1, 70000, 1, 1), Around(2, 60000, 1, 1)}, &lines);
  EXPECT_EQ(-2, v.x);
  EXPECT_EQ(0, v.y);
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ(SnapLine(P(0, 60000), P(0, 0)), lines[0]);
}

// Random charts on a coarse grid, so that ties, duplicates and blocked lines are common.
TEST(SnapTargetsTest, IndexedSearchEqualsDirectScan) {
  std::mt19937 random(20261226);
  std::uniform_int_distribution<int> coordinate(-12, 12), half(0, 4), count(0, 25), pick(0, 9);
  for (int chart = 0; chart < 400; ++chart) {
    DirectScan scan;
    SnapTargets targets;
    const int points = count(random) / 3, rectangles = count(random);
    for (int i = 0; i < points; ++i) {
      scan.points.push_back(P(coordinate(random) * 5, coordinate(random) * 5));
      targets.AddPoint(scan.points.back());
    }
    for (int i = 0; i < rectangles; ++i) {
      scan.rectangles.push_back(
          Around(coordinate(random) * 5, coordinate(random) * 5, half(random) * 3, half(random) * 3));
      targets.AddRectangle(scan.rectangles.back());
    }
    const double range = pick(random) * 2.5;
    for (int query = 0; query < 10; ++query) {
      const P p(coordinate(random) * 5 + pick(random) - 4, coordinate(random) * 5 + pick(random) - 4);
      std::vector<SnapLine> expected, actual;
      const V ve = scan.Point(range, p, &expected);
      const V va = targets.SearchPoint(range, p, &actual);
      ASSERT_EQ(expected, actual) << "chart " << chart << " point " << p.x << "," << p.y;
      ASSERT_EQ(ve.x, va.x);
      ASSERT_EQ(ve.y, va.y);
    }
    std::vector<B> dragged;
    for (int i = count(random) / 4; i >= 0; --i)
      dragged.push_back(
          Around(coordinate(random) * 5, coordinate(random) * 5, half(random) * 3, half(random) * 3));
    std::vector<SnapLine> expected, actual;
    const V ve = scan.Boxes(range, dragged, &expected);
    const V va = targets.SearchBoxes(range, dragged, &actual);
    ASSERT_EQ(expected, actual) << "chart " << chart;
    ASSERT_EQ(ve.x, va.x);
    ASSERT_EQ(ve.y, va.y);
  }
}

TEST(SnapTargetsTest, RegistrationAfterASearchIsSeen) {
  SnapTargets targets;
  std::vector<SnapLine> lines;
  targets.SearchPoint(5, P(0, 0), &lines);
  EXPECT_TRUE(lines.empty());
  targets.AddRectangle(Around(3, 50, 2, 2));
  targets.SearchPoint(5, P(0, 0), &lines);
  EXPECT_EQ(std::vector<SnapLine>{SnapLine(P(3, 0), P(3, 50))}, lines);
  targets.Clear();
  targets.SearchPoint(5, P(0, 0), &lines);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
