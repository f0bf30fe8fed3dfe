#include "HitRecords.h"

namespace tavix {
namespace core {
namespace detail {

std::vector<HitRecord> ReadHitRecords(const unsigned int* buffer, std::size_t size, int count) {
  std::vector<HitRecord> records;
  std::size_t pos = 0;
  for (int i = 0; i < count; ++i) {
    if (size - pos < 3)
      break;
    const std::size_t names = buffer[pos];
    if (size - pos - 3 < names)
      break;
    records.push_back(HitRecord{buffer[pos], buffer[pos + 1], buffer[pos + 2], names ? buffer[pos + 3] : 0u});
    pos += 3 + names;
  }
  return records;
}

}  // namespace detail
}  // namespace core
}  // namespace tavix
