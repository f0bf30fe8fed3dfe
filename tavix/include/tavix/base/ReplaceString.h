#pragma once

#include <string>

namespace tavix {
namespace base {

// Every occurrence of from replaced by to; inserted text is not searched again.
std::string ReplaceString(const std::string& src, const std::string& from, const std::string& to);

}  // namespace base
}  // namespace tavix
