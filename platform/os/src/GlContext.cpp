#include "tavix/os/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

#include "GlDisplay.h"
#include "WindowRegistry.h"
#include "tavix/os/GlApi.h"

namespace tavix {
namespace os {

struct GLContext {
  EGLContext egl = EGL_NO_CONTEXT;
  HWND hwnd = 0;     // the window rendered into
  HDC dc = nullptr;  // its device context
  GLuint fbo = 0;
  GLuint color = 0;
  GLuint depth = 0;
  int fbo_width = 0;  // allocated size, each side at least 1
  int fbo_height = 0;
  bool current = false;
  std::thread::id owner;
};

namespace {

struct Contexts {
  std::mutex mutex;
  std::set<GLContext*> live;
  std::size_t framebuffers = 0;  // made and not yet deleted
};

Contexts& GetContexts() {
  static Contexts* s_contexts = new Contexts;  // never destroyed: contexts may outlive static teardown
  return *s_contexts;
}

thread_local GLContext* t_current = nullptr;

bool IsLive(Contexts& c, GLContext* rc) {
  return rc && c.live.count(rc) != 0;
}

// (Re)allocates rc's framebuffer for a window of width x height; binds it when it is new. rc must be
// current.
bool PrepareFramebuffer(GLContext* rc, int width, int height) {
  const int fw = std::max(1, width);
  const int fh = std::max(1, height);
  const bool first = rc->fbo == 0;
  if (first) {
    ++GetContexts().framebuffers;
    glGenFramebuffers(1, &rc->fbo);
    glGenRenderbuffers(1, &rc->color);
    glGenRenderbuffers(1, &rc->depth);
  }
  if (first || fw != rc->fbo_width || fh != rc->fbo_height) {
    GLint previous = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &previous);
    glBindRenderbuffer(GL_RENDERBUFFER, rc->color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, fw, fh);
    glBindRenderbuffer(GL_RENDERBUFFER, rc->depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, fw, fh);
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(previous));
    rc->fbo_width = fw;
    rc->fbo_height = fh;
  }
  if (first) {
    glBindFramebuffer(GL_FRAMEBUFFER, rc->fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rc->color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rc->depth);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // As a window's first make-current does, the viewport starts as the whole window.
    glViewport(0, 0, fw, fh);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  return true;
}

void DeleteFramebuffer(GLContext* rc) {
  if (rc->fbo) {
    glDeleteFramebuffers(1, &rc->fbo);
    --GetContexts().framebuffers;
  }
  if (rc->color)
    glDeleteRenderbuffers(1, &rc->color);
  if (rc->depth)
    glDeleteRenderbuffers(1, &rc->depth);
  rc->fbo = rc->color = rc->depth = 0;
}

bool MakeEglCurrent(GLContext* rc) {
  const EGLDisplay display = detail::GetGLDisplay();
  eglBindAPI(EGL_OPENGL_API);
  return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, rc ? rc->egl : EGL_NO_CONTEXT) == EGL_TRUE;
}

void ReleaseCurrent() {
  if (!t_current)
    return;
  MakeEglCurrent(nullptr);
  t_current->current = false;
  t_current->owner = std::thread::id();
  t_current = nullptr;
}

// Pixel-pack state that reading the framebuffer changes, restored when the read is done.
class PackStateScope {
 public:
  explicit PackStateScope(GLuint fbo) {
    glGetIntegerv(GL_PACK_ALIGNMENT, &m_alignment);
    glGetIntegerv(GL_PACK_ROW_LENGTH, &m_row_length);
    glGetIntegerv(GL_PACK_SKIP_ROWS, &m_skip_rows);
    glGetIntegerv(GL_PACK_SKIP_PIXELS, &m_skip_pixels);
    glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &m_pack_buffer);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &m_read_fbo);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glGetIntegerv(GL_READ_BUFFER, &m_read_buffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  }
  ~PackStateScope() {
    glBindBuffer(GL_PIXEL_PACK_BUFFER, static_cast<GLuint>(m_pack_buffer));
    glPixelStorei(GL_PACK_SKIP_PIXELS, m_skip_pixels);
    glPixelStorei(GL_PACK_SKIP_ROWS, m_skip_rows);
    glPixelStorei(GL_PACK_ROW_LENGTH, m_row_length);
    glPixelStorei(GL_PACK_ALIGNMENT, m_alignment);
    glReadBuffer(static_cast<GLenum>(m_read_buffer));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(m_read_fbo));
  }
  PackStateScope(const PackStateScope&) = delete;
  PackStateScope& operator=(const PackStateScope&) = delete;

 private:
  GLint m_alignment = 4, m_row_length = 0, m_skip_rows = 0, m_skip_pixels = 0;
  GLint m_pack_buffer = 0, m_read_fbo = 0, m_read_buffer = 0;
};

}  // namespace

