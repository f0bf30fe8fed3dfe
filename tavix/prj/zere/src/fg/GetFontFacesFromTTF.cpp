#include <strings.h>

#include <cstring>

#include "fg/FamilyNames.h"
#include "fg/FontFile.h"
#include "fg/TrueType.h"
#include "tavix/base/Exception.h"

namespace tavix {
namespace glps {
namespace fg {

namespace {

struct TableDirectoryEntry {
  char szTag[5] = {0, 0, 0, 0, 0};
  std::uint32_t uCheckSum = 0;
  std::uint32_t uOffset = 0;
  std::uint32_t uLength = 0;
};

TableDirectoryEntry ReadEntry(const FontFile& file, std::uint64_t pos, bool swap = true) {
  unsigned char raw[16];
  TAVIX_GENERAL_CHECK(file.Read(pos, raw, sizeof raw));
  TableDirectoryEntry entry;
  std::memcpy(entry.szTag, raw, 4);
  if (swap) {
    entry.uCheckSum = GetU32(raw + 4);
    entry.uOffset = GetU32(raw + 8);
    entry.uLength = GetU32(raw + 12);
  } else {
    std::memcpy(&entry.uCheckSum, raw + 4, 4);
    std::memcpy(&entry.uOffset, raw + 8, 4);
    std::memcpy(&entry.uLength, raw + 12, 4);
  }
  return entry;
}

// The style words of every 'head' table's macStyle bits 0-6, lowest bit first ("" for a regular face).
std::string GetStyleSuffix(const FontFile& file, unsigned num_tables) {
  static const char* const s_bit_words[7] = {" Bold",   " Italic",    " Underline", " Outline",
                                             " Shadow", " Condensed", " Extended"};
  const std::uint64_t file_size = file.Size();
  std::string suffix;
  for (unsigned i = 0; i < num_tables; ++i) {
    const std::uint64_t pos = 12 + 16 * std::uint64_t(i);
    TableDirectoryEntry tblDir = ReadEntry(file, pos);
    if (strncasecmp(tblDir.szTag, "head", 4) != 0)
      continue;
    // Some writers stored these fields in the machine's byte order.
    if (tblDir.uOffset > file_size)
      tblDir = ReadEntry(file, pos, false);
    TAVIX_GENERAL_CHECK(tblDir.uOffset <= file_size);
    unsigned char head[46];
    TAVIX_GENERAL_CHECK(file.Read(tblDir.uOffset, head, sizeof head));
    const unsigned mac_style = GetU16(head + 44);
    for (int bit = 0; bit < 7; ++bit) {
      if (mac_style & (1u << bit))
        suffix += s_bit_words[bit];
    }
  }
  return suffix;
}

}  // namespace

int GetFontFacesFromTTF(const FontFile& file, FaceList& faces) {
  if (!file.IsOpen())
    return -1;
  const std::uint64_t file_size = file.Size();
  unsigned char offset_table[12];
  if (!file.Read(0, offset_table, sizeof offset_table) || GetU16(offset_table) != 1 ||
      GetU16(offset_table + 2) != 0)
    return 1;
  const unsigned num_tables = GetU16(offset_table + 4);
  TAVIX_GENERAL_CHECK(file.Contains(12, 16 * std::uint64_t(num_tables)));
  ReadBudget budget(file_size);
  const std::string suffix = GetStyleSuffix(file, num_tables);
  for (unsigned i = 0; i < num_tables; ++i) {
    const TableDirectoryEntry tblDir = ReadEntry(file, 12 + 16 * std::uint64_t(i));
    if (tblDir.szTag[0] == 0)
      break;
    if (strncasecmp(tblDir.szTag, "name", 4) != 0)
      continue;
    TAVIX_GENERAL_CHECK(tblDir.uOffset <= file_size);
    std::vector<FaceName> names;
    ReadFamilyNames(file, tblDir.uOffset, suffix, budget, names);
    faces.push_back(names);
    return 0;
  }
  return 3;
}

int GetFontFacesFromTTF(const char* path, FaceList& faces) {
  const FontFile file(path);
  return GetFontFacesFromTTF(file, faces);
}

}  // namespace fg
}  // namespace glps
}  // namespace tavix
