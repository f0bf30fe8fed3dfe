#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <boost/noncopyable.hpp>

#include "tavix/os/File.h"

namespace tavix {
namespace glps {
namespace fg {

// Random access to the bytes of a font file (or of a buffer holding one); every read is bounded by
// the size, so offsets and lengths taken from the file can be checked before they are used.
class FontFile : private boost::noncopyable {
 public:
  // Opens path read-only (a regular file only); IsOpen() tells whether that worked.
  explicit FontFile(const char* path);
  // Reads from data, which must outlive the object.
  FontFile(const void* data, std::size_t size);
  ~FontFile();

  bool IsOpen() const { return m_file.IsOpen() || m_data != nullptr; }
  std::uint64_t Size() const { return m_size; }
  // True when [offset, offset + length) lies inside the file.
  bool Contains(std::uint64_t offset, std::uint64_t length) const {
    return offset <= m_size && length <= m_size - offset;
  }
  // Fills buffer with length bytes from offset; false (buffer undefined) when they are not all there.
  bool Read(std::uint64_t offset, void* buffer, std::size_t length) const;

 private:
  tavix::os::File m_file;
  const unsigned char* m_data = nullptr;
  std::uint64_t m_size = 0;
};

// Big-endian fields.
inline std::uint16_t GetU16(const unsigned char* p) {
  return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}
inline std::uint32_t GetU32(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
inline void PutU32(unsigned char* p, std::uint32_t v) {
  p[0] = static_cast<unsigned char>(v >> 24);
  p[1] = static_cast<unsigned char>(v >> 16);
  p[2] = static_cast<unsigned char>(v >> 8);
  p[3] = static_cast<unsigned char>(v);
}

// The bytes a reader may examine in structures of one file: a few times the file's size. Tables that
// overlap each other can make a small file describe far more records than it holds; the budget keeps
// such a file from costing more than a well-formed one of its size.
class ReadBudget {
 public:
  explicit ReadBudget(std::uint64_t file_size) : m_left(4 * file_size + 65536) {}
  // False once the bytes spent exceed the budget.
  bool Spend(std::uint64_t bytes) {
    if (bytes > m_left)
      return false;
    m_left -= bytes;
    return true;
  }

 private:
  std::uint64_t m_left;
};

}  // namespace fg
}  // namespace glps
}  // namespace tavix