HGLRC CreateGLContext(HDC dc, HGLRC share) {
  HWND hwnd = 0;
  int width = 0, height = 0;
  if (!detail::GetDCWindow(dc, hwnd, width, height))
    return nullptr;
  const EGLDisplay display = detail::GetGLDisplay();
  if (display == EGL_NO_DISPLAY)
    return nullptr;
  Contexts& c = GetContexts();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (share && !IsLive(c, share))
    return nullptr;
  eglBindAPI(EGL_OPENGL_API);
  const EGLint attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                               EGL_NONE};
  const EGLContext egl =
      eglCreateContext(display, EGL_NO_CONFIG_KHR, share ? share->egl : EGL_NO_CONTEXT, attributes);
  if (egl == EGL_NO_CONTEXT)
    return nullptr;
  GLContext* rc = new GLContext;
  rc->egl = egl;
  rc->hwnd = hwnd;
  rc->dc = dc;
  c.live.insert(rc);
  return rc;
}

bool DeleteGLContext(HGLRC rc) {
  Contexts& c = GetContexts();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (!IsLive(c, rc))
    return false;
  if (rc->current && rc->owner != std::this_thread::get_id())
    return false;
  if (rc == t_current)
    ReleaseCurrent();
  // The framebuffer's objects may belong to a share group that outlives this context: delete them with
  // the context current, then return to the thread's previous context.
  if (rc->fbo && MakeEglCurrent(rc)) {
    DeleteFramebuffer(rc);
    MakeEglCurrent(t_current);
  }
  eglDestroyContext(detail::GetGLDisplay(), rc->egl);
  c.live.erase(rc);
  delete rc;
  return true;
}

bool MakeCurrent(HDC dc, HGLRC rc) {
  Contexts& c = GetContexts();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (!rc) {
    ReleaseCurrent();
    return true;
  }
  HWND hwnd = 0;
  int width = 0, height = 0;
  if (!IsLive(c, rc) || !detail::GetDCWindow(dc, hwnd, width, height))
    return false;
  if (rc->current && rc->owner != std::this_thread::get_id())
    return false;
  GLContext* const previous = t_current;
  if (!MakeEglCurrent(rc)) {
    MakeEglCurrent(previous);
    return false;
  }
  if (!PrepareFramebuffer(rc, width, height)) {
    MakeEglCurrent(previous);
    return false;
  }
  if (previous && previous != rc) {
    previous->current = false;
    previous->owner = std::thread::id();
  }
  rc->hwnd = hwnd;
  rc->dc = dc;
  rc->current = true;
  rc->owner = std::this_thread::get_id();
  t_current = rc;
  return true;
}

std::size_t GetLiveGLContextCount() {
  Contexts& c = GetContexts();
  std::lock_guard<std::mutex> lock(c.mutex);
  return c.live.size();
}

std::size_t GetLiveFramebufferCount() {
  Contexts& c = GetContexts();
  std::lock_guard<std::mutex> lock(c.mutex);
  return c.framebuffers;
}

HGLRC GetCurrentContext() {
  return t_current;
}

HDC GetCurrentDC() {
  return t_current ? t_current->dc : nullptr;
}

bool SwapBuffers(HDC dc) {
  GLContext* const rc = t_current;
  HWND hwnd = 0;
  int width = 0, height = 0;
  if (!rc || !detail::GetDCWindow(dc, hwnd, width, height) || rc->hwnd != hwnd)
    return false;
  Image image;
  if (width > 0 && height > 0) {
    image.width = rc->fbo_width;
    image.height = rc->fbo_height;
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<unsigned char> bottom_up(row * static_cast<std::size_t>(image.height));
    {
      PackStateScope scope(rc->fbo);
      glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
    }
    image.pixels.resize(bottom_up.size());
    for (int y = 0; y < image.height; ++y)
      std::memcpy(&image.pixels[row * static_cast<std::size_t>(y)],
                  &bottom_up[row * static_cast<std::size_t>(image.height - 1 - y)], row);
  }
  return detail::SetFrontImage(hwnd, std::move(image));
}

bool ReadBitmap(Bitmap& out) {
  GLContext* const rc = t_current;
  if (!rc)
    return false;
  Bitmap bitmap;
  bitmap.width = rc->fbo_width;
  bitmap.height = rc->fbo_height;
  bitmap.stride = (bitmap.width * 3 + 3) / 4 * 4;
  bitmap.bits.resize(static_cast<std::size_t>(bitmap.stride) * static_cast<std::size_t>(bitmap.height));
  {
    PackStateScope scope(rc->fbo);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_BGR, GL_UNSIGNED_BYTE, bitmap.bits.data());
  }
  out = std::move(bitmap);
  return true;
}

namespace detail {

void OnWindowResized(HWND hwnd) {
  Contexts& c = GetContexts();
  std::lock_guard<std::mutex> lock(c.mutex);
  GLContext* const rc = t_current;
  if (!rc || rc->hwnd != hwnd)
    return;
  int width = 0, height = 0;
  if (GetClientSize(hwnd, width, height))
    PrepareFramebuffer(rc, width, height);
}

}  // namespace detail
}  // namespace os
}  // namespace tavix
