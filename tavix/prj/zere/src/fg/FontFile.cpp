#include "fg/FontFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tavix {
namespace glps {
namespace fg {

FontFile::FontFile(const char* path) {
  if (!path)
    return;
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return;
  }
  m_fd = fd;
  m_size = static_cast<std::uint64_t>(st.st_size);
}

FontFile::FontFile(const void* data, std::size_t size)
    : m_data(data ? static_cast<const unsigned char*>(data) : reinterpret_cast<const unsigned char*>("")),
      m_size(data ? size : 0) {}

FontFile::~FontFile() {
  if (m_fd >= 0)
    close(m_fd);
}

bool FontFile::Read(std::uint64_t offset, void* buffer, std::size_t length) const {
  if (!Contains(offset, length))
    return false;
  if (length == 0)
    return true;
  if (m_data) {
    std::memcpy(buffer, m_data + offset, length);
    return true;
  }
  if (m_fd < 0)
    return false;
  unsigned char* out = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < length) {
    const ssize_t n = pread(m_fd, out + done, length - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;  // an error, or the file shrank under us
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace fg
}  // namespace glps
}  // namespace tavix
