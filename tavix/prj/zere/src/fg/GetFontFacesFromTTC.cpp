#include <cstring>

#include "fg/FamilyNames.h"
#include "fg/FontFile.h"
#include "fg/TrueType.h"
#include "tavix/base/Exception.h"

namespace tavix {
namespace glps {
namespace fg {

int GetFontFacesFromTTC(const FontFile& file, FaceList& faces) {
  if (!file.IsOpen())
    return -1;
  unsigned char header[12];
  if (!file.Read(0, header, 4) || std::memcmp(header, "ttcf", 4) != 0)
    return 1;
  TAVIX_GENERAL_CHECK(file.Read(0, header, sizeof header));
  const std::uint64_t num_fonts = GetU32(header + 8);
  TAVIX_GENERAL_CHECK(file.Contains(12, 4 * num_fonts));
  ReadBudget budget(file.Size());
  FaceList found;
  for (std::uint64_t i = 0; i < num_fonts; ++i) {
    unsigned char raw[16];
    TAVIX_GENERAL_CHECK(file.Read(12 + 4 * i, raw, 4));
    const std::uint64_t face_offset = GetU32(raw);
    TAVIX_GENERAL_CHECK(file.Read(face_offset, raw, 12));
    const unsigned num_tables = GetU16(raw + 4);
    TAVIX_GENERAL_CHECK(file.Contains(face_offset + 12, 16 * std::uint64_t(num_tables)));
    TAVIX_GENERAL_CHECK(budget.Spend(12 + 16 * std::uint64_t(num_tables)));
    std::vector<FaceName> names;
    for (unsigned t = 0; t < num_tables; ++t) {
      TAVIX_GENERAL_CHECK(file.Read(face_offset + 12 + 16 * std::uint64_t(t), raw, 16));
      if (std::memcmp(raw, "name", 4) == 0)
        ReadFamilyNames(file, GetU32(raw + 8), std::string(), budget, names);
    }
    found.push_back(names);
  }
  faces.insert(faces.end(), found.begin(), found.end());
  return 0;
}

int GetFontFacesFromTTC(const char* path, FaceList& faces) {
  const FontFile file(path);
  return GetFontFacesFromTTC(file, faces);
}

}  // namespace fg
}  // namespace glps
}  // namespace tavix
