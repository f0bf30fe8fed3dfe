#pragma once

#include <string>

namespace tavix {
namespace base {
namespace detail {

// Replaces the stored configuration directory path.
void StoreTempDirectory(const std::string& dir_name);

// True when dir_name is a non-empty path of an existing directory in which a file can be created.
bool IsValidDirectoryName(const std::string& dir_name);

// Drive ("X:" or empty), directory (with its trailing separator), name and extension (from the last
// full stop) of path; no length limit.
void SplitPath(const std::string& path, std::string& drive, std::string& dir, std::string& fname,
               std::string& ext);

}  // namespace detail
}  // namespace base
}  // namespace tavix
