#pragma once

#include <string>

namespace tavix {
namespace base {

// printf-style formatting in the classic locale; no length limit.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace base
}  // namespace tavix
