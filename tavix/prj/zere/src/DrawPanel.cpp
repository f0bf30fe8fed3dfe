#include "DrawPanel.h"

#include <boost/noncopyable.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tavix/base/Exception.h"
#include "tavix/os/GlApi.h"
#include "tavix/zere/Grid.h"
#include "tavix/zere/LineImpl.h"
#include "tavix/zere/Outline.h"
#include "tavix/zere/Polyline.h"
#include "tavix/zere/Rhombus.h"
#include "tavix/zere/Text.h"
#include "tavix/zere/TextBoxImpl.h"

namespace tavix {
namespace glps {
namespace {

using tavix::base::Box2;
using Point2i = tavix::base::Point2<int>;
using Point2d = tavix::base::Point2<double>;
typedef std::vector<Point2d> Outline;

const double kArcStep = 0.05;
const double kDegenerateLength = 1e-5;
const double kArrowOffset = 0.1;
const double kStippleFactor = 4.0;
const GLushort kStipplePattern = 0xAAAA;
const double kPi = 3.141592653589793;

// Blending for colours that are not opaque.
class BlendScope : private boost::noncopyable {
 public:
  explicit BlendScope(bool on) : m_on(on) {
    if (m_on) {
      glEnable(GL_BLEND);
      glDepthMask(GL_FALSE);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
  }
  ~BlendScope() {
    if (m_on) {
      glDepthMask(GL_TRUE);
      glDisable(GL_BLEND);
    }
  }

 private:
  bool m_on;
};

class PolygonModeScope : private boost::noncopyable {
 public:
  explicit PolygonModeScope(GLenum mode) {
    glGetIntegerv(GL_POLYGON_MODE, m_saved);
    glPolygonMode(GL_FRONT_AND_BACK, mode);
  }
  ~PolygonModeScope() {
    glPolygonMode(GL_FRONT, static_cast<GLenum>(m_saved[0]));
    glPolygonMode(GL_BACK, static_cast<GLenum>(m_saved[1]));
  }

