#pragma once

#include <string>
#include <vector>

namespace tavix {
namespace base {

// Appends the name without extension of every entry of dir matching pattern (sorted,
// case-sensitive); true when there was at least one match.
bool CollectFiles(const std::string& dir, const std::string& pattern, std::vector<std::string>& names);

}  // namespace base
}  // namespace tavix
