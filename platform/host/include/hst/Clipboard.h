#pragma once

#include <string>

namespace hst {

// The text clipboard, one per process.
class Clipboard {
 public:
  static void SetText(const std::string& text);
  // The text, empty when there is none.
  static std::string GetText();
  static bool ContainsText();
  static void Clear();
};

}  // namespace hst
