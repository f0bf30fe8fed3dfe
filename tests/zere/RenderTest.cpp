#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "CanvasFixture.h"

using tavix::base::Box2;
using tavix::base::Color4;
using tavix::base::Point2;
using tavix::glps::Color;
using tavix::glps::Fill;
using tavix::glps::GenerateRectangleRVertices;
using tavix::glps::Grid;
using tavix::glps::Line;
using tavix::glps::Polyline;
using tavix::glps::Rectangle;
using tavix::glps::RegionShape;
using tavix::glps::Rhombus;
using tavix::glps::Stroke;
using tavix::test::CanvasTest;
using tavix::test::Near;
using tavix::test::OfToken;
using tavix::test::Polygons;
using tavix::test::ReadPixel;
using tavix::test::SamePolygon;
using tavix::test::Vertex2;

namespace {

typedef std::array<int, 4> Rgba;
typedef std::vector<Vertex2> Points;

const Color kRed(Color4<unsigned char>(255, 0, 0, 255));
const Color kBlue(Color4<unsigned char>(0, 0, 255, 255));
const Rgba kWhitePixel{255, 255, 255, 255};
const Rgba kRedPixel{255, 0, 0, 255};
const Rgba kBluePixel{0, 0, 255, 255};

template <class T>
boost::shared_ptr<T> Region(boost::shared_ptr<T> shape, int x, int y, int w, int h) {
  shape->SetPosition(Point2<int>(x, y));
  shape->SetWidth(w);
  shape->SetHeight(h);
  return shape;
}

Points Outline(double radius, int x0, int y0, int x1, int y1) {
  std::vector<Point2<double> > v;
  GenerateRectangleRVertices(radius, Box2<int>(Point2<int>(x0, y0), Point2<int>(x1, y1)), v);
  Points out;
  for (const Point2<double>& p : v)
    out.push_back(Vertex2{p.x, p.y});
  return out;
}

bool Inside(const Points& points, double x0, double y0, double x1, double y1) {
  for (const Vertex2& p : points)
    if (p.x < x0 - 1e-3 || p.x > x1 + 1e-3 || p.y < y0 - 1e-3 || p.y > y1 + 1e-3)
      return false;
  return true;
}

// Red, green and blue within the tolerance.
bool NearPixel(const Rgba& expected, const Rgba& actual, int tolerance = 2) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(expected[i] - actual[i]) > tolerance)
      return false;
  return true;
}

}  // namespace

TEST(OutlineTest, RoundedRectangleOutline) {
  const double pi = 3.141592653589793;
  std::vector<Point2<double> > v{Point2<double>(-1, -1)};  // appended to, not replaced
  GenerateRectangleRVertices(10, Box2<int>(Point2<int>(0, 0), Point2<int>(100, 40)), v);
  ASSERT_EQ(85u, v.size());
  EXPECT_EQ(Point2<double>(-1, -1), v[0]);
  // Four arcs of 21 points: centres and start angles.
  const struct {
    double cx, cy, start;
  } arcs[] = {{90, 30, 0}, {10, 30, pi / 2}, {10, 10, pi}, {90, 10, 3 * pi / 2}};
  for (int a = 0; a < 4; ++a) {
    for (int k = 0; k < 21; ++k) {
      const Point2<double>& p = v[1 + 21 * a + k];
      const double angle = arcs[a].start + k * (pi / 2) * 0.05;
      EXPECT_NEAR(arcs[a].cx + 10 * std::cos(angle), p.x, 1e-9) << a << " " << k;
      EXPECT_NEAR(arcs[a].cy + 10 * std::sin(angle), p.y, 1e-9) << a << " " << k;
    }
  }
  EXPECT_NEAR(100, v[1].x, 1e-12);
  EXPECT_NEAR(30, v[1].y, 1e-12);
}

// A radius that does not fit the box is clamped to half its shorter side; one below 0 (or NaN) gives
// square corners.
TEST(OutlineTest, RadiusIsClampedIntoTheBox) {
  const struct {
    double radius, used;
  } cases[] = {{100, 10}, {10, 10}, {10.5, 10}, {4, 4}, {0, 0}, {-3, 0}, {std::nan(""), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radius);
    const Points got = Outline(c.radius, 0, 0, 40, 20);
    ASSERT_EQ(84u, got.size());
    EXPECT_TRUE(SamePolygon(got, Outline(c.used, 0, 0, 40, 20), 1e-9));
    EXPECT_TRUE(Inside(got, 0, 0, 40, 20));
    EXPECT_TRUE(Near(got[0], 40, 20 - c.used, 1e-9));
  }
}

