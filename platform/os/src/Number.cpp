#include "tavix/os/Number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tavix {
namespace os {

namespace {

template <class T>
std::string ToText(T value) {
  char buffer[64];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, r.ptr);
}

std::string NonFinite(double value) {
  if (std::isnan(value))
    return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

}  // namespace

std::string FormatInteger(long long value) {
  return ToText(value);
}

std::string FormatUnsigned(unsigned long long value) {
  return ToText(value);
}

std::string FormatDouble(double value) {
  if (!std::isfinite(value))
    return NonFinite(value);
  return ToText(value);
}

std::string FormatDouble(double value, int decimals) {
  if (!std::isfinite(value))
    return NonFinite(value);
  if (decimals < 0)
    decimals = 0;
  if (decimals > 100)
    decimals = 100;
  // The largest double has 309 digits before the point.
  char buffer[320 + 100];
  const std::to_chars_result r =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, r.ptr);
}

namespace {

// The whole text as a number in the classic form; value untouched on failure.
template <class Number>
bool ParseWhole(const std::string& text, Number& value) {
  Number result = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result r = std::from_chars(text.data(), end, result);
  if (r.ec != std::errc() || r.ptr != end || text.empty())
    return false;
  value = result;
  return true;
}

}  // namespace

bool ParseInteger(const std::string& text, long long& value) {
  return ParseWhole(text, value);
}

bool ParseDouble(const std::string& text, double& value) {
  return ParseWhole(text, value);
}

}  // namespace os
}  // namespace tavix
