#include "fg/FamilyNames.h"

#include <cstring>

#include "fg/FontFile.h"
#include "tavix/base/Exception.h"
#include "tavix/os/Text.h"

namespace tavix {
namespace glps {
namespace fg {

std::string DecodeName(int encoding_id, const unsigned char* data, std::size_t length) {
  if (encoding_id == 1) {
    std::u16string units(length / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
      units[i] = static_cast<char16_t>((data[2 * i] << 8) | data[2 * i + 1]);
    try {
      return os::Utf16ToSystem(units);
    } catch (const os::ConversionError&) {
      return std::string();
    }
  }
  const void* zero = std::memchr(data, 0, length);
  const std::size_t n =
      zero ? static_cast<std::size_t>(static_cast<const unsigned char*>(zero) - data) : length;
  return std::string(reinterpret_cast<const char*>(data), n);
}

void ReadFamilyNames(const FontFile& file, std::uint64_t table_offset, const std::string& suffix,
                     ReadBudget& budget, std::vector<FaceName>& names) {
  const std::uint64_t file_size = file.Size();
  unsigned char header[6];
  TAVIX_GENERAL_CHECK(file.Read(table_offset, header, sizeof header));
  const unsigned count = GetU16(header + 2);
  const std::uint64_t strings = table_offset + GetU16(header + 4);
  std::vector<unsigned char> text;
  for (unsigned i = 0; i < count; ++i) {
    const std::uint64_t record_pos = table_offset + 6 + 12 * std::uint64_t(i);
    const std::uint64_t nPos = record_pos + 12;
    TAVIX_GENERAL_CHECK(nPos <= file_size);
    TAVIX_GENERAL_CHECK(budget.Spend(12));
    unsigned char record[12];
    TAVIX_GENERAL_CHECK(file.Read(record_pos, record, sizeof record));
    if (GetU16(record + 6) != 1)
      continue;
    const std::size_t length = GetU16(record + 8);
    const std::uint64_t string_pos = strings + GetU16(record + 10);
    TAVIX_GENERAL_CHECK(file.Contains(string_pos, length));
    TAVIX_GENERAL_CHECK(budget.Spend(length));
    text.resize(length + 1);
    TAVIX_GENERAL_CHECK(file.Read(string_pos, text.data(), length));
    FaceName name;
    name.m_platform_id = GetU16(record);
    name.m_encoding_id = GetU16(record + 2);
    name.m_language_id = GetU16(record + 4);
    name.m_name = DecodeName(name.m_encoding_id, text.data(), length);
    if (name.m_name.empty())
      continue;
    name.m_name += suffix;
    names.push_back(name);
  }
}

}  // namespace fg
}  // namespace glps
}  // namespace tavix
