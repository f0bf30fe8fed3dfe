#pragma once

#include "tavix/os/Types.h"
#include "tavix/os/Window.h"

namespace tavix {
namespace os {

// A window's device context: only the handle of its window, checked against the registry on every use.
struct DeviceContext {
  HWND hwnd;
};

namespace detail {

// The window and client size of a live device context; false when dc is null or its window is gone.
bool GetDCWindow(HDC dc, HWND& hwnd, int& width, int& height);

// Replaces the window's front image; false when the window is gone.
bool SetFrontImage(HWND hwnd, Image&& image);

// Called by ResizeWindow after the size changed (outside the registry lock): resizes the framebuffer
// of a context current in the calling thread that renders into hwnd.
void OnWindowResized(HWND hwnd);

}  // namespace detail
}  // namespace os
}  // namespace tavix
