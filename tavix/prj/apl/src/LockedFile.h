#pragma once

// The locks that an open document keeps on its two program files.

#include <string>

#include "tavix/os/File.h"

namespace tavix {
namespace apl {
namespace detail {

// Opens path as a program file is locked: for appending, deny-write, never through a symbolic link.
// 0 or the errno.
int OpenLocked(const std::string& path, tavix::os::File& file);

// True when path names an empty regular file (not through a link).
bool IsEmptyFile(const std::string& path);

// One of the two files a document keeps locked: opened for appending, deny-write.
class LockedFile {
 public:
  // Locks path and makes it the file's path; on failure (errno) neither changes.
  int Lock(const std::string& path);
  int Relock() { return Lock(m_file_name); }
  bool IsLocked() const { return m_fp.IsOpen(); }
  void Close() { m_fp.Close(); }
  // Closes the file and removes it when it exists and is empty.
  void CloseAndRemoveIfEmpty();

  std::string m_file_name;
  tavix::os::File m_fp;
};

}  // namespace detail
}  // namespace apl
}  // namespace tavix
