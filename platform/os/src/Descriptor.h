#pragma once

// Whole reads and writes on file descriptors, retried when a signal interrupts them.

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <string>

namespace tavix {
namespace os {
namespace detail {

// Writes all size bytes; 0 or errno.
inline int WriteFully(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return errno;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

// Reads up to size bytes; the count read (0 at the end), or -1 with errno set.
inline ssize_t ReadSome(int fd, void* buffer, std::size_t size) {
  ssize_t n;
  do {
    n = read(fd, buffer, size);
  } while (n < 0 && errno == EINTR);
  return n;
}

// Opens path with flags (O_CLOEXEC and O_NOCTTY added) only when it names a regular file, without
// blocking on the way: the open is non-blocking, fstat decides, and O_NONBLOCK is cleared again on the
// descriptor returned. The descriptor with st filled, or -1 with errno set: EISDIR for a directory, EINVAL
// for anything else that is not a regular file (FIFO, socket, device, a link to one of them).
inline int OpenRegular(const char* path, int flags, mode_t mode, struct stat& st) {
  int fd;
  do {
    fd = open(path, flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // A FIFO without a reader opened for writing, a socket, a device without its driver.
    if (errno == ENXIO)
      errno = EINVAL;
    return -1;
  }
  int error = 0;
  if (fstat(fd, &st) != 0)
    error = errno;
  else if (S_ISDIR(st.st_mode))
    error = EISDIR;
  else if (!S_ISREG(st.st_mode))
    error = EINVAL;
  else {
    const int status = fcntl(fd, F_GETFL);
    if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
      error = errno;
  }
  if (error != 0) {
    close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// Appends everything readable from in to out (out_fd >= 0) or to content; 0 or errno.
inline int CopyFully(int in, int out_fd, std::string* content) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ReadSome(in, buffer, sizeof buffer);
    if (n < 0)
      return errno;
    if (n == 0)
      return 0;
    if (content) {
      content->append(buffer, static_cast<std::size_t>(n));
    } else if (const int error = WriteFully(out_fd, buffer, static_cast<std::size_t>(n))) {
      return error;
    }
  }
}

}  // namespace detail
}  // namespace os
}  // namespace tavix
