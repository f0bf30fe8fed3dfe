#pragma once

// Handles that the editor passes around where Win32 has its window, device-context and GL-context handles.
namespace tavix {
namespace os {

// A window: a small integer handle into the process-wide window registry (0 = none).
using HWND = int;

// A window's device context and an OpenGL rendering context.
struct DeviceContext;
using HDC = DeviceContext*;
struct GLContext;
using HGLRC = GLContext*;

}  // namespace os
}  // namespace tavix
