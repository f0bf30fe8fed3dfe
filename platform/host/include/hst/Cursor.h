#pragma once

#include <string>

#include "hst/Types.h"

namespace hst {

// A pointer shape, known by its name.
class Cursor {
 public:
  Cursor() = default;
  explicit Cursor(const std::string& name) : m_name(name) {}
  const std::string& Name() const { return m_name; }
  bool operator==(const Cursor& o) const { return m_name == o.m_name; }
  bool operator!=(const Cursor& o) const { return m_name != o.m_name; }

  // The pointer position in screen coordinates (process-wide; user input moves it).
  static Point Position();
  static void SetPosition(const Point& p);

 private:
  std::string m_name = "Default";
};

struct Cursors {
  static Cursor Default() { return Cursor("Default"); }
  static Cursor Arrow() { return Cursor("Arrow"); }
  static Cursor Hand() { return Cursor("Hand"); }
  static Cursor Cross() { return Cursor("Cross"); }
  static Cursor WaitCursor() { return Cursor("WaitCursor"); }
};

}  // namespace hst
