#pragma once

#include <EGL/egl.h>

namespace tavix {
namespace os {
namespace detail {

// The process's one EGL display on the software renderer, initialised on the first call with the
// OpenGL API bound; EGL_NO_DISPLAY when none can be had. Never terminated.
EGLDisplay GetGLDisplay();

}  // namespace detail
}  // namespace os
}  // namespace tavix
