#include "GlDisplay.h"

#include <EGL/eglext.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace tavix {
namespace os {
namespace detail {
namespace {

// The EGL device of the software renderer, through the device platform.
EGLDisplay OpenSoftwareDevice() {
  const auto query_devices =
      reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
  const auto query_device_string =
      reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(eglGetProcAddress("eglQueryDeviceStringEXT"));
  const auto get_platform_display =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!query_devices || !query_device_string || !get_platform_display)
    return EGL_NO_DISPLAY;
  EGLint count = 0;
  if (!query_devices(0, nullptr, &count) || count <= 0)
    return EGL_NO_DISPLAY;
  std::vector<EGLDeviceEXT> devices(static_cast<std::size_t>(count));
  if (!query_devices(count, devices.data(), &count))
    return EGL_NO_DISPLAY;
  for (EGLint i = 0; i < count; ++i) {
    const char* extensions = query_device_string(devices[i], EGL_EXTENSIONS);
    if (extensions && std::strstr(extensions, "EGL_MESA_device_software"))
      return get_platform_display(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr);
  }
  return EGL_NO_DISPLAY;
}

EGLDisplay OpenSurfaceless() {
  const auto get_platform_display =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!get_platform_display)
    return EGL_NO_DISPLAY;
  return get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

bool Initialize(EGLDisplay display) {
  EGLint major = 0, minor = 0;
  return display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor);
}

// Mesa's driver modules, once unloaded at exit, would leave their allocations to LeakSanitizer as
// leaks from an unknown module. Opening each loaded one again with RTLD_NODELETE keeps it mapped for
// the whole process, so what it still holds stays reachable.
bool IsDriverModule(const std::string& path) {
  return path.find("_dri.so") != std::string::npos || path.find("libEGL_mesa") != std::string::npos ||
         path.find("libgallium") != std::string::npos || path.find("libglapi") != std::string::npos;
}

void PinDriverModules() {
  std::vector<std::string> paths;
  dl_iterate_phdr(
      [](struct dl_phdr_info* info, size_t, void* data) {
        if (info->dlpi_name && IsDriverModule(info->dlpi_name))
          static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name);
        return 0;
      },
      &paths);
  for (const std::string& path : paths)
    dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

EGLDisplay GetGLDisplay() {
  static EGLDisplay s_display = EGL_NO_DISPLAY;
  static std::once_flag s_once;
  std::call_once(s_once, [] {
    EGLDisplay display = OpenSoftwareDevice();
    if (!Initialize(display)) {
      display = OpenSurfaceless();
      if (!Initialize(display))
        return;
    }
    if (!eglBindAPI(EGL_OPENGL_API))
      return;
    PinDriverModules();
    s_display = display;
  });
  return s_display;
}

}  // namespace detail
}  // namespace os
}  // namespace tavix
