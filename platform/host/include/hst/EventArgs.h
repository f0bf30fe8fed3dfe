#pragma once

#include <string>

#include "hst/Types.h"

namespace hst {

struct EventArgs {
  virtual ~EventArgs() = default;
};

struct CancelEventArgs : EventArgs {
  bool Cancel = false;
};

struct FormClosingEventArgs : CancelEventArgs {
  explicit FormClosingEventArgs(hst::CloseReason reason) : CloseReason(reason) {}
  hst::CloseReason CloseReason;
};

struct FormClosedEventArgs : EventArgs {
  explicit FormClosedEventArgs(hst::CloseReason reason) : CloseReason(reason) {}
  hst::CloseReason CloseReason;
};

struct ScrollEventArgs : EventArgs {
  ScrollEventArgs(ScrollEventType type, int old_value, int new_value, hst::ScrollOrientation orientation)
      : Type(type), OldValue(old_value), NewValue(new_value), ScrollOrientation(orientation) {}
  ScrollEventType Type;
  int OldValue;
  int NewValue;
  hst::ScrollOrientation ScrollOrientation;
};

class Graphics;

struct PaintEventArgs : EventArgs {
  explicit PaintEventArgs(const Rectangle& clip) : ClipRectangle(clip) {}
  Rectangle ClipRectangle;
};

struct MouseEventArgs : EventArgs {
  MouseEventArgs(MouseButtons button, int clicks, int x, int y, int delta)
      : Button(button), Clicks(clicks), X(x), Y(y), Delta(delta) {}
  MouseButtons Button;
  int Clicks;
  int X;
  int Y;
  int Delta;
  hst::Point Location() const { return hst::Point(X, Y); }
};

// A wheel turn that a handler may mark handled, which stops it reaching the form.
struct HandledMouseEventArgs : MouseEventArgs {
  using MouseEventArgs::MouseEventArgs;
  bool Handled = false;
};

struct KeyEventArgs : EventArgs {
  explicit KeyEventArgs(std::uint32_t key_data) : KeyData(key_data) {}
  std::uint32_t KeyData;
  bool Handled = false;
  bool SuppressKeyPress = false;
  std::uint32_t KeyCode() const { return KeyData & Keys_KeyCode; }
  std::uint32_t Modifiers() const { return KeyData & Keys_Modifiers; }
  int KeyValue() const { return static_cast<int>(KeyData & Keys_KeyCode); }
  bool Shift() const { return (KeyData & Keys_Shift) != 0; }
  bool Control() const { return (KeyData & Keys_Control) != 0; }
  bool Alt() const { return (KeyData & Keys_Alt) != 0; }
};

// One typed character (a Unicode code point; Backspace, Ctrl+C and Ctrl+V are 8, 3 and 22).
struct KeyPressEventArgs : EventArgs {
  explicit KeyPressEventArgs(char32_t key_char) : KeyChar(key_char) {}
  char32_t KeyChar;
  bool Handled = false;
};

// The data of a drag: text, or nothing.
class DataObject {
 public:
  DataObject() = default;
  explicit DataObject(const std::string& text) : m_text(text), m_has_text(true) {}
  bool ContainsText() const { return m_has_text; }
  // The text, empty when there is none.
  const std::string& GetText() const { return m_text; }

 private:
  std::string m_text;
  bool m_has_text = false;
};

// Drag arguments: X and Y are screen coordinates, as the runtime gives them.
struct DragEventArgs : EventArgs {
  DragEventArgs(const DataObject& data, int x, int y, int allowed, int effect)
      : Data(data), X(x), Y(y), AllowedEffect(allowed), Effect(effect) {}
  DataObject Data;
  int X;
  int Y;
  int AllowedEffect;
  int Effect;
  int KeyState = 0;
};

}  // namespace hst