 private:
  GLint m_saved[2] = {GL_FILL, GL_FILL};
};

bool IsOpaque(const Color& c) {
  return c.rgba.a() == 255;
}

void SetColor(const Color& c) {
  glColor4ubv(c.rgba.ptr());
}

void Vertex(const Point2d& p) {
  glVertex2d(p.x, p.y);
}

Point2d ToDouble(const Point2i& p) {
  return Point2d(p.x, p.y);
}

Point2d Add(const Point2d& p, double x, double y) {
  return Point2d(p.x + x, p.y + y);
}

// The stroke lies inside the shape's box: inner is outer shrunk by the stroke width, its sides kept in
// order where they would cross.
void GetRegionBoxes(const Point2i& offset, const RegionShape& shape, Box2<int>& outer, Box2<int>& inner) {
  const Point2i p = offset + shape.GetPosition();
  outer = Box2<int>(p, Point2i(p.x + shape.GetWidth(), p.y + shape.GetHeight()));
  const int w = shape.GetStroke().width;
  inner = Box2<int>(Point2i(outer.m_lower.x + w, outer.m_lower.y + w),
                    Point2i(outer.m_upper.x - w, outer.m_upper.y - w));
}

// A corner radius that fits into the box: 0 .. half its shorter side.
double ClampRadius(double radius, const Box2<int>& box) {
  const double limit = 0.5 * std::min(box.width(), box.height());
  if (radius > limit)
    radius = limit;
  return radius > 0 ? radius : 0.0;
}

void AppendArc(const Point2d& centre, double radius, double start, double end, Outline& out) {
  if (end <= start)
    return;
  const double step = (end - start) * kArcStep;
  double angle = start;
  out.push_back(Add(centre, radius * std::cos(angle), radius * std::sin(angle)));
  do {
    angle += step;
    out.push_back(Add(centre, radius * std::cos(angle), radius * std::sin(angle)));
  } while (angle < end);
}

void FillBox(const Box2<int>& box, const Color& color) {
  BlendScope blend(!IsOpaque(color));
  PolygonModeScope mode(GL_FILL);
  SetColor(color);
  glBegin(GL_QUADS);
  glVertex2i(box.m_lower.x, box.m_lower.y);
  glVertex2i(box.m_upper.x, box.m_lower.y);
  glVertex2i(box.m_upper.x, box.m_upper.y);
  glVertex2i(box.m_lower.x, box.m_upper.y);
  glEnd();
}

void FillPolygon(const Outline& points, const Color& color) {
  BlendScope blend(!IsOpaque(color));
  PolygonModeScope mode(GL_FILL);
  SetColor(color);
  glBegin(GL_POLYGON);
  for (const Point2d& p : points)
    Vertex(p);
  glEnd();
}

// The band between two outlines of equal length, one quadrilateral per edge.
void FillBand(const Outline& inner, const Outline& outer, const Color& color) {
  BlendScope blend(!IsOpaque(color));
  PolygonModeScope mode(GL_FILL);
  SetColor(color);
  const std::size_t count = std::min(inner.size(), outer.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t n = (i + 1 == count) ? 0 : i + 1;
    glBegin(GL_QUADS);
    Vertex(inner[i]);
    Vertex(inner[n]);
    Vertex(outer[n]);
    Vertex(outer[i]);
    glEnd();
  }
}

void DrawBoxFrame(const Box2<int>& box, const Stroke& stroke) {
  const int w = stroke.width;
  const Point2i inner[4] = {
      Point2i(box.m_lower.x + w, box.m_lower.y + w), Point2i(box.m_upper.x - w, box.m_lower.y + w),
      Point2i(box.m_upper.x - w, box.m_upper.y - w), Point2i(box.m_lower.x + w, box.m_upper.y - w)};
  const Point2i outer[4] = {Point2i(box.m_lower.x, box.m_lower.y), Point2i(box.m_upper.x, box.m_lower.y),
                            Point2i(box.m_upper.x, box.m_upper.y), Point2i(box.m_lower.x, box.m_upper.y)};
  BlendScope blend(!IsOpaque(stroke.color));
  PolygonModeScope mode(GL_FILL);
  SetColor(stroke.color);
  for (int i = 0; i < 4; ++i) {
    const int n = (i + 1) % 4;
    glBegin(GL_QUADS);
    glVertex2i(inner[i].x, inner[i].y);
    glVertex2i(inner[n].x, inner[n].y);
    glVertex2i(outer[n].x, outer[n].y);
    glVertex2i(outer[i].x, outer[i].y);
    glEnd();
  }
}

void FillRoundedBox(double radius, const Box2<int>& box, const Color& color) {
  Outline outline;
  GenerateRectangleRVertices(radius, box, outline);
  FillPolygon(outline, color);
}

void DrawRoundedFrame(double radius, const Box2<int>& box, const Stroke& stroke) {
  const int w = stroke.width;
  const Box2<int> inset(Point2i(box.m_lower.x + w, box.m_lower.y + w),
                        Point2i(box.m_upper.x - w, box.m_upper.y - w));
  Outline inner, outer;
  GenerateRectangleRVertices(radius - w, inset, inner);
  GenerateRectangleRVertices(radius, box, outer);
  FillBand(inner, outer, stroke.color);
}

// Panels, rectangles and text boxes: fill inside the stroke, then the stroke, square or rounded.
void DrawRectangle(const Point2i& offset, const Rectangle& shape) {
  Box2<int> outer, inner;
  GetRegionBoxes(offset, shape, outer, inner);
  const Stroke stroke = shape.GetStroke();
  const Fill fill = shape.GetFill();
  const bool has_stroke = stroke.color.IsVisible();
  const bool has_fill = fill.color.IsVisible();
  const double r = ClampRadius(shape.GetRadius(), outer);
  if (r <= 0) {
    if (has_fill)
      FillBox(has_stroke ? inner : outer, fill.color);
    if (has_stroke)
      DrawBoxFrame(outer, stroke);
  } else {
    if (has_fill) {
      if (has_stroke)
        FillRoundedBox(r - stroke.width, inner, fill.color);
      else
        FillRoundedBox(r, outer, fill.color);
    }
    if (has_stroke)
      DrawRoundedFrame(r, outer, stroke);
  }
}

void DrawRhombus(const Point2i& offset, const RegionShape& shape) {
  Box2<int> outer, inner;
  GetRegionBoxes(offset, shape, outer, inner);
  const Stroke stroke = shape.GetStroke();
  const Fill fill = shape.GetFill();
  const bool has_stroke = stroke.color.IsVisible();
  const bool has_fill = fill.color.IsVisible();
  const double W = outer.width();
  const double H = outer.height();
  // A diamond without area shows nothing, and its stroke insets would divide by 0.
  if (W <= 0 || H <= 0 || (!has_stroke && !has_fill))
    return;
  const double cx = (outer.m_lower.x + outer.m_upper.x) * 0.5;
  const double cy = (outer.m_lower.y + outer.m_upper.y) * 0.5;
  const double d = std::sqrt(W * W + H * H);
  const double w = stroke.width;
  const double dx = w * d / H;
  const double dy = w * d / W;
  const Outline outer_diamond = {Point2d(cx, outer.m_lower.y), Point2d(outer.m_upper.x, cy),
                                 Point2d(cx, outer.m_upper.y), Point2d(outer.m_lower.x, cy)};
  if (!has_stroke) {
    FillPolygon(outer_diamond, fill.color);
    return;
  }
  const Outline inner_diamond = {Point2d(cx, outer.m_lower.y + dy), Point2d(outer.m_upper.x - dx, cy),
                                 Point2d(cx, outer.m_upper.y - dy), Point2d(outer.m_lower.x + dx, cy)};
  if (has_fill)
    FillPolygon(inner_diamond, fill.color);
  FillBand(inner_diamond, outer_diamond, stroke.color);
}

// The half-width vector of the segment p0-p1: perpendicular, |h| = width / 2. False for a degenerate
// segment.
bool HalfWidth(const Point2d& p0, const Point2d& p1, int width, Point2d& h) {
  const double dx = p1.x - p0.x, dy = p1.y - p0.y;
  if (std::sqrt(dx * dx + dy * dy) < kDegenerateLength)
    return false;
  const double nx = dy, ny = -dx;
  const double n = std::sqrt(nx * nx + ny * ny);
  if (n < kDegenerateLength)
    return false;
  const double k = width * 0.5 / n;
  h = Point2d(nx * k, ny * k);
  return true;
}

// The segment as a band between h/2 on either side (half the width wide), in the current colour.
void DrawThickSegment(const Point2i& start, const Point2i& end, int width) {
  const Point2d p0 = ToDouble(start), p1 = ToDouble(end);
  Point2d h;
  if (!HalfWidth(p0, p1, width, h))
    return;
  glBegin(GL_POLYGON);
  Vertex(Add(p0, h.x / 2, h.y / 2));
  Vertex(Add(p1, h.x / 2, h.y / 2));
  Vertex(Add(p1, -h.x / 2, -h.y / 2));
  Vertex(Add(p0, -h.x / 2, -h.y / 2));
  glEnd();
}

// A shaft up to 2 x width + 0.1 before the end and a head triangle of base 2 x width and height
// 2 x width + 0.1 ending at end; the shaft overlaps the head by 0.2.
void DrawArrowSegment(const Point2i& start, const Point2i& end, int width) {
  const Point2d p0 = ToDouble(start), p1 = ToDouble(end);
  Point2d h;
  if (!HalfWidth(p0, p1, width, h))
    return;
  const double dx = p1.x - p0.x, dy = p1.y - p0.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  const double ux = dx / length, uy = dy / length;
  const double a = length - 2.0 * width + kArrowOffset;
  const double b = length - 2.0 * width - kArrowOffset;
  const Point2d pa = Add(p0, ux * a, uy * a);
  const Point2d pb = Add(p0, ux * b, uy * b);
  glBegin(GL_POLYGON);
  Vertex(Add(p0, h.x / 2, h.y / 2));
  Vertex(Add(pa, h.x / 2, h.y / 2));
  Vertex(Add(pa, -h.x / 2, -h.y / 2));
  Vertex(Add(p0, -h.x / 2, -h.y / 2));
  glEnd();
  glBegin(GL_POLYGON);
  Vertex(Add(pb, 2 * h.x, 2 * h.y));
  Vertex(p1);
  Vertex(Add(pb, -2 * h.x, -2 * h.y));
  glEnd();
}

void DrawLine(const Point2i& offset, double scale, const LineImpl& line) {
  const Point2i p = offset + line.GetPosition();
  const Point2i start = p + line.GetStart();
  const Point2i end = p + line.GetEnd();
  const Stroke stroke = line.GetStroke();
  BlendScope blend(!IsOpaque(stroke.color));
  if (!stroke.color.IsVisible() || stroke.width <= 0)
    return;
  SetColor(stroke.color);
  if (line.GetDrawType() != Line::DT_LINE) {
    DrawThickSegment(start, end, stroke.width);
    return;
  }
  glLineWidth(static_cast<float>(stroke.width * scale));
  const bool dashed = line.GetStippleType() == Line::ST_DASHED;
  if (dashed) {
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(static_cast<GLint>(scale * kStippleFactor), kStipplePattern);
  }
  glBegin(GL_LINES);
  glVertex2i(start.x, start.y);
  glVertex2i(end.x, end.y);
  glEnd();
  if (dashed)
    glDisable(GL_LINE_STIPPLE);
}

// Segments as bands half the stroke width wide, the joints filled by four triangles; the vertices are
// used as they are.
void DrawPolyline(const Polyline& polyline) {
  const Stroke stroke = polyline.GetStroke();
  if (!stroke.color.IsVisible() || stroke.width <= 0)
    return;
  const int count = polyline.VertexSize();
  if (count < 2)
    return;
  std::vector<Point2d> v;
  v.reserve(count);
  for (int i = 0; i < count; ++i)
    v.push_back(ToDouble(polyline.GetVertex(i)));
  SetColor(stroke.color);
  const int w = stroke.width;
  for (int k = 0; k + 2 < count; ++k) {
    const Point2d &a = v[k], &b = v[k + 1], &c = v[k + 2];
    Point2d h1, h2;
    if (!HalfWidth(a, b, w, h1))
      continue;
    glBegin(GL_POLYGON);
    Vertex(Add(a, h1.x / 2, h1.y / 2));
    Vertex(Add(b, h1.x / 2, h1.y / 2));
    Vertex(Add(b, -h1.x / 2, -h1.y / 2));
    Vertex(Add(a, -h1.x / 2, -h1.y / 2));
    glEnd();
    if (!HalfWidth(b, c, w, h2))
      continue;
    static const int kSigns[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    for (const auto& s : kSigns) {
      glBegin(GL_POLYGON);
      Vertex(b);
      Vertex(Add(b, s[0] * h1.x / 2, s[0] * h1.y / 2));
      Vertex(Add(b, s[1] * h2.x / 2, s[1] * h2.y / 2));
      glEnd();
    }
  }
  const Point2i last_start = polyline.GetVertex(count - 2), last_end = polyline.GetVertex(count - 1);
  if (polyline.GetType() == Polyline::T_ARROW)
    DrawArrowSegment(last_start, last_end, w);
  else
    DrawThickSegment(last_start, last_end, w);
}

// Points at (i x spacing, j x spacing) for the cells strictly inside the range, quadrant by quadrant
// from the origin (points on the axes come more than once).
void DrawGrid(const Grid& grid) {
  const Color color = grid.GetColor();
  if (!color.IsVisible())
    return;
  SetColor(color);
  const Box2<int> range = grid.GetRange();
  const double point_size = grid.GetPointSize();
  if (range.is_null() || !(point_size > 0))
    return;
  glPointSize(static_cast<float>(point_size));
  const double s = grid.GetSpacing();
  glBegin(GL_POINTS);
  for (int i = 0; i < range.m_upper.x; ++i) {
    for (int j = 0; j < range.m_upper.y; ++j)
      glVertex2d(i * s, j * s);
  }
  for (int i = 0; i > range.m_lower.x; --i) {
    for (int j = 0; j < range.m_upper.y; ++j)
      glVertex2d(i * s, j * s);
  }
  for (int i = 0; i > range.m_lower.x; --i) {
    for (int j = 0; j > range.m_lower.y; --j)
      glVertex2d(i * s, j * s);
  }
  for (int i = 0; i < range.m_upper.x; ++i) {
    for (int j = 0; j > range.m_lower.y; --j)
      glVertex2d(i * s, j * s);
  }
  glEnd();
}

// Each line's baseline lies its ascender below the previous line's bottom, inside the stroke.
void DrawTextLines(const Point2i& offset, const TextBoxImpl2& box) {
  const TextBoxImpl2* text_box = &box;
  const Color color = text_box->GetTextColor();
  if (!color.IsVisible())
    return;
  SetColor(color);
  const Point2i position = text_box->GetPosition();
  const int stroke_width = text_box->GetStroke().width;
  const int x = offset.x + position.x + stroke_width;
  int y = offset.y + position.y + stroke_width;
  for (std::size_t i = 0; i < text_box->m_split_text.size(); ++i) {
    int sz[2] = {0, 0};
    int ascender = 0, descender = 0;
    // clang-format off
    TAVIX_RC_CHECK(GetTextSize( text_box->GetFontName().c_str(), text_box->GetFontSize(), text_box->m_split_text[i].c_str(), sz, &ascender, &descender ));
    // clang-format on
    DrawText(x, y + ascender, text_box->GetFontName().c_str(), text_box->GetFontSize(),
             text_box->m_split_text[i].c_str());
    y += ascender + std::abs(descender);
  }
}

}  // namespace

void GenerateRectangleRVertices(double radius, const Box2<int>& box, std::vector<Point2d>& vertices) {
  const double r = ClampRadius(radius, box);
  const Point2i& lo = box.m_lower;
  const Point2i& up = box.m_upper;
  AppendArc(Point2d(up.x - r, up.y - r), r, 0, kPi / 2, vertices);
  AppendArc(Point2d(lo.x + r, up.y - r), r, kPi / 2, kPi, vertices);
  AppendArc(Point2d(lo.x + r, lo.y + r), r, kPi, 3 * kPi / 2, vertices);
  AppendArc(Point2d(up.x - r, lo.y + r), r, 3 * kPi / 2, 2 * kPi, vertices);
}

void DrawPanel(const Point2i& offset, double scale, Panel& panel) {
  DrawRectangle(offset, panel);
  const Point2i child_offset = offset + panel.GetPosition();
  std::vector<boost::shared_ptr<Shape> > children;
  panel.GetChildren(children);
  for (const boost::shared_ptr<Shape>& child : children) {
    Shape* shape = child.get();
    if (Panel* sub = dynamic_cast<Panel*>(shape)) {
      DrawPanel(child_offset, scale, *sub);
    } else if (TextBoxImpl2* text_box = dynamic_cast<TextBoxImpl2*>(shape)) {
      DrawRectangle(child_offset, *text_box);
      DrawTextLines(child_offset, *text_box);
    } else if (Rectangle* rectangle = dynamic_cast<Rectangle*>(shape)) {
      DrawRectangle(child_offset, *rectangle);
    } else if (LineImpl* line = dynamic_cast<LineImpl*>(shape)) {
      DrawLine(child_offset, scale, *line);
    } else if (Polyline* polyline = dynamic_cast<Polyline*>(shape)) {
      DrawPolyline(*polyline);
    } else if (Rhombus* rhombus = dynamic_cast<Rhombus*>(shape)) {
      DrawRhombus(child_offset, *rhombus);
    } else if (Grid* grid = dynamic_cast<Grid*>(shape)) {
      DrawGrid(*grid);
    }
  }
}

}  // namespace glps
}  // namespace tavix
