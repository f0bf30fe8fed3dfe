#pragma once

// Timing of a benchmark that runs ours and the baseline back to back in every iteration and reports the
// median of their ratios.

#include <algorithm>
#include <chrono>
#include <vector>

namespace tavix {
namespace bench {

using Clock = std::chrono::steady_clock;

// Seconds since start.
inline double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The middle value (the upper one of an even count); 0 for none.
inline double Median(std::vector<double> values) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace bench
}  // namespace tavix