TEST_F(CanvasTest, RoundedRectangleGeometryAndPixels) {
  // Fill only: one polygon through the outline of the whole box.
  const boost::shared_ptr<Rectangle> plain = Region(Rectangle::New(), 10, 10, 100, 40);
  plain->SetRadius(10);
  plain->SetFill(Fill(kRed));
  Root().Add(plain);
  auto polygons = Polygons(Capture());
  ASSERT_EQ(1u, polygons.size());
  EXPECT_TRUE(SamePolygon(polygons[0], Outline(10, 10, 10, 110, 50)));

  // With a stroke: the fill inside the stroke with the inner radius, then a band of one quadrilateral
  // per outline edge between the inner and outer outlines.
  plain->SetStroke(Stroke(kBlue, 2));
  polygons = Polygons(Capture());
  ASSERT_EQ(85u, polygons.size());
  EXPECT_TRUE(SamePolygon(polygons[0], Outline(8, 12, 12, 108, 48)));
  const Points inner = Outline(8, 12, 12, 108, 48), outer = Outline(10, 10, 10, 110, 50);
  for (std::size_t i = 0; i < 84; ++i) {
    const std::size_t n = (i + 1) % 84;
    EXPECT_TRUE(SamePolygon(polygons[1 + i], {inner[i], inner[n], outer[n], outer[i]})) << i;
  }

  Render();
  EXPECT_EQ(kRedPixel, ReadPixel(60, 30));   // inside
  EXPECT_EQ(kBluePixel, ReadPixel(60, 10));  // top edge of the stroke
  EXPECT_EQ(kBluePixel, ReadPixel(109, 30));
  EXPECT_EQ(kWhitePixel, ReadPixel(10, 10));  // the rounded corner leaves the box's corner
  EXPECT_EQ(kWhitePixel, ReadPixel(111, 30));
}

// Corner radii that do not fit (larger than the box, or smaller than the stroke width) stay inside the
// shape's box.
TEST_F(CanvasTest, CornerRadiiThatDoNotFitAreClamped) {
  const boost::shared_ptr<Rectangle> big = Region(Rectangle::New(), 10, 10, 40, 20);
  big->SetRadius(50);
  big->SetFill(Fill(kRed));
  big->SetStroke(Stroke(kBlue, 2));
  const boost::shared_ptr<Rectangle> thin = Region(Rectangle::New(), 100, 10, 40, 30);
  thin->SetRadius(2);
  thin->SetFill(Fill(kRed));
  thin->SetStroke(Stroke(kBlue, 5));
  Root().Add(big);
  Root().Add(thin);
  const auto polygons = Polygons(Capture());
  ASSERT_EQ(2u * 85u, polygons.size());
  EXPECT_TRUE(SamePolygon(polygons[0], Outline(8, 12, 12, 48, 28)));
  for (std::size_t i = 0; i < 85; ++i)
    EXPECT_TRUE(Inside(polygons[i], 10, 10, 50, 30)) << i;
  // The inner radius 2 - 5 is taken as 0: the fill is the inset box with square corners.
  EXPECT_TRUE(SamePolygon(polygons[85], Outline(0, 105, 15, 135, 35)));
  for (std::size_t i = 85; i < polygons.size(); ++i)
    EXPECT_TRUE(Inside(polygons[i], 100, 10, 140, 40)) << i;
}

TEST_F(CanvasTest, SquareRectangleFrameAndFill) {
  // Stroke only: four quadrilaterals, inner edges one stroke width inside the box.
  const boost::shared_ptr<Rectangle> frame = Region(Rectangle::New(), 10, 10, 100, 40);
  frame->SetStroke(Stroke(kBlue, 2));
  Root().Add(frame);
  auto polygons = Polygons(Capture());
  ASSERT_EQ(4u, polygons.size());
  const Points inner{{12, 12}, {108, 12}, {108, 48}, {12, 48}},
      outer{{10, 10}, {110, 10}, {110, 50}, {10, 50}};
  for (int i = 0; i < 4; ++i) {
    const int n = (i + 1) % 4;
    EXPECT_TRUE(SamePolygon(polygons[i], {inner[i], inner[n], outer[n], outer[i]})) << i;
  }

  // A fill with an invisible stroke covers the whole box although the stroke is 1 wide.
  frame->SetStroke(Stroke(Color(Color4<unsigned char>(0, 0, 255, 0)), 1));
  frame->SetFill(Fill(kRed));
  polygons = Polygons(Capture());
  ASSERT_EQ(1u, polygons.size());
  EXPECT_TRUE(SamePolygon(polygons[0], outer));

  // Nothing at all without stroke and fill.
  frame->SetFill(Fill());
  EXPECT_TRUE(Capture().empty());
}

