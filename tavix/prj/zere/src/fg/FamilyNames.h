#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fg/TrueType.h"

namespace tavix {
namespace glps {
namespace fg {

class FontFile;
class ReadBudget;

// A name string as the system code page has it: encodingID 1 is UTF-16 big-endian, any other
// encoding is taken byte for byte up to its first zero. Empty when the text cannot be converted.
std::string DecodeName(int encoding_id, const unsigned char* data, std::size_t length);

// Appends the family names (nameID 1) of the naming table at table_offset, each followed by suffix;
// empty names are dropped. Throws tavix::base::Exception (code 100) for records or strings outside
// the file and when the budget runs out.
void ReadFamilyNames(const FontFile& file, std::uint64_t table_offset, const std::string& suffix,
                     ReadBudget& budget, std::vector<FaceName>& names);

}  // namespace fg
}  // namespace glps
}  // namespace tavix
