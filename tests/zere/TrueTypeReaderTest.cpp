#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TrueTypeTestFonts.h"
#include "fg/FontFile.h"
#include "fg/TrueType.h"
#include "fixtures/TempDir.h"
#include "tavix/base/Exception.h"

namespace tavix {
namespace glps {
namespace fg {
namespace {

using namespace test::fonts;
// The test helpers over strings, not the library's over bytes.
using test::fonts::GetU16;
using test::fonts::GetU32;
using test::fonts::PutU16;
using test::fonts::PutU32;

std::vector<std::string> Names(const std::vector<FaceName>& face) {
  std::vector<std::string> names;
  for (const FaceName& n : face)
    names.push_back(n.m_name);
  return names;
}

int ReadTTF(const std::string& bytes, FaceList& faces) {
  const FontFile file(bytes.data(), bytes.size());
  return GetFontFacesFromTTF(file, faces);
}

int ReadTTC(const std::string& bytes, FaceList& faces) {
  const FontFile file(bytes.data(), bytes.size());
  return GetFontFacesFromTTC(file, faces);
}

TEST(TrueTypeReaderTest, InstalledSingleFacesGiveTheirFamilyNames) {
  struct Case {
    const char* path;
    const char* first_name;
    const char* other_name;  // a later record (another platform or language)
  } cases[] = {
      {kDejaVuSans, "DejaVu Sans", "DejaVu Sans"},
      {kDejaVuSansBold, "DejaVu Sans Bold", "DejaVu Sans Bold"},
      {kIpaGothic, "IPAGothic", "IPA\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF"},
  };
  for (const Case& c : cases) {
    FaceList faces;
    ASSERT_EQ(0, GetFontFacesFromTTF(c.path, faces)) << c.path;
    ASSERT_EQ(1u, faces.size());
    const std::vector<std::string> names = Names(faces[0]);
    ASSERT_FALSE(names.empty()) << c.path;
    EXPECT_EQ(c.first_name, names.front()) << c.path;
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), c.other_name)) << c.path;
  }
}

TEST(TrueTypeReaderTest, InstalledCollectionGivesEveryFace) {
  FaceList faces = {{}};  // appended after what is there
  ASSERT_EQ(0, GetFontFacesFromTTC(kWqyZenHei, faces));
  ASSERT_EQ(4u, faces.size());
  const char* expected[] = {"WenQuanYi Zen Hei", "WenQuanYi Zen Hei Mono", "WenQuanYi Zen Hei Sharp"};
  std::vector<std::string> first;
  for (std::size_t i = 1; i < faces.size(); ++i) {
    ASSERT_FALSE(faces[i].empty());
    first.push_back(faces[i].front().m_name);
  }
  std::sort(first.begin(), first.end());
  EXPECT_EQ(std::vector<std::string>(std::begin(expected), std::end(expected)), first);
}

TEST(TrueTypeReaderTest, StyleBitsAppendTheirWordsToEveryName) {
  struct Case {
    unsigned mac_style;
    const char* suffix;
  } cases[] = {
      {0x0000, ""},
      {0x0003, " Bold Italic"},
      {0x0044, " Underline Extended"},
      {0x0080, ""},  // bits above 6 have no word
  };
  for (const Case& c : cases) {
    FaceList faces;
    ASSERT_EQ(0, ReadTTF(SingleFont(NamedFace("Probe", c.mac_style)), faces));
    ASSERT_EQ(1u, faces.size());
    const std::string name = std::string("Probe") + c.suffix;
    EXPECT_EQ((std::vector<std::string>{name, name}), Names(faces[0])) << c.mac_style;
    EXPECT_EQ(1, faces[0][0].m_platform_id);
    EXPECT_EQ(3, faces[0][1].m_platform_id);
    EXPECT_EQ(1, faces[0][1].m_encoding_id);
    EXPECT_EQ(0x409, faces[0][1].m_language_id);
  }
}

TEST(TrueTypeReaderTest, OnlyNonEmptyFamilyRecordsAreKept) {
  const std::string name = NameTable({
      {3, 1, 0x409, 1, ""},                                    // empty UTF-16: dropped
      {3, 1, 0x409, 4, Utf16Be(u"Full Name")},                 // not a family name
      {3, 1, 0x411, 1, Utf16Be(u"\u30b4\u30b7\u30c3\u30af")},  // converted to the code page
      {1, 0, 0, 1, std::string("Mac\0tail", 8)},               // bytes up to the first zero
      {3, 1, 0x409, 1, Utf16Be(u"\xD800")},                    // a lone surrogate cannot be converted
  });
  FaceList faces;
  ASSERT_EQ(0, ReadTTF(SingleFont({{"head", HeadTable(0)}, {"name", name}}), faces));
  EXPECT_EQ((std::vector<std::string>{"\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF", "Mac"}),
            Names(faces.at(0)));
}

TEST(TrueTypeReaderTest, ForeignAndIncompleteFilesGiveTheirCodes) {
  struct Case {
    const char* what;
    std::string bytes;
    int ttf;
    int ttc;
  } cases[] = {
      {"CFF-based", SingleFont(NamedFace("Probe"), 0x4F54544F), 1, 1},
      {"empty", "", 1, 1},
      {"no naming table", SingleFont({{"head", HeadTable(1)}}), 3, 1},
      {"zero tag ends the directory",
       SingleFont(
           {{"head", HeadTable(0)}, {std::string(4, '\0'), ""}, {"name", NameTable(FamilyRecords("Late"))}}),
       3, 1},
      {"collection", Collection({NamedFace("A")}), 1, 0},
  };
  for (const Case& c : cases) {
    FaceList ttf, ttc;
    EXPECT_EQ(c.ttf, ReadTTF(c.bytes, ttf)) << c.what;
    EXPECT_EQ(c.ttc, ReadTTC(c.bytes, ttc)) << c.what;
  }
  FaceList faces;
  EXPECT_EQ(-1, GetFontFacesFromTTF("/nonexistent/font.ttf", faces));
  EXPECT_EQ(-1, GetFontFacesFromTTC("/nonexistent/font.ttc", faces));
  EXPECT_TRUE(faces.empty());
}

TEST(TrueTypeReaderTest, NamingTagOfSingleFacesIgnoresCase) {
  FaceList faces;
  ASSERT_EQ(
      0, ReadTTF(SingleFont({{"HEAD", HeadTable(1)}, {"NAME", NameTable(FamilyRecords("Upper"))}}), faces));
  EXPECT_EQ((std::vector<std::string>{"Upper Bold", "Upper Bold"}), Names(faces.at(0)));
}

TEST(TrueTypeReaderTest, CollectionKeepsFaceIndicesAndReadsEveryDirectoryEntry) {
  // The middle face has no family record; the last has a naming table of more records than its
  // directory has entries, followed by another table.
  std::vector<NameRecord> many;
  for (int i = 0; i < 5; ++i)
    many.push_back({3, 1, 0x409, i == 4 ? 1u : 2u, Utf16Be(u"Last")});
  const std::vector<std::vector<Table>> faces_in = {
      NamedFace("First", 1),
      {{"head", HeadTable(0)}, {"name", NameTable({{3, 1, 0x409, 2, Utf16Be(u"Sub")}})}},
      {{"head", HeadTable(0)}, {"name", NameTable(many)}, {"post", std::string(32, '\0')}},
  };
  FaceList faces;
  ASSERT_EQ(0, ReadTTC(Collection(faces_in), faces));
  ASSERT_EQ(3u, faces.size());
  EXPECT_EQ((std::vector<std::string>{"First", "First"}), Names(faces[0]));  // no style suffix
  EXPECT_TRUE(faces[1].empty());
  EXPECT_EQ(std::vector<std::string>{"Last"}, Names(faces[2]));
}

TEST(TrueTypeReaderTest, CollectionReadsFacesBeyondTheSixteenth) {
  std::vector<std::vector<Table>> faces_in;
  for (int i = 0; i < 20; ++i)
    faces_in.push_back(NamedFace("Face" + std::to_string(i)));
  FaceList faces;
  ASSERT_EQ(0, ReadTTC(Collection(faces_in), faces));
  ASSERT_EQ(20u, faces.size());
  EXPECT_EQ("Face19", faces[19].at(0).m_name);
}

// Every cut and every forged count or offset of a real font is either a clean code or a general
// error that leaves the face list as it was.
void ExpectRejectedCleanly(const std::string& what, const std::string& bytes,
                           const std::function<int(const std::string&, FaceList&)>& read, bool must_throw) {
  FaceList faces = {{FaceName()}};
  try {
    const int rc = read(bytes, faces);
    EXPECT_FALSE(must_throw) << what << " gave " << rc;
    if (rc != 0) {
      EXPECT_EQ(1u, faces.size()) << what;
    }
  } catch (const base::Exception& e) {
    EXPECT_EQ(100, e.code) << what;
    EXPECT_EQ(1u, faces.size()) << what;
  }
}

TEST(TrueTypeReaderTest, TruncatedAndCorruptedSingleFacesAreRejected) {
  const std::string font = ReadBytes(kDejaVuSans);
  ASSERT_GT(font.size(), 100000u);
  // Where the naming and header tables are.
  std::size_t name_entry = 0, head_entry = 0;
  for (std::size_t i = 0; i < GetU16(font, 4); ++i) {
    const std::size_t at = 12 + 16 * i;
    if (font.compare(at, 4, "name") == 0)
      name_entry = at;
    if (font.compare(at, 4, "head") == 0)
      head_entry = at;
  }
  ASSERT_NE(0u, name_entry);
  const std::size_t name_table = GetU32(font, name_entry + 8);
  const std::size_t head_table = GetU32(font, head_entry + 8);

  for (std::size_t cut :
       {std::size_t(4), std::size_t(12), std::size_t(13), std::size_t(12 + 16 * GetU16(font, 4) - 1),
        head_table + 20, name_table + 3, name_table + 40, name_table + GetU16(font, name_table + 4) + 2})
    ExpectRejectedCleanly("cut at " + std::to_string(cut), font.substr(0, cut), ReadTTF, cut >= 12);

  struct Forgery {
    const char* what;
    std::function<void(std::string&)> forge;
    bool must_throw;
  } forgeries[] = {
      {"numTables", [&](std::string& f) { PutU16(f, 4, 0xFFFF); }, true},
      {"name offset", [&](std::string& f) { PutU32(f, name_entry + 8, 0xFFFFFFF0u); }, true},
      {"name header past the end", [&](std::string& f) { PutU32(f, name_entry + 8, f.size() - 2); }, true},
      {"head offset in either byte order", [&](std::string& f) { PutU32(f, head_entry + 8, 0x7FFFFFFFu); },
       true},
      {"head runs off the end", [&](std::string& f) { PutU32(f, head_entry + 8, f.size() - 10); }, true},
      {"record count", [&](std::string& f) { PutU16(f, name_table + 2, 0xFFFF); }, true},
      {"string area", [&](std::string& f) { PutU16(f, name_table + 4, 0xFFFF); }, false},
      {"strings past the end",
       [&](std::string& f) {
         for (std::size_t r = 0; r < GetU16(f, name_table + 2); ++r) {
           PutU16(f, name_table + 6 + 12 * r + 8, 0xFFFF);
           PutU16(f, name_table + 6 + 12 * r + 10, 0xFFFF);
         }
       },
       true},
  };
  for (const Forgery& forgery : forgeries) {
    std::string forged = font;
    forgery.forge(forged);
    ExpectRejectedCleanly(forgery.what, forged, ReadTTF, forgery.must_throw);
  }
}

TEST(TrueTypeReaderTest, TruncatedAndCorruptedCollectionsAreRejected) {
  const std::string ttc = ReadBytes(kWqyZenHei);
  const std::size_t face0 = GetU32(ttc, 12);
  for (std::size_t cut : {std::size_t(3), std::size_t(8), std::size_t(15), face0 + 5, face0 + 12 + 20})
    ExpectRejectedCleanly("cut at " + std::to_string(cut), ttc.substr(0, cut), ReadTTC, cut > 4);

  struct Forgery {
    const char* what;
    std::function<void(std::string&)> forge;
    bool must_throw;
  } forgeries[] = {
      {"numFonts", [&](std::string& f) { PutU32(f, 8, 0xFFFFFFFFu); }, true},
      {"numFonts whose low byte is plausible", [&](std::string& f) { PutU32(f, 8, 0x01000003u); }, true},
      {"face offset", [&](std::string& f) { PutU32(f, 12, f.size() - 4); }, true},
      {"numTables", [&](std::string& f) { PutU16(f, face0 + 4, 0xFFFF); }, false},
      {"table offsets",
       [&](std::string& f) {
         for (std::size_t t = 0; t < GetU16(f, face0 + 4); ++t)
           PutU32(f, face0 + 12 + 16 * t + 8, 0xFFFFFF00u);
       },
       true},
  };
  for (const Forgery& forgery : forgeries) {
    std::string forged = ttc;
    forgery.forge(forged);
    ExpectRejectedCleanly(forgery.what, forged, ReadTTC, forgery.must_throw);
  }
}

TEST(TrueTypeReaderTest, OverlappingNamingTablesCannotMultiplyTheWork) {
  // Thousands of faces that all point at one directory whose naming table claims 65535 records, each
  // with the longest string the file can hold.
  std::string face = U32(0x00010000) + U16(1) + U16(0) + U16(0) + U16(0) + "name" + U32(0) + U32(0) + U32(0);
  const std::size_t faces = 20000;
  std::string ttc = "ttcf" + U32(0x00010000) + U32(faces);
  const std::size_t face_at = ttc.size() + 4 * faces;
  for (std::size_t i = 0; i < faces; ++i)
    ttc += U32(face_at);
  const std::size_t table_at = face_at + face.size();
  PutU32(face, 12 + 8, table_at);
  ttc += face;
  std::string table = U16(0) + U16(0xFFFF) + U16(0);
  table.resize(6 + 12 * 0xFFFF, '\0');
  for (std::size_t r = 0; r < 0xFFFF; ++r)
    table.replace(6 + 12 * r, 12, U16(1) + U16(0) + U16(0) + U16(1) + U16(0xFFFF) + U16(0));
  ttc += table;
  ExpectRejectedCleanly("shared records", ttc, ReadTTC, true);
}

}  // namespace
}  // namespace fg
}  // namespace glps
}  // namespace tavix
