#pragma once

#include <cstdint>

namespace hst {

struct Point {
  int X = 0;
  int Y = 0;
  Point() = default;
  Point(int x, int y) : X(x), Y(y) {}
  bool operator==(const Point& o) const { return X == o.X && Y == o.Y; }
  bool operator!=(const Point& o) const { return !(*this == o); }
};

struct Size {
  int Width = 0;
  int Height = 0;
  Size() = default;
  Size(int w, int h) : Width(w), Height(h) {}
  bool operator==(const Size& o) const { return Width == o.Width && Height == o.Height; }
  bool operator!=(const Size& o) const { return !(*this == o); }
};

struct Rectangle {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  Rectangle() = default;
  Rectangle(int x, int y, int w, int h) : X(x), Y(y), Width(w), Height(h) {}
  int Right() const { return X + Width; }
  int Bottom() const { return Y + Height; }
  bool Contains(const Point& p) const { return p.X >= X && p.X < Right() && p.Y >= Y && p.Y < Bottom(); }
  bool operator==(const Rectangle& o) const {
    return X == o.X && Y == o.Y && Width == o.Width && Height == o.Height;
  }
};

// An ARGB colour of bytes.
class Color {
 public:
  Color() = default;
  static Color FromArgb(int a, int r, int g, int b) { return Color(a, r, g, b); }
  static Color FromArgb(int r, int g, int b) { return Color(255, r, g, b); }
  // 0xAARRGGBB.
  static Color FromArgb(std::uint32_t argb) {
    return Color((argb >> 24) & 0xFF, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
  }
  static Color White() { return Color(255, 255, 255, 255); }
  static Color Black() { return Color(255, 0, 0, 0); }
  static Color Gray() { return Color(255, 128, 128, 128); }
  static Color Transparent() { return Color(0, 255, 255, 255); }

  int A() const { return m_a; }
  int R() const { return m_r; }
  int G() const { return m_g; }
  int B() const { return m_b; }
  std::uint32_t ToArgb() const {
    return (std::uint32_t(m_a) << 24) | (std::uint32_t(m_r) << 16) | (std::uint32_t(m_g) << 8) |
           std::uint32_t(m_b);
  }
  bool operator==(const Color& o) const { return ToArgb() == o.ToArgb(); }
  bool operator!=(const Color& o) const { return !(*this == o); }

 private:
  Color(int a, int r, int g, int b)
      : m_a(static_cast<unsigned char>(a)),
        m_r(static_cast<unsigned char>(r)),
        m_g(static_cast<unsigned char>(g)),
        m_b(static_cast<unsigned char>(b)) {}
  unsigned char m_a = 0;
  unsigned char m_r = 0;
  unsigned char m_g = 0;
  unsigned char m_b = 0;
};

// Key values: the key code in the low 16 bits, modifier bits above.
enum Keys : std::uint32_t {
  Keys_None = 0,
  Keys_KeyCode = 0xFFFF,
  Keys_Modifiers = 0xFFFF0000u,
  Keys_Back = 0x08,
  Keys_Tab = 0x09,
  Keys_Enter = 0x0D,
  Keys_ShiftKey = 0x10,
  Keys_ControlKey = 0x11,
  Keys_Menu = 0x12,
  Keys_Escape = 0x1B,
  Keys_Space = 0x20,
  Keys_Left = 0x25,
  Keys_Up = 0x26,
  Keys_Right = 0x27,
  Keys_Down = 0x28,
  Keys_Delete = 0x2E,
  Keys_A = 0x41,
  Keys_C = 0x43,
  Keys_S = 0x53,
  Keys_V = 0x56,
  Keys_X = 0x58,
  Keys_Y = 0x59,
  Keys_Z = 0x5A,
  Keys_Shift = 0x10000,
  Keys_Control = 0x20000,
  Keys_Alt = 0x40000,
};

enum class MouseButtons { None = 0, Left = 0x100000, Right = 0x200000, Middle = 0x400000 };

enum class DialogResult { None = 0, OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

enum class CloseReason {
  None = 0,
  WindowsShutDown,
  MdiFormClosing,
  UserClosing,
  TaskManagerClosing,
  FormOwnerClosing,
  ApplicationExitCall
};

enum class FormWindowState { Normal = 0, Minimized = 1, Maximized = 2 };

enum class MdiLayout { Cascade = 0, TileHorizontal = 1, TileVertical = 2 };

enum class ScrollEventType {
  SmallDecrement = 0,
  SmallIncrement,
  LargeDecrement,
  LargeIncrement,
  ThumbPosition,
  ThumbTrack,
  First,
  Last,
  EndScroll
};

enum class ScrollOrientation { HorizontalScroll = 0, VerticalScroll = 1 };

enum DragDropEffects : int { DragDropEffects_None = 0, DragDropEffects_Copy = 1, DragDropEffects_Move = 2 };

enum class MessageBoxButtons { OK = 0, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MessageBoxIcon { None = 0, Error = 16, Question = 32, Warning = 48, Information = 64 };
enum class MessageBoxDefaultButton { Button1 = 0, Button2 = 0x100, Button3 = 0x200 };

}  // namespace hst
