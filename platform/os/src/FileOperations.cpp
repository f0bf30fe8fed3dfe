#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileTable.h"
#include "tavix/os/File.h"

#include "Descriptor.h"

namespace tavix {
namespace os {

namespace {

bool Held(const std::string& path) {
  detail::FileKey key;
  return detail::KeyOf(path, key) && detail::IsHeld(key);
}

int OpenRetry(const char* path, int flags, mode_t mode) {
  int fd;
  do {
    fd = open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

int RemoveFile(const std::string& path) {
  if (Held(path))
    return EBUSY;
  return unlink(path.c_str()) == 0 ? 0 : errno;
}

int RenameNoReplace(const std::string& from, const std::string& to, const File* own) {
  if (Held(from) && !(own && own->Holds(from)))
    return EBUSY;
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
    return errno;
  // File systems without the flag: a hard link refuses an existing target.
  if (link(from.c_str(), to.c_str()) != 0)
    return errno;
  if (unlink(from.c_str()) != 0) {
    const int error = errno;
    unlink(to.c_str());
    return error;
  }
  return 0;
}

int RenameReplace(const std::string& from, const std::string& to) {
  if (Held(from) || Held(to))
    return EBUSY;
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int CopyIfNotExists(const std::string& from, const std::string& to) {
  struct stat st;
  const int in = detail::OpenRegular(from.c_str(), O_RDONLY, 0, st);
  if (in < 0)
    return errno;
  const int out = OpenRetry(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, st.st_mode & 0777);
  if (out < 0) {
    const int error = errno;
    close(in);
    return error;
  }
  int error = detail::CopyFully(in, out, nullptr);
  close(in);
  if (close(out) != 0 && error == 0 && errno != EINTR)
    error = errno;
  if (error != 0)
    unlink(to.c_str());
  return error;
}

int CopyOver(const std::string& from, const std::string& to) {
  if (Held(to))
    return EBUSY;
  struct stat st;
  const int in = detail::OpenRegular(from.c_str(), O_RDONLY, 0, st);
  if (in < 0)
    return errno;
  File out;
  int error = OpenFile(to, OpenMode::Write, Share::DenyNone, out);
  if (error == 0)
    error = detail::CopyFully(in, out.Descriptor(), nullptr);
  close(in);
  const int closed = out.Close();
  return error != 0 ? error : closed;
}

}  // namespace os
}  // namespace tavix
