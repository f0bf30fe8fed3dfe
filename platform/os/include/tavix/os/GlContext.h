#pragma once

#include <cstddef>
#include <vector>

#include "tavix/os/Types.h"

namespace tavix {
namespace os {

// OpenGL rendering contexts. Each is a compatibility-profile desktop GL context on the software
// renderer, drawing into a framebuffer object of its window's client size with 8/8/8/8 colour bits
// and a depth buffer (a side of 0 is rendered as 1). No display server is involved.

// A new context for the device context's window, sharing display lists and textures with share when
// that is given. Null when dc is not live or no context can be made.
HGLRC CreateGLContext(HDC dc, HGLRC share = nullptr);
// False for a context that is not live or is current in another thread; releases it first when it is
// current in the calling thread.
bool DeleteGLContext(HGLRC rc);

// Makes rc current in the calling thread, rendering into dc's window. MakeCurrent(anything, nullptr)
// releases the current context and succeeds. False, with the previous state kept, when dc or rc is
// not live, rc is current in another thread, or the framebuffer cannot be made.
bool MakeCurrent(HDC dc, HGLRC rc);
HGLRC GetCurrentContext();
// The device context that the current context renders into, null when there is none.
HDC GetCurrentDC();

// Finishes drawing and copies the current context's framebuffer into the front image of dc's window.
// False when the calling thread has no current context rendering into that window.
bool SwapBuffers(HDC dc);

// An off-screen 24-bit picture: rows bottom-up, pixels blue, green, red, each row padded to a multiple
// of 4 bytes (stride).
struct Bitmap {
  int width = 0;
  int height = 0;
  int stride = 0;
  std::vector<unsigned char> bits;
};

// The current context's whole framebuffer as a bitmap (glReadPixels with GL_BGR). False when there is
// no current context.
bool ReadBitmap(Bitmap& out);

// What this layer holds for OpenGL, so that tests can check that nothing is left behind: the contexts
// not yet deleted, and the framebuffers made for them and not yet deleted (a context's framebuffer is
// made when it is first made current and deleted with the context).
std::size_t GetLiveGLContextCount();
std::size_t GetLiveFramebufferCount();

}  // namespace os
}  // namespace tavix
