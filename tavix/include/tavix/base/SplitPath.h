#pragma once

#include <string>

namespace tavix {
namespace base {

// The file name without directory and extension.
std::string SplitFileName(const std::string& path);
// The file name with its extension.
std::string SplitFileNameEx(const std::string& path);
// Drive and directory, with the trailing separator.
std::string SplitDirectoryName(const std::string& path);

}  // namespace base
}  // namespace tavix
