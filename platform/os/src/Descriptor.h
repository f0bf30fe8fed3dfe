#pragma once

// Whole reads and writes on file descriptors, retried when a signal interrupts them.

#include <errno.h>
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
