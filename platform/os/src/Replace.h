#pragma once

// What the atomic saves share: fresh temporary names beside a file, the check that a file may be
// replaced, and making a rename durable.

#include <errno.h>
#include <sys/stat.h>

#include <string>

namespace tavix {
namespace os {

class File;

namespace detail {

// The longest file name (bytes) that the file systems take.
const std::string::size_type kNameMax = 255;

// The name of path with suffix appended, in the same directory; when that would pass kNameMax, the
// name is cut (at a character boundary) and followed by a hash of the whole name before the suffix.
// The same path and suffix always give the same name.
std::string NameBeside(const std::string& path, const std::string& suffix);

// A name beside path ("<name>.tmp<pid>.<n>.<t>", the name cut as NameBeside cuts it) that is new to
// this process.
std::string TemporaryName(const std::string& path);

// Runs make(name) with fresh names beside path until it does not fail with EEXIST; its result (a
// descriptor or 0, or -1 with errno set).
template <class Make>
int WithFreshName(const std::string& path, std::string& name, Make make) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName(path);
    const int result = make(name);
    if (result >= 0 || errno != EEXIST)
      return result;
  }
  errno = EEXIST;
  return -1;
}

// A new file beside path, created exclusively; its descriptor, or -1 with errno set.
int CreateTemporary(const std::string& path, std::string& temporary);

// Whether path may be replaced: 0 (exists tells whether it is there, st is its status), EBUSY while a
// handle of this or another process other than own (may be null) holds it deny-write, EISDIR, EINVAL for
// what is not a regular file, EACCES for a read-only file; ELOOP for a symbolic link when refuse_links.
int CheckReplaceable(const std::string& path, bool& exists, struct stat& st, const File* own = nullptr,
                     bool refuse_links = false);

// Makes the names in the directory of path durable; best effort.
void SyncDirectoryOf(const std::string& path);

}  // namespace detail
}  // namespace os
}  // namespace tavix
