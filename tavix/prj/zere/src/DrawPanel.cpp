#include "DrawPanel.h"

#include "FontMetrics.h"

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

// The polygon mode while a panel is drawn: regions are filled whatever mode the caller set, polylines and
// thick lines are drawn in the caller's mode. The caller's mode is read once, and the mode is switched
// only when it differs (the canvas restores the caller's polygon state after the draw).
class PolygonModes : private boost::noncopyable {
 public:
  PolygonModes() {
    glGetIntegerv(GL_POLYGON_MODE, m_caller);
    m_filling = m_caller[0] == GL_FILL && m_caller[1] == GL_FILL;
    m_callers = true;
  }
  void UseFill() {
    if (!m_filling) {
      glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
      m_filling = true;
      m_callers = m_caller[0] == GL_FILL && m_caller[1] == GL_FILL;
    }
  }
  void UseCallers() {
    if (!m_callers) {
      glPolygonMode(GL_FRONT, static_cast<GLenum>(m_caller[0]));
      glPolygonMode(GL_BACK, static_cast<GLenum>(m_caller[1]));
      m_callers = true;
      m_filling = m_caller[0] == GL_FILL && m_caller[1] == GL_FILL;
    }
  }

 private:
  GLint m_caller[2] = {GL_FILL, GL_FILL};
  bool m_filling;  // the mode is GL_FILL on both sides
  bool m_callers;  // the mode is the caller's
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

void FillBox(PolygonModes& modes, const Box2<int>& box, const Color& color) {
  BlendScope blend(!IsOpaque(color));
  modes.UseFill();
  SetColor(color);
  glBegin(GL_QUADS);
  glVertex2i(box.m_lower.x, box.m_lower.y);
  glVertex2i(box.m_upper.x, box.m_lower.y);
  glVertex2i(box.m_upper.x, box.m_upper.y);
  glVertex2i(box.m_lower.x, box.m_upper.y);
  glEnd();
}

void FillPolygon(PolygonModes& modes, const Outline& points, const Color& color) {
  BlendScope blend(!IsOpaque(color));
  modes.UseFill();
  SetColor(color);
  glBegin(GL_POLYGON);
  for (const Point2d& p : points)
    Vertex(p);
  glEnd();
}

// The band between two outlines of equal length, one quadrilateral per edge.
void FillBand(PolygonModes& modes, const Outline& inner, const Outline& outer, const Color& color) {
  BlendScope blend(!IsOpaque(color));
  modes.UseFill();
  SetColor(color);
  const std::size_t count = std::min(inner.size(), outer.size());
  glBegin(GL_QUADS);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t n = (i + 1 == count) ? 0 : i + 1;
    Vertex(inner[i]);
    Vertex(inner[n]);
    Vertex(outer[n]);
    Vertex(outer[i]);
  }
  glEnd();
}

