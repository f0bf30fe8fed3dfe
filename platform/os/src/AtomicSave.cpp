#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "FileTable.h"
#include "tavix/os/File.h"

#include "Descriptor.h"

namespace tavix {
namespace os {

namespace {

std::atomic<unsigned> s_counter{0};

// A new file beside path; its descriptor, or -1 with errno set.
int CreateTemporary(const std::string& path, std::string& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char suffix[64];
    snprintf(suffix, sizeof suffix, ".tmp%ld.%u.%lx", static_cast<long>(getpid()), s_counter++,
             static_cast<unsigned long>(now.tv_nsec));
    temporary = path + suffix;
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  errno = EEXIST;
  return -1;
}

// EBUSY when another process holds path deny-write; 0 otherwise (also when it is missing).
int CheckNotHeldElsewhere(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0)
    return 0;
  int result = 0;
  if (flock(fd, LOCK_SH | LOCK_NB) != 0)
    result = errno == EWOULDBLOCK ? EBUSY : 0;
  close(fd);
  return result;
}

}  // namespace

int SaveFileAtomically(const std::string& path, const std::string& content) {
  detail::FileKey key;
  if (detail::KeyOf(path, key) && detail::IsHeld(key))
    return EBUSY;
  struct stat st;
  const bool exists = stat(path.c_str(), &st) == 0;
  if (exists) {
    if (S_ISDIR(st.st_mode))
      return EISDIR;
    if (!S_ISREG(st.st_mode))
      return EINVAL;
    if ((st.st_mode & 0222) == 0)
      return EACCES;
    const int held = CheckNotHeldElsewhere(path);
    if (held != 0)
      return held;
  }

  std::string temporary;
  const int fd = CreateTemporary(path, temporary);
  if (fd < 0)
    return errno;
  int error = detail::WriteFully(fd, content.data(), content.size());
  if (error == 0 && exists && fchmod(fd, st.st_mode & 07777) != 0)
    error = errno;
  if (error == 0 && fsync(fd) != 0)
    error = errno;
  if (close(fd) != 0 && error == 0 && errno != EINTR)
    error = errno;
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0)
    error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return error;
  }
  // The new name on the device too; best effort.
  const std::string::size_type slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int dir_fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    fsync(dir_fd);
    close(dir_fd);
  }
  return 0;
}

}  // namespace os
}  // namespace tavix
