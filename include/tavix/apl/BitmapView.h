#pragma once

// Renders a core view off screen into a 24-bit bitmap and writes it as a bitmap file. Every bitmap of
// the process renders through one window and one GL context of its own, resized per bitmap; Create
// and Render make that context current and then restore the one that was current before.

#include <memory>
#include <string>
#include <vector>

#include "tavix/base/Geometry2.h"
#include "tavix/os/Types.h"

namespace tavix {
namespace core {
class View;
}

namespace apl {

class BitmapView {
 public:
  // The bitmap's 40-byte info header, field by field (written little-endian).
  struct InfoHeader {
    unsigned int m_size = 40;
    int m_width = 0;
    int m_height = 0;  // positive: rows bottom-up
    unsigned short m_planes = 1;
    unsigned short m_bit_count = 24;
    unsigned int m_compression = 0;  // uncompressed
    unsigned int m_size_image = 0;
    int m_x_pels_per_meter = 0;
    int m_y_pels_per_meter = 0;
    unsigned int m_clr_used = 0;
    unsigned int m_clr_important = 0;
  };

  // view: rendered by Render; not owned.
  explicit BitmapView(tavix::core::View* view);
  virtual ~BitmapView();
  BitmapView(const BitmapView&) = delete;
  BitmapView& operator=(const BitmapView&) = delete;

  // Makes a bitmap of that size (all pixels 0) and sizes the view to it. Pre-condition: each side at
  // least 1 and at most the GL limit.
  virtual void Create(const tavix::base::Size2<int>& size);
  // Renders the view into the bitmap. Pre-condition: created.
  virtual void Render();
  // Writes the bitmap file, replacing a file at path. Pre-condition: created.
  void SaveBitmap(const std::string& path);

  // The pixel rows as rendered: bottom row first, blue, green, red, each row padded to 4 bytes.
  const std::vector<unsigned char>& GetBits() const { return m_bits; }
  // Bytes of a row for a width: 3 a pixel, raised to a multiple of 4.
  static int Stride(int width) { return (width * 3 + 3) / 4 * 4; }

 private:
  tavix::os::HDC m_dc = nullptr;    // the shared bitmap window's device context
  tavix::os::HGLRC m_rc = nullptr;  // the shared bitmap context
  tavix::core::View* m_view;
  int m_width = 0;
  int m_height = 0;
  int m_bit_count = 24;
  std::vector<unsigned char> m_bits;
  std::unique_ptr<InfoHeader> m_info;
};

}  // namespace apl
}  // namespace tavix
