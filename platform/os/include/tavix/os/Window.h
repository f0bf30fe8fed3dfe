#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tavix/os/Types.h"

namespace tavix {
namespace os {

// The picture a window shows: what the last SwapBuffers copied out of its framebuffer.
// 8-bit RGBA, rows top-down, width * 4 bytes a row without padding.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
};

// Windows live in a process-wide registry and are known by small integer handles that are never
// reused within a process; 0 is no window. Every function accepts any handle and fails on a stale one.

// A new window with the given client size (each side >= 0) and title; 0 when a side is negative.
HWND CreateWindow(int width, int height, const std::string& title);
// False when the handle names no window. The window's device context dies with it.
bool DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);

// Changes the client size (each side >= 0). A GL context rendering into the window that is current in
// the calling thread gets its framebuffer resized at once, any other one when it is next made current.
bool ResizeWindow(HWND hwnd, int width, int height);
bool GetClientSize(HWND hwnd, int& width, int& height);

// The title; empty for no window.
std::string GetWindowText(HWND hwnd);
bool SetWindowText(HWND hwnd, const std::string& title);
// The first window (lowest handle) with exactly this title, 0 when there is none.
HWND FindWindow(const std::string& title);

// The window's one device context (the same pointer on every call); null for no window.
HDC GetDC(HWND hwnd);
// The window of a live device context, 0 for null or a context whose window is gone.
HWND WindowFromDC(HDC dc);

// A copy of the window's front image. A new window's image is its client size, all bytes 0.
bool GetFrontImage(HWND hwnd, Image& out);

// The windows not yet destroyed (tests check that nothing is left behind).
std::size_t GetLiveWindowCount();

}  // namespace os
}  // namespace tavix
