#pragma once

#include <cstdint>
#include <string>

namespace tavix {
namespace base {

// True when the status of path can be read (files and directories alike).
bool FileExists(const char* path);

// Size in bytes of a regular file; 0 when it is missing, unreadable or not a regular file.
std::int64_t GetFileSize(const char* path);

// True when the file can be opened for appending while denying write access to others; a missing
// file is created empty. False when another handle holds the file deny-write or the file is read-only.
bool FileIsWritable(const std::string& path);

}  // namespace base
}  // namespace tavix