TEST_F(CanvasTest, TranslucentFillIsBlended) {
  Root().Add(Region(Rectangle::New(), 0, 0, 50, 50));
  boost::shared_ptr<Rectangle> r = Region(Rectangle::New(), 10, 10, 20, 20);
  r->SetFill(Fill(Color(Color4<unsigned char>(255, 0, 0, 128))));
  Root().Add(r);
  Render();
  EXPECT_TRUE(NearPixel(Rgba{255, 127, 127, 255}, ReadPixel(20, 20))) << ReadPixel(20, 20)[1];
  EXPECT_TRUE(NearPixel(Rgba{255, 127, 127, 255}, ReadPixel(29, 29)));
  EXPECT_EQ(kWhitePixel, ReadPixel(35, 20));
}

TEST_F(CanvasTest, RhombusGeometryAndPixels) {
  const boost::shared_ptr<Rhombus> rhombus = Region(Rhombus::New(), 20, 10, 40, 20);
  rhombus->SetFill(Fill(kRed));
  Root().Add(rhombus);
  const Points outer{{40, 10}, {60, 20}, {40, 30}, {20, 20}};
  auto polygons = Polygons(Capture());
  ASSERT_EQ(1u, polygons.size());
  EXPECT_TRUE(SamePolygon(polygons[0], outer));

  // With a stroke of width 2: insets that give the band a perpendicular width of 2.
  rhombus->SetStroke(Stroke(kBlue, 2));
  const double d = std::sqrt(40.0 * 40 + 20 * 20), dx = 2 * d / 20, dy = 2 * d / 40;
  const Points inner{{40, 10 + dy}, {60 - dx, 20}, {40, 30 - dy}, {20 + dx, 20}};
  polygons = Polygons(Capture());
  ASSERT_EQ(5u, polygons.size());
  EXPECT_TRUE(SamePolygon(polygons[0], inner));
  for (int i = 0; i < 4; ++i) {
    const int n = (i + 1) % 4;
    EXPECT_TRUE(SamePolygon(polygons[1 + i], {inner[i], inner[n], outer[n], outer[i]})) << i;
  }
  Render();
  EXPECT_EQ(kRedPixel, ReadPixel(40, 20));
  EXPECT_EQ(kWhitePixel, ReadPixel(22, 12));

  // Without width or height a rhombus has no area and draws nothing.
  for (const auto& size : {std::make_pair(0, 20), std::make_pair(40, 0), std::make_pair(0, 0)}) {
    rhombus->SetWidth(size.first);
    rhombus->SetHeight(size.second);
    EXPECT_TRUE(Capture().empty()) << size.first << " x " << size.second;
  }
}

TEST_F(CanvasTest, ArrowPolylineShaftAndHead) {
  const boost::shared_ptr<Polyline> arrow = Polyline::New();
  arrow->AddVertex(Point2<int>(50, 50));
  arrow->AddVertex(Point2<int>(150, 50));
  arrow->SetStroke(Stroke(kRed, 4));
  Root().Add(arrow);

  // Plain: one band half the width wide.
  auto polygons = Polygons(Capture());
  ASSERT_EQ(1u, polygons.size());
  EXPECT_TRUE(SamePolygon(polygons[0], {{50, 49}, {150, 49}, {150, 51}, {50, 51}}));

  // Arrow: the shaft to 150 - 8 + 0.1, the head from 150 - 8 - 0.1 spanning twice the width.
  arrow->SetType(Polyline::T_ARROW);
  polygons = Polygons(Capture());
  ASSERT_EQ(2u, polygons.size());
  EXPECT_TRUE(SamePolygon(polygons[0], {{50, 49}, {142.1, 49}, {142.1, 51}, {50, 51}}));
  EXPECT_TRUE(SamePolygon(polygons[1], {{141.9, 46}, {150, 50}, {141.9, 54}}));

  Render();
  EXPECT_EQ(kRedPixel, ReadPixel(100, 50));
  EXPECT_EQ(kRedPixel, ReadPixel(145, 49));
  EXPECT_EQ(kWhitePixel, ReadPixel(100, 46));
}

