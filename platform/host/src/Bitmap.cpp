#include "hst/Bitmap.h"

#include "hst/Exception.h"

namespace hst {

boost::shared_ptr<Bitmap> Bitmap::New(int width, int height) {
  if (width < 1 || height < 1 || width > 4096 || height > 4096)
    throw Exception("Argument: a bitmap's sides must be 1 to 4096 pixels.");
  return boost::shared_ptr<Bitmap>(new Bitmap(width, height));
}

Bitmap::Bitmap(int width, int height)
    : m_width(width),
      m_height(height),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u) {}

Color Bitmap::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height)
    throw Exception("ArgumentOutOfRange: the point lies outside the bitmap.");
  return Color::FromArgb(m_pixels[static_cast<std::size_t>(y) * m_width + x]);
}

void Bitmap::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height)
    throw Exception("ArgumentOutOfRange: the point lies outside the bitmap.");
  m_pixels[static_cast<std::size_t>(y) * m_width + x] = c.ToArgb();
}

boost::shared_ptr<Bitmap> Bitmap::Clone() const {
  return boost::shared_ptr<Bitmap>(new Bitmap(*this));
}

}  // namespace hst
