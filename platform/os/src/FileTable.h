#pragma once

#include <string>
#include <utility>

namespace tavix {
namespace os {
namespace detail {

// Device and inode of a file: the key of the table of files that this process holds deny-write.
using FileKey = std::pair<unsigned long long, unsigned long long>;

// The key of the file at path (symbolic links followed); false when it has no status.
bool KeyOf(const std::string& path, FileKey& key);

// True when a handle of this process holds the file deny-write.
bool IsHeld(const FileKey& key);

}  // namespace detail
}  // namespace os
}  // namespace tavix
