#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "hst/Types.h"

namespace hst {

// A font by family name and size in points.
struct Font {
  Font() = default;
  Font(const std::string& name, float size) : Name(name), Size(size) {}
  std::string Name;
  float Size = 9.0f;
};

// A text that DrawString put on a bitmap (text is recorded, not rasterised).
struct DrawnText {
  std::string Text;
  hst::Font Font;
  hst::Color Color;
  float X = 0;
  float Y = 0;
};

// A small ARGB raster, rows top-down; a new bitmap is transparent black.
class Bitmap {
 public:
  // Sides must be 1 to 4096 (anything else throws hst::Exception).
  static boost::shared_ptr<Bitmap> New(int width, int height);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  hst::Size GetSize() const { return hst::Size(m_width, m_height); }
  // A point outside the bitmap throws hst::Exception.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);
  const std::vector<DrawnText>& Texts() const { return m_texts; }
  void AddText(const DrawnText& t) { m_texts.push_back(t); }
  boost::shared_ptr<Bitmap> Clone() const;

 private:
  Bitmap(int width, int height);
  int m_width;
  int m_height;
  std::vector<std::uint32_t> m_pixels;
  std::vector<DrawnText> m_texts;
};

struct Pen {
  explicit Pen(const hst::Color& c) : Color(c) {}
  hst::Color Color;
};

struct SolidBrush {
  explicit SolidBrush(const hst::Color& c) : Color(c) {}
  hst::Color Color;
};

// Drawing on a bitmap without anti-aliasing, by the runtime's pixel rules: pixel (i, j) is sampled at
// the point (i, j). A fill covers the sample points inside the shape, a rectangle's fill x to x + w - 1
// and y to y + h - 1; an outline is drawn with a one-pixel pen centred on the shape's edge, so the
// outline of (x, y, w, h) spans x to x + w and y to y + h. Colours are written as they are (no
// blending). Pixels outside the bitmap are clipped.
class Graphics {
 public:
  static boost::shared_ptr<Graphics> FromImage(const boost::shared_ptr<Bitmap>& bitmap);

  void Clear(const Color& c);
  void FillRectangle(const SolidBrush& brush, int x, int y, int width, int height);
  void DrawRectangle(const Pen& pen, int x, int y, int width, int height);
  void FillEllipse(const SolidBrush& brush, int x, int y, int width, int height);
  void DrawEllipse(const Pen& pen, int x, int y, int width, int height);
  void FillPolygon(const SolidBrush& brush, const std::vector<Point>& points);
  void DrawPolygon(const Pen& pen, const std::vector<Point>& points);
  void DrawLine(const Pen& pen, int x0, int y0, int x1, int y1);
  // Records the text on the bitmap.
  void DrawString(const std::string& text, const Font& font, const SolidBrush& brush, float x, float y);
  // Copies the image's pixels with their top-left corner at (x, y).
  void DrawImage(const Bitmap& image, int x, int y);

 private:
  explicit Graphics(const boost::shared_ptr<Bitmap>& bitmap);
  void Plot(int x, int y, const Color& c);
  boost::shared_ptr<Bitmap> m_bitmap;
};

}  // namespace hst
