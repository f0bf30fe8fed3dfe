#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "core/ViewFixture.h"
#include "tavix/zere/Shapes.h"

namespace tavix {
namespace test {

// A point of captured geometry in canvas pixels: x to the right, y down from the top of the window.
struct Vertex2 {
  double x, y;
};

// One primitive that GL reported in feedback mode.
struct Primitive {
  GLenum token;  // GL_POLYGON_TOKEN, GL_POINT_TOKEN, GL_LINE_TOKEN (resets too), GL_BITMAP_TOKEN, ...
  std::vector<Vertex2> points;
};

// A 200 x 100 window with a view of it (see ViewTestBase) and a canvas at origin (0, 0), scale 1, in
// the view's scene list.
class CanvasTest : public ViewTestBase {
 protected:
  CanvasTest() : m_canvas(tavix::glps::Canvas::New(tavix::base::Point2<int>(0, 0))) { Add(m_canvas); }

  tavix::glps::Panel& Root() { return m_canvas->GetPanel(); }

  // Renders the view into its framebuffer (white background).
  void Render() {
    m_view->SetClearColor(1, 1, 1);
    m_view->Render(m_window.dc());
  }

  // The primitives that drawing the canvas (or draw, when given) sends to GL, in window pixels, y
  // counted from the top.
  std::vector<Primitive> Capture(const std::function<void()>& draw = nullptr) {
    std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    tavix::core::Scene::Context context{m_view.get(), m_window.dc()};
    if (draw)
      draw();
    else
      m_canvas->Draw(context);
    const GLint count = glRenderMode(GL_RENDER);
    EXPECT_GE(count, 0) << "feedback buffer overflow";
    std::vector<Primitive> out;
    const int height = m_view->GetViewportSize().height();
    auto point = [&](GLint& i) {
      Vertex2 v{buffer[i], height - buffer[i + 1]};
      i += 2;
      return v;
    };
    for (GLint i = 0; i < count;) {
      Primitive p{static_cast<GLenum>(buffer[i++]), {}};
      int points = 0;
      switch (p.token) {
        case GL_POLYGON_TOKEN:
          points = static_cast<int>(buffer[i++]);
          break;
        case GL_LINE_TOKEN:
        case GL_LINE_RESET_TOKEN:
          p.token = GL_LINE_TOKEN;
          points = 2;
          break;
        case GL_PASS_THROUGH_TOKEN:
          ++i;
          break;
        default:  // point, bitmap, pixel tokens: one vertex
          points = 1;
          break;
      }
      for (int k = 0; k < points; ++k)
        p.points.push_back(point(i));
      out.push_back(p);
    }
    return out;
  }

  boost::shared_ptr<tavix::glps::Canvas> m_canvas;
};

// The polygons among the primitives. GL reports each polygon as a fan of triangles (v[i], v[i + 1],
// v[0]); consecutive triangles of one fan are joined back into the polygon v[0], v[1], ...
inline std::vector<std::vector<Vertex2> > Polygons(const std::vector<Primitive>& primitives) {
  auto same = [](const Vertex2& a, const Vertex2& b) { return a.x == b.x && a.y == b.y; };
  std::vector<std::vector<Vertex2> > out;
  const Primitive* previous = nullptr;
  for (const Primitive& p : primitives) {
    if (p.token != GL_POLYGON_TOKEN || p.points.size() != 3) {
      if (p.token == GL_POLYGON_TOKEN)
        out.push_back(p.points);
      previous = nullptr;
      continue;
    }
    if (previous && same(previous->points[2], p.points[2]) && same(previous->points[1], p.points[0])) {
      out.back().push_back(p.points[1]);
    } else {
      out.push_back({p.points[2], p.points[0], p.points[1]});
    }
    previous = &p;
  }
  return out;
}

inline std::vector<Primitive> OfToken(const std::vector<Primitive>& primitives, GLenum token) {
  std::vector<Primitive> out;
  for (const Primitive& p : primitives)
    if (p.token == token)
      out.push_back(p);
  return out;
}

inline bool Near(const Vertex2& a, double x, double y, double tolerance = 1e-3) {
  return std::fabs(a.x - x) <= tolerance && std::fabs(a.y - y) <= tolerance;
}

// Whether polygon has the expected vertices in this cyclic order (GL may report a polygon starting at
// another of its vertices).
inline bool SamePolygon(const std::vector<Vertex2>& polygon, const std::vector<Vertex2>& expected,
                        double tolerance = 1e-3) {
  const std::size_t n = expected.size();
  if (polygon.size() != n)
    return false;
  for (std::size_t shift = 0; shift < n; ++shift) {
    bool all = true;
    for (std::size_t i = 0; i < n && all; ++i)
      all = Near(polygon[(i + shift) % n], expected[i].x, expected[i].y, tolerance);
    if (all)
      return true;
  }
  return false;
}

inline std::ostream& operator<<(std::ostream& out, const Vertex2& v) {
  return out << "(" << v.x << ", " << v.y << ")";
}

}  // namespace test
}  // namespace tavix