TEST_F(CanvasTest, PolylineJointsAndDegenerateSegments) {
  const boost::shared_ptr<Polyline> bent = Polyline::New();
  for (const Point2<int>& p : {Point2<int>(20, 20), Point2<int>(60, 20), Point2<int>(60, 60)})
    bent->AddVertex(p);
  bent->SetStroke(Stroke(kRed, 4));
  Root().Add(bent);
  auto polygons = Polygons(Capture());
  ASSERT_EQ(6u, polygons.size());
  EXPECT_TRUE(SamePolygon(polygons[0], {{20, 19}, {60, 19}, {60, 21}, {20, 21}}));
  // Joint at (60, 20): h1 = (0, -2), h2 = (2, 0); triangles for signs (1, 1), (-1, -1), (1, -1), (-1, 1).
  EXPECT_TRUE(SamePolygon(polygons[1], {{60, 20}, {60, 19}, {61, 20}}));
  EXPECT_TRUE(SamePolygon(polygons[2], {{60, 20}, {60, 21}, {59, 20}}));
  EXPECT_TRUE(SamePolygon(polygons[3], {{60, 20}, {60, 19}, {59, 20}}));
  EXPECT_TRUE(SamePolygon(polygons[4], {{60, 20}, {60, 21}, {61, 20}}));
  EXPECT_TRUE(SamePolygon(polygons[5], {{61, 20}, {61, 60}, {59, 60}, {59, 20}}));

  // A repeated vertex makes a degenerate first segment, which is skipped with its joint.
  bent->SetVertex(1, Point2<int>(20, 20));
  polygons = Polygons(Capture());
  ASSERT_EQ(1u, polygons.size());

  // Fewer than two vertices, width 0 or an invisible colour: nothing.
  bent->SetVertex(1, Point2<int>(60, 20));
  bent->SetStroke(Stroke(kRed, 0));
  EXPECT_TRUE(Capture().empty());
  bent->SetStroke(Stroke(Color(), 4));
  EXPECT_TRUE(Capture().empty());
  bent->SetStroke(Stroke(kRed, 4));
  bent->ClearVertices();
  bent->AddVertex(Point2<int>(20, 20));
  EXPECT_TRUE(Capture().empty());
}

TEST_F(CanvasTest, GridPoints) {
  m_canvas->SetOrigin(Point2<int>(50, 50));
  const boost::shared_ptr<Grid> grid = Grid::New();
  grid->SetRange(Box2<int>(Point2<int>(-2, -2), Point2<int>(2, 2)));
  grid->SetSpacing(10);
  Root().Add(grid);
  const auto points = OfToken(Capture(), GL_POINT_TOKEN);
  // Quadrant by quadrant from the origin; the axes come more than once.
  EXPECT_EQ(16u, points.size());
  std::set<std::pair<double, double> > distinct;
  for (const auto& p : points)
    distinct.insert(
        std::make_pair(std::round(p.points[0].x * 1e3) / 1e3, std::round(p.points[0].y * 1e3) / 1e3));
  std::set<std::pair<double, double> > expected;
  for (double x : {40, 50, 60})
    for (double y : {40, 50, 60})
      expected.insert(std::make_pair(x, y));
  EXPECT_EQ(expected, distinct);

  grid->SetColor(Color(Color4<unsigned char>(20, 20, 20, 0)));
  EXPECT_TRUE(Capture().empty());
  grid->SetColor(kRed);
  grid->SetRange(Box2<int>());
  EXPECT_TRUE(Capture().empty());
}

TEST_F(CanvasTest, LinesThinThickAndDashed) {
  const boost::shared_ptr<Line> thick = Line::New(Line::DT_POLYGON, Line::ST_SOLID);
  thick->SetPosition(Point2<int>(10, 10));
  thick->SetStart(Point2<int>(10, 40));
  thick->SetEnd(Point2<int>(110, 40));
  thick->SetStroke(Stroke(kRed, 8));
  Root().Add(thick);
  const boost::shared_ptr<Line> thin = Line::New(Line::DT_LINE, Line::ST_SOLID);
  thin->SetStart(Point2<int>(20, 80));
  thin->SetEnd(Point2<int>(120, 80));
  thin->SetStroke(Stroke(kBlue, 1));
  Root().Add(thin);
  const auto primitives = Capture();
  // A band of width 8 is drawn 4 wide.
  const auto polygons = Polygons(primitives);
  ASSERT_EQ(1u, polygons.size());
  EXPECT_TRUE(SamePolygon(polygons[0], {{20, 48}, {120, 48}, {120, 52}, {20, 52}}));
  const auto lines = OfToken(primitives, GL_LINE_TOKEN);
  ASSERT_EQ(1u, lines.size());
  EXPECT_TRUE(Near(lines[0].points[0], 20, 80));
  EXPECT_TRUE(Near(lines[0].points[1], 120, 80));
}

// At scale 1 a dash is 4 pixels on and 4 off; a solid line drawn after a dashed one is solid.
TEST_F(CanvasTest, DashedLineThenSolidLine) {
  auto add = [&](Line::StippleType type, int y) {
    const boost::shared_ptr<Line> line = Line::New(Line::DT_LINE, type);
    line->SetStart(Point2<int>(10, y));
    line->SetEnd(Point2<int>(190, y));
    line->SetStroke(Stroke(kBlue, 1));
    Root().Add(line);
  };
  add(Line::ST_DASHED, 30);
  add(Line::ST_SOLID, 60);
  Render();
  auto covered = [](int y) {
    int count = 0;
    for (int x = 20; x < 180; ++x)
      count += (ReadPixel(x, y - 1) != kWhitePixel || ReadPixel(x, y) != kWhitePixel) ? 1 : 0;
    return count;
  };
  EXPECT_NEAR(80, covered(30), 4);
  EXPECT_EQ(160, covered(60));
}
