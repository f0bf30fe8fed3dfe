#include "tavix/base/ReplaceString.h"

namespace tavix {
namespace base {

std::string ReplaceString(const std::string& src, const std::string& from, const std::string& to) {
  std::string result = src;
  if (from.empty())
    return result;
  for (std::string::size_type pos = result.find(from); pos != std::string::npos;
       pos = result.find(from, pos + to.size()))
    result.replace(pos, from.size(), to);
  return result;
}

}  // namespace base
}  // namespace tavix
