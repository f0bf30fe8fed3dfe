#include "fg/FontFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tavix/os/File.h"

namespace tavix {
namespace glps {
namespace fg {

FontFile::FontFile(const char* path) {
  if (!path)
    return;
  // Regular files only, opened without blocking (a FIFO named like a font must not stall the scan).
  if (os::OpenFile(path, os::OpenMode::Read, os::Share::DenyNone, m_file) != 0)
    return;
  struct stat st;
  if (fstat(m_file.Descriptor(), &st) != 0) {
    m_file.Close();
    return;
  }
  m_size = static_cast<std::uint64_t>(st.st_size);
}

FontFile::FontFile(const void* data, std::size_t size)
    : m_data(data ? static_cast<const unsigned char*>(data) : reinterpret_cast<const unsigned char*>("")),
      m_size(data ? size : 0) {}

FontFile::~FontFile() = default;

bool FontFile::Read(std::uint64_t offset, void* buffer, std::size_t length) const {
  if (!Contains(offset, length))
    return false;
  if (length == 0)
    return true;
  if (m_data) {
    std::memcpy(buffer, m_data + offset, length);
    return true;
  }
  if (!m_file.IsOpen())
    return false;
  unsigned char* out = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < length) {
    const ssize_t n =
        pread(m_file.Descriptor(), out + done, length - done, static_cast<off_t>(offset + done));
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
