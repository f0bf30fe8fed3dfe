#include "tavix/apl/BitmapView.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "tavix/base/Exception.h"
#include "tavix/core/View.h"
#include "tavix/os/File.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/GlContext.h"
#include "tavix/os/Window.h"

namespace tavix {
namespace apl {

namespace {

const std::size_t kFileHeaderSize = 14;
const std::size_t kInfoHeaderSize = 40;

// The window and context that every bitmap renders through; made on first use, kept for the process.
struct Surface {
  tavix::os::HWND hwnd = 0;
  tavix::os::HDC dc = nullptr;
  tavix::os::HGLRC rc = nullptr;
  int limit = 0;  // the largest side the context renders, known once it was current
};

Surface& GetSurface() {
  static Surface* s_surface = nullptr;
  if (!s_surface) {
    Surface surface;
    surface.hwnd = tavix::os::CreateWindow(1, 1, "tavix bitmap view");
    surface.dc = tavix::os::GetDC(surface.hwnd);
    surface.rc = tavix::os::CreateGLContext(surface.dc);
    if (!surface.rc) {
      tavix::os::DestroyWindow(surface.hwnd);
      TAVIX_GENERAL_CHECK(surface.rc);
    }
    s_surface = new Surface(surface);
  }
  return *s_surface;
}

// Makes the surface's context current; restores the previous one (or none) when it ends.
class SurfaceScope {
 public:
  SurfaceScope()
      : m_dc(tavix::os::GetCurrentDC()), m_rc(tavix::os::GetCurrentContext()), m_surface(GetSurface()) {
    const bool success = tavix::os::MakeCurrent(m_surface.dc, m_surface.rc);
    TAVIX_GENERAL_CHECK(success);
    if (m_surface.limit == 0) {
      GLint renderbuffer = 0;
      GLint viewport[2] = {0, 0};
      glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
      glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
      m_surface.limit = std::min({renderbuffer, viewport[0], viewport[1]});
    }
  }
  ~SurfaceScope() {
    if (!tavix::os::MakeCurrent(m_dc, m_rc))
      tavix::os::MakeCurrent(nullptr, nullptr);
  }
  SurfaceScope(const SurfaceScope&) = delete;
  SurfaceScope& operator=(const SurfaceScope&) = delete;

  Surface& surface() { return m_surface; }
  // The surface's window at that size (its framebuffer follows at once, the context being current).
  void Resize(int width, int height) {
    int w = 0, h = 0;
    if (tavix::os::GetClientSize(m_surface.hwnd, w, h) && w == width && h == height)
      return;
    TAVIX_GENERAL_CHECK(tavix::os::ResizeWindow(m_surface.hwnd, width, height));
  }

 private:
  tavix::os::HDC m_dc;
  tavix::os::HGLRC m_rc;
  Surface& m_surface;
};

void Put16(unsigned char* at, std::uint32_t value) {
  at[0] = static_cast<unsigned char>(value & 0xff);
  at[1] = static_cast<unsigned char>((value >> 8) & 0xff);
}

void Put32(unsigned char* at, std::uint32_t value) {
  Put16(at, value & 0xffff);
  Put16(at + 2, value >> 16);
}

}  // namespace

BitmapView::BitmapView(tavix::core::View* view) : m_view(view) {}

BitmapView::~BitmapView() {}

void BitmapView::Create(const tavix::base::Size2<int>& size) {
  TAVIX_PRE_CONDITION(m_view);
  TAVIX_PRE_CONDITION(0 < size.x && 0 < size.y);
  SurfaceScope scope;
  TAVIX_PRE_CONDITION(size.x <= scope.surface().limit && size.y <= scope.surface().limit);
  scope.Resize(size.x, size.y);
  std::unique_ptr<InfoHeader> info(new InfoHeader);
  info->m_width = size.x;
  info->m_height = size.y;
  m_bits.assign(static_cast<std::size_t>(Stride(size.x)) * static_cast<std::size_t>(size.y), 0);
  m_dc = scope.surface().dc;
  m_rc = scope.surface().rc;
  m_width = size.x;
  m_height = size.y;
  m_bit_count = 24;
  m_info = std::move(info);
  m_view->Resize(size);
}

void BitmapView::Render() {
  TAVIX_PRE_CONDITION(m_info);
  SurfaceScope scope;
  // Another bitmap may have resized the shared window and viewport since.
  scope.Resize(m_width, m_height);
  m_view->Resize(tavix::base::Size2<int>(m_width, m_height));
  m_view->Render(m_dc);
  tavix::os::Bitmap bitmap;
  TAVIX_GENERAL_CHECK(tavix::os::ReadBitmap(bitmap));
  TAVIX_GENERAL_CHECK(bitmap.width == m_width && bitmap.height == m_height &&
                      bitmap.bits.size() == m_bits.size());
  m_bits.swap(bitmap.bits);
}

void BitmapView::SaveBitmap(const std::string& path) {
  TAVIX_PRE_CONDITION(m_info);
  const int bitCount = m_info->m_bit_count;
  TAVIX_GENERAL_CHECK(bitCount == 24);
  const std::size_t stride = static_cast<std::size_t>(Stride(m_info->m_width));
  const std::size_t image_size = stride * static_cast<std::size_t>(m_info->m_height);
  TAVIX_GENERAL_CHECK(image_size == m_bits.size());

  unsigned char header[kFileHeaderSize + kInfoHeaderSize] = {};
  header[0] = 'B';
  header[1] = 'M';
  Put32(header + 2, static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + image_size));
  Put32(header + 10, static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize));
  unsigned char* const info = header + kFileHeaderSize;
  Put32(info + 0, m_info->m_size);
  Put32(info + 4, static_cast<std::uint32_t>(m_info->m_width));
  Put32(info + 8, static_cast<std::uint32_t>(m_info->m_height));
  Put16(info + 12, m_info->m_planes);
  Put16(info + 14, m_info->m_bit_count);
  Put32(info + 16, m_info->m_compression);
  Put32(info + 20, m_info->m_size_image);
  Put32(info + 24, static_cast<std::uint32_t>(m_info->m_x_pels_per_meter));
  Put32(info + 28, static_cast<std::uint32_t>(m_info->m_y_pels_per_meter));
  Put32(info + 32, m_info->m_clr_used);
  Put32(info + 36, m_info->m_clr_important);

  tavix::os::File fh;
  if (tavix::os::OpenFile(path, tavix::os::OpenMode::Write, tavix::os::Share::DenyWrite, fh) != 0)
    throw tavix::base::Exception(100, "TAVIX GENERAL ERROR           : [ fh!=((HANDLE)(LONG_PTR)-1) ]",
                                 __FILE__, __LINE__);
  try {
    TAVIX_GENERAL_CHECK(0 == fh.Write(header, sizeof header));
    TAVIX_GENERAL_CHECK(0 == fh.Write(m_bits.data(), m_bits.size()));
    TAVIX_GENERAL_CHECK(0 == fh.Close());
  } catch (...) {
    fh.Close();
    tavix::os::RemoveFile(path);
    throw;
  }
}

}  // namespace apl
}  // namespace tavix
