#pragma once

#include <cstddef>
#include <vector>

namespace tavix {
namespace core {
namespace detail {

// One record of an OpenGL selection buffer.
struct HitRecord {
  unsigned int name_count;
  unsigned int min_depth;
  unsigned int max_depth;
  unsigned int first_name;  // 0 when the record has no names
};

// The first count records of buffer[0, size); a record that would run past the end stops the walk.
std::vector<HitRecord> ReadHitRecords(const unsigned int* buffer, std::size_t size, int count);

}  // namespace detail
}  // namespace core
}  // namespace tavix
