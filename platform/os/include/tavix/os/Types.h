#pragma once

// Handles that the editor passes around in place of the platform's.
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
