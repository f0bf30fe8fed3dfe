#pragma once

// Double-to-int conversions of plane and screen coordinates, range-checked.

#include <climits>
#include <cmath>

namespace tavix {
namespace apl {
namespace detail {

// v truncated toward zero is finite and lies in int's range.
inline bool FitsInt(double v) {
  return std::isfinite(v) && std::trunc(v) >= static_cast<double>(INT_MIN) &&
         std::trunc(v) <= static_cast<double>(INT_MAX);
}

// v truncated toward zero and clamped to int's range; NaN gives 0.
inline int TruncateToInt(double v) {
  if (std::isnan(v))
    return 0;
  if (v <= static_cast<double>(INT_MIN))
    return INT_MIN;
  if (v >= static_cast<double>(INT_MAX))
    return INT_MAX;
  return static_cast<int>(v);
}

// v clamped to int's range.
inline int ClampToInt(long long v) {
  return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

// v clamped to [-INT_MAX, INT_MAX], so that its negation is an int too: a pixel vector that is applied
// and then taken back.
inline int ClampToSymmetricInt(long long v) {
  return v < -INT_MAX ? -INT_MAX : v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

}  // namespace detail
}  // namespace apl
}  // namespace tavix
