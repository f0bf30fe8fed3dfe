#pragma once

#include <string>
#include <vector>

namespace tavix {
namespace os {

// Creates path and every missing level above it (mode 0777 & ~umask). 0 when path is a directory
// afterwards (created now or already there), else errno (ENOTDIR when a level is not a directory).
int CreateDirectories(const std::string& path);

// Creates a private directory (mode 0700) named prefix + six random characters inside parent (the
// temporary directory when parent is empty). Returns its path, empty on failure.
std::string CreateScratchDirectory(const std::string& prefix, const std::string& parent = std::string());

// True when path names a directory (symbolic links followed).
bool IsDirectory(const std::string& path);

// Names of the entries of dir that match the wildcard pattern, sorted by byte value. Matching is
// case-sensitive shell-wildcard matching ('*', '?', '[...]'; a backslash is an ordinary character);
// a leading '.' is matched by '*' like any other character. The pattern "*.*" matches every name,
// with or without a full stop. "." and ".." are never listed. Directories and other entries are
// listed like files. 0 or errno (names left unchanged then).
int ListDirectory(const std::string& dir, const std::string& pattern, std::vector<std::string>& names);

}  // namespace os
}  // namespace tavix
