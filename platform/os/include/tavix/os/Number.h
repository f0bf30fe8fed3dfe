#pragma once

#include <string>

namespace tavix {
namespace os {

// Numbers as text in the classic locale ('.' as decimal separator, no grouping), whatever the process
// locale is.
std::string FormatInteger(long long value);
std::string FormatUnsigned(unsigned long long value);
// The shortest text that reads back as the same double ("0.1", "1e+300", "inf", "nan").
std::string FormatDouble(double value);
// Fixed notation with the given number of decimals (0 to 100).
std::string FormatDouble(double value, int decimals);

// The whole of text as a number in the classic locale; false (value unchanged) otherwise.
bool ParseInteger(const std::string& text, long long& value);
bool ParseDouble(const std::string& text, double& value);

}  // namespace os
}  // namespace tavix
