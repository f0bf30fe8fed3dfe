#pragma once

#include <cstdint>

namespace tavix {
namespace os {

// Window message parameters.
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;

// Message codes.
constexpr unsigned int WM_CREATE = 0x0001;
constexpr unsigned int WM_DESTROY = 0x0002;
constexpr unsigned int WM_SIZE = 0x0005;
constexpr unsigned int WM_SETFOCUS = 0x0007;
constexpr unsigned int WM_KILLFOCUS = 0x0008;
constexpr unsigned int WM_PAINT = 0x000F;
constexpr unsigned int WM_CLOSE = 0x0010;
constexpr unsigned int WM_COPYDATA = 0x004A;
constexpr unsigned int WM_KEYDOWN = 0x0100;
constexpr unsigned int WM_KEYUP = 0x0101;
constexpr unsigned int WM_CHAR = 0x0102;
constexpr unsigned int WM_MOUSEMOVE = 0x0200;
constexpr unsigned int WM_LBUTTONDOWN = 0x0201;
constexpr unsigned int WM_LBUTTONUP = 0x0202;
constexpr unsigned int WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned int WM_RBUTTONDOWN = 0x0204;
constexpr unsigned int WM_RBUTTONUP = 0x0205;
constexpr unsigned int WM_RBUTTONDBLCLK = 0x0206;
constexpr unsigned int WM_MBUTTONDOWN = 0x0207;
constexpr unsigned int WM_MBUTTONUP = 0x0208;
constexpr unsigned int WM_MBUTTONDBLCLK = 0x0209;
constexpr unsigned int WM_MOUSEWHEEL = 0x020A;
constexpr unsigned int WM_USER = 0x0400;

// Kinds of WM_SIZE (its wParam).
constexpr unsigned int SIZE_RESTORED = 0;
constexpr unsigned int SIZE_MINIMIZED = 1;
constexpr unsigned int SIZE_MAXIMIZED = 2;

// Key and button flags in the wParam of mouse messages.
constexpr unsigned int MK_LBUTTON = 0x0001;
constexpr unsigned int MK_RBUTTON = 0x0002;
constexpr unsigned int MK_SHIFT = 0x0004;
constexpr unsigned int MK_CONTROL = 0x0008;
constexpr unsigned int MK_MBUTTON = 0x0010;

// One notch of the mouse wheel.
constexpr int WHEEL_DELTA = 120;

// Two 16-bit values packed as a message parameter: low word first.
constexpr LPARAM MakeLParam(int low, int high) {
  return static_cast<LPARAM>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) |
                             static_cast<std::uint32_t>(low & 0xFFFF));
}
constexpr WPARAM MakeWParam(int low, int high) {
  return static_cast<WPARAM>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) |
                             static_cast<std::uint32_t>(low & 0xFFFF));
}
// The signed coordinates of a mouse message's lParam (client pixels, y downward).
constexpr int GetXLParam(LPARAM lp) {
  return static_cast<std::int16_t>(static_cast<std::uint32_t>(lp) & 0xFFFF);
}
constexpr int GetYLParam(LPARAM lp) {
  return static_cast<std::int16_t>((static_cast<std::uint32_t>(lp) >> 16) & 0xFFFF);
}
// The unsigned halves of a parameter (the width and height of WM_SIZE).
constexpr unsigned int LowWord(std::uintptr_t v) {
  return static_cast<unsigned int>(v & 0xFFFF);
}
constexpr unsigned int HighWord(std::uintptr_t v) {
  return static_cast<unsigned int>((v >> 16) & 0xFFFF);
}
// The signed wheel distance of WM_MOUSEWHEEL (a multiple of WHEEL_DELTA) and its key flags.
constexpr int GetWheelDeltaWParam(WPARAM wp) {
  return static_cast<std::int16_t>((wp >> 16) & 0xFFFF);
}
constexpr unsigned int GetKeyStateWParam(WPARAM wp) {
  return static_cast<unsigned int>(wp & 0xFFFF);
}

}  // namespace os
}  // namespace tavix
