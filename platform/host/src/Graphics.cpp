#include "hst/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "hst/Exception.h"

namespace hst {

boost::shared_ptr<Graphics> Graphics::FromImage(const boost::shared_ptr<Bitmap>& bitmap) {
  if (!bitmap)
    throw Exception("ArgumentNull: image");
  return boost::shared_ptr<Graphics>(new Graphics(bitmap));
}

Graphics::Graphics(const boost::shared_ptr<Bitmap>& bitmap) : m_bitmap(bitmap) {}

void Graphics::Plot(int x, int y, const Color& c) {
  if (x >= 0 && y >= 0 && x < m_bitmap->Width() && y < m_bitmap->Height())
    m_bitmap->SetPixel(x, y, c);
}

void Graphics::Clear(const Color& c) {
  for (int y = 0; y < m_bitmap->Height(); ++y)
    for (int x = 0; x < m_bitmap->Width(); ++x)
      m_bitmap->SetPixel(x, y, c);
}

void Graphics::FillRectangle(const SolidBrush& brush, int x, int y, int width, int height) {
  for (int j = y; j < y + height; ++j)
    for (int i = x; i < x + width; ++i)
      Plot(i, j, brush.Color);
}

void Graphics::DrawRectangle(const Pen& pen, int x, int y, int width, int height) {
  if (width < 0 || height < 0)
    return;
  for (int i = x; i <= x + width; ++i) {
    Plot(i, y, pen.Color);
    Plot(i, y + height, pen.Color);
  }
  for (int j = y; j <= y + height; ++j) {
    Plot(x, j, pen.Color);
    Plot(x + width, j, pen.Color);
  }
}

namespace {

// The implicit function of the ellipse inscribed in (x, y, w, h): < 0 inside, 0 on it.
struct Ellipse {
  double cx, cy, rx, ry;
  Ellipse(int x, int y, int w, int h) : cx(x + w / 2.0), cy(y + h / 2.0), rx(w / 2.0), ry(h / 2.0) {}
  double F(double px, double py) const {
    const double dx = (px - cx) / rx;
    const double dy = (py - cy) / ry;
    return dx * dx + dy * dy - 1.0;
  }
  // First-order distance of a point from the curve.
  double Distance(double px, double py) const {
    const double gx = 2.0 * (px - cx) / (rx * rx);
    const double gy = 2.0 * (py - cy) / (ry * ry);
    const double g = std::sqrt(gx * gx + gy * gy);
    return g > 0 ? std::fabs(F(px, py)) / g : std::max(rx, ry);
  }
};

}  // namespace

void Graphics::FillEllipse(const SolidBrush& brush, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0)
    return;
  const Ellipse e(x, y, width, height);
  for (int j = y; j <= y + height; ++j)
    for (int i = x; i <= x + width; ++i)
      if (e.F(i, j) < 0)
        Plot(i, j, brush.Color);
}

void Graphics::DrawEllipse(const Pen& pen, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0)
    return;
  const Ellipse e(x, y, width, height);
  for (int j = y; j <= y + height; ++j)
    for (int i = x; i <= x + width; ++i)
      if (e.Distance(i, j) <= 0.5)
        Plot(i, j, pen.Color);
}

void Graphics::DrawLine(const Pen& pen, int x0, int y0, int x1, int y1) {
  // Bresenham: both end points are drawn.
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Plot(x0, y0, pen.Color);
    if (x0 == x1 && y0 == y1)
      break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Graphics::FillPolygon(const SolidBrush& brush, const std::vector<Point>& points) {
  if (points.size() < 3)
    return;
  int top = points[0].Y, bottom = points[0].Y;
  for (const Point& p : points) {
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  // Scan lines through the sample points; each edge is half-open in y, and a span covers the points
  // from its left crossing (inclusive) to its right crossing (exclusive), even-odd rule.
  for (int j = top; j <= bottom; ++j) {
    std::vector<double> xs;
    for (std::size_t k = 0; k < points.size(); ++k) {
      const Point& a = points[k];
      const Point& b = points[(k + 1) % points.size()];
      if (a.Y == b.Y)
        continue;
      const int ylo = std::min(a.Y, b.Y);
      const int yhi = std::max(a.Y, b.Y);
      if (j < ylo || j >= yhi)
        continue;
      xs.push_back(a.X + static_cast<double>(j - a.Y) * (b.X - a.X) / (b.Y - a.Y));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      const int from = static_cast<int>(std::ceil(xs[k]));
      for (int i = from; i < xs[k + 1]; ++i)
        Plot(i, j, brush.Color);
    }
  }
}

void Graphics::DrawPolygon(const Pen& pen, const std::vector<Point>& points) {
  for (std::size_t k = 0; k < points.size(); ++k) {
    const Point& a = points[k];
    const Point& b = points[(k + 1) % points.size()];
    DrawLine(pen, a.X, a.Y, b.X, b.Y);
  }
}

void Graphics::DrawString(const std::string& text, const Font& font, const SolidBrush& brush, float x,
                          float y) {
  DrawnText t;
  t.Text = text;
  t.Font = font;
  t.Color = brush.Color;
  t.X = x;
  t.Y = y;
  m_bitmap->AddText(t);
}

void Graphics::DrawImage(const Bitmap& image, int x, int y) {
  for (int j = 0; j < image.Height(); ++j)
    for (int i = 0; i < image.Width(); ++i)
      Plot(x + i, y + j, image.GetPixel(i, j));
  for (DrawnText t : image.Texts()) {
    t.X += static_cast<float>(x);
    t.Y += static_cast<float>(y);
    m_bitmap->AddText(t);
  }
}

}  // namespace hst
