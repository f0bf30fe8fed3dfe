#pragma once

#include <string>

namespace ldr {

// A number read in the invariant number format: its value is 0.<digits> × 10^point, negated when
// negative. digits has no leading zeros (empty for zero).
struct NumberText {
  bool negative = false;
  std::string digits;
  long long point = 0;
};

// Reads the whole of text (see Api::IsNumeric for the accepted forms); false when it is not a number.
bool ParseNumberText(const std::string& text, NumberText& number);

// Whether the number is finite as a double (values below the smallest double count as 0).
bool IsFiniteDouble(const NumberText& number);

// Whether the number is whole and within the 32-bit signed range.
bool IsInt32(const NumberText& number);

}  // namespace ldr