void DrawBoxFrame(PolygonModes& modes, const Box2<int>& box, const Stroke& stroke) {
  const int w = stroke.width;
  const Point2i inner[4] = {
      Point2i(box.m_lower.x + w, box.m_lower.y + w), Point2i(box.m_upper.x - w, box.m_lower.y + w),
      Point2i(box.m_upper.x - w, box.m_upper.y - w), Point2i(box.m_lower.x + w, box.m_upper.y - w)};
  const Point2i outer[4] = {Point2i(box.m_lower.x, box.m_lower.y), Point2i(box.m_upper.x, box.m_lower.y),
                            Point2i(box.m_upper.x, box.m_upper.y), Point2i(box.m_lower.x, box.m_upper.y)};
  BlendScope blend(!IsOpaque(stroke.color));
  modes.UseFill();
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

// The outlines of a rounded box of radius r (clamped) with a stroke of width w, inner being the box
// inside the stroke: kept in the shape when it has a place for them, made again when they differ.
const RoundedOutlines& GetRoundedOutlines(const Rectangle& shape, double r, const Box2<int>& outer,
                                          const Box2<int>& inner, int w, bool has_stroke,
                                          RoundedOutlines& scratch) {
  const RoundedOutlineCache* cache = dynamic_cast<const RoundedOutlineCache*>(&shape);
  RoundedOutlines& o = cache ? cache->m_outlines : scratch;
  if (o.m_valid && o.m_radius == r && o.m_box == outer && o.m_stroke_width == w &&
      o.m_has_stroke == has_stroke)
    return o;
  o.m_valid = false;
  o.m_outer.clear();
  o.m_inner.clear();
  GenerateRectangleRVertices(r, outer, o.m_outer);
  if (has_stroke)
    GenerateRectangleRVertices(r - w, inner, o.m_inner);
  o.m_radius = r;
  o.m_box = outer;
  o.m_stroke_width = w;
  o.m_has_stroke = has_stroke;
  o.m_valid = true;
  return o;
}

// Panels, rectangles and text boxes: fill inside the stroke, then the stroke, square or rounded.
void DrawRectangle(PolygonModes& modes, const Point2i& offset, const Rectangle& shape) {
  Box2<int> outer, inner;
  GetRegionBoxes(offset, shape, outer, inner);
  const Stroke stroke = shape.GetStroke();
  const Fill fill = shape.GetFill();
  const bool has_stroke = stroke.color.IsVisible();
  const bool has_fill = fill.color.IsVisible();
  const double r = ClampRadius(shape.GetRadius(), outer);
  if (r <= 0) {
    if (has_fill)
      FillBox(modes, has_stroke ? inner : outer, fill.color);
    if (has_stroke)
      DrawBoxFrame(modes, outer, stroke);
  } else {
    if (!has_fill && !has_stroke)
      return;
    RoundedOutlines scratch;
    const RoundedOutlines& o = GetRoundedOutlines(shape, r, outer, inner, stroke.width, has_stroke, scratch);
    if (has_fill)
      FillPolygon(modes, has_stroke ? o.m_inner : o.m_outer, fill.color);
    if (has_stroke)
      FillBand(modes, o.m_inner, o.m_outer, stroke.color);
  }
}

void DrawRhombus(PolygonModes& modes, const Point2i& offset, const RegionShape& shape) {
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
    FillPolygon(modes, outer_diamond, fill.color);
    return;
  }
  const Outline inner_diamond = {Point2d(cx, outer.m_lower.y + dy), Point2d(outer.m_upper.x - dx, cy),
                                 Point2d(cx, outer.m_upper.y - dy), Point2d(outer.m_lower.x + dx, cy)};
  if (has_fill)
    FillPolygon(modes, inner_diamond, fill.color);
  FillBand(modes, inner_diamond, outer_diamond, stroke.color);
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

// The band from p0 to p1 between h/2 on either side of it, in the current colour.
void DrawBand(const Point2d& p0, const Point2d& p1, const Point2d& h) {
  glBegin(GL_POLYGON);
  Vertex(Add(p0, h.x / 2, h.y / 2));
  Vertex(Add(p1, h.x / 2, h.y / 2));
  Vertex(Add(p1, -h.x / 2, -h.y / 2));
  Vertex(Add(p0, -h.x / 2, -h.y / 2));
  glEnd();
}

// The segment as a band half the width wide, in the current colour.
void DrawThickSegment(const Point2i& start, const Point2i& end, int width) {
  const Point2d p0 = ToDouble(start), p1 = ToDouble(end);
  Point2d h;
  if (HalfWidth(p0, p1, width, h))
    DrawBand(p0, p1, h);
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
  DrawBand(p0, pa, h);
  glBegin(GL_POLYGON);
  Vertex(Add(pb, 2 * h.x, 2 * h.y));
  Vertex(p1);
  Vertex(Add(pb, -2 * h.x, -2 * h.y));
  glEnd();
}

void DrawLine(PolygonModes& modes, const Point2i& offset, double scale, const LineImpl& line) {
  const Point2i p = offset + line.GetPosition();
  const Point2i start = p + line.GetStart();
  const Point2i end = p + line.GetEnd();
  const Stroke stroke = line.GetStroke();
  BlendScope blend(!IsOpaque(stroke.color));
  if (!stroke.color.IsVisible() || stroke.width <= 0)
    return;
  SetColor(stroke.color);
  if (line.GetDrawType() != Line::DT_LINE) {
    modes.UseCallers();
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
void DrawPolyline(PolygonModes& modes, const Polyline& polyline) {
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
  modes.UseCallers();
  SetColor(stroke.color);
  const int w = stroke.width;
  for (int k = 0; k + 2 < count; ++k) {
    const Point2d &a = v[k], &b = v[k + 1], &c = v[k + 2];
    Point2d h1, h2;
    if (!HalfWidth(a, b, w, h1))
      continue;
    DrawBand(a, b, h1);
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
  const std::string& font_name = text_box->m_font_name;
  const int font_size = text_box->m_font_size;
  // Every line has the font's unscaled metrics (0 without a glyph font).
  int ascender = 0, descender = 0;
  GetFontMetrics(font_name.c_str(), font_size, ascender, descender);
  for (const std::string& line : text_box->m_split_text) {
    DrawText(x, y + ascender, font_name.c_str(), font_size, line.c_str());
    y += ascender + std::abs(descender);
  }
}

void DrawPanelIn(PolygonModes& modes, const Point2i& offset, double scale, Panel& panel) {
  DrawRectangle(modes, offset, panel);
  const Point2i child_offset = offset + panel.GetPosition();
  std::vector<boost::shared_ptr<Shape> > children;
  panel.GetChildren(children);
  for (const boost::shared_ptr<Shape>& child : children) {
    Shape* shape = child.get();
    if (Panel* sub = dynamic_cast<Panel*>(shape)) {
      DrawPanelIn(modes, child_offset, scale, *sub);
    } else if (TextBoxImpl2* text_box = dynamic_cast<TextBoxImpl2*>(shape)) {
      DrawRectangle(modes, child_offset, *text_box);
      DrawTextLines(child_offset, *text_box);
    } else if (Rectangle* rectangle = dynamic_cast<Rectangle*>(shape)) {
      DrawRectangle(modes, child_offset, *rectangle);
    } else if (LineImpl* line = dynamic_cast<LineImpl*>(shape)) {
      DrawLine(modes, child_offset, scale, *line);
    } else if (Polyline* polyline = dynamic_cast<Polyline*>(shape)) {
      DrawPolyline(modes, *polyline);
    } else if (Rhombus* rhombus = dynamic_cast<Rhombus*>(shape)) {
      DrawRhombus(modes, child_offset, *rhombus);
    } else if (Grid* grid = dynamic_cast<Grid*>(shape)) {
      DrawGrid(*grid);
    }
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
  PolygonModes modes;
  DrawPanelIn(modes, offset, scale, panel);
}

}  // namespace glps
}  // namespace tavix
