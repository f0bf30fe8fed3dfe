#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TrueTypeTestFonts.h"
#include "fg/TTCdecomposer.h"
#include "fg/TrueType.h"
#include "fixtures/TempDir.h"
#include "tavix/base/Exception.h"
#include "tavix/os/Directory.h"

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

// The tables of a single-face file by tag, checked: 4-byte aligned inside the file, each directory
// checksum the sum of its table (checkSumAdjustment counted as 0), the whole file summing to the
// TrueType constant.
std::vector<Table> CheckSingleFace(const std::string& file) {
  EXPECT_EQ(0u, file.size() % 4);
  EXPECT_EQ(0xB1B0AFBAu, Checksum(file));
  std::vector<Table> tables;
  const unsigned count = GetU16(file, 4);
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t at = 12 + 16 * i;
    const std::string tag = file.substr(at, 4);
    const std::size_t offset = GetU32(file, at + 8), length = GetU32(file, at + 12);
    EXPECT_EQ(0u, offset % 4) << tag;
    EXPECT_EQ(0u, length % 4) << tag;
    EXPECT_LE(offset + length, file.size()) << tag;
    std::string data = file.substr(offset, length);
    if (tag == "head")
      PutU32(data, 8, 0);
    EXPECT_EQ(Checksum(data), GetU32(file, at + 4)) << tag;
    tables.push_back({tag, data});
  }
  return tables;
}

std::vector<std::string> Entries(const test::TempDir& dir) {
  std::vector<std::string> names;
  os::ListDirectory(dir.path(), "*", names);
  return names;
}

std::string Padded(std::string data) {
  data.resize((data.size() + 3) & ~std::size_t(3), '\0');
  return data;
}

class TTCdecomposerTest : public testing::Test {
 protected:
  test::TempDir m_dir;
};

TEST_F(TTCdecomposerTest, InstalledCollectionSplitsIntoValidFaces) {
  const auto split = TTCdecomposer::New(kWqyZenHei, (m_dir / "wqy.ttf").c_str());
  ASSERT_EQ(0, split->Decompose());
  ASSERT_EQ(3, split->Count());
  FaceList in_collection;
  ASSERT_EQ(0, GetFontFacesFromTTC(kWqyZenHei, in_collection));
  const std::string source = ReadBytes(kWqyZenHei);
  for (int i = 0; i < 3; ++i) {
    const std::string path = split->GetPath(i);
    EXPECT_EQ(m_dir / ("wqy" + std::to_string(i) + ".ttf"), path);
    const std::string file = ReadBytes(path);
    const std::vector<Table> tables = CheckSingleFace(file);
    ASSERT_FALSE(tables.empty());
    for (std::size_t t = 0; t < tables.size(); ++t) {
      if (tables[t].tag == "head") {
        EXPECT_EQ(12 + 16 * tables.size(), GetU32(file, 12 + 16 * t + 8)) << "head comes first";
      }
    }
    // The face's offset table is copied, and so is each of its tables.
    const std::size_t face = GetU32(source, 12 + 4 * i);
    EXPECT_EQ(source.substr(face, 12), file.substr(0, 12));
    for (std::size_t t = 0; t < tables.size(); ++t) {
      const std::size_t entry = face + 12 + 16 * t;
      std::string original = source.substr(GetU32(source, entry + 8), GetU32(source, entry + 12));
      if (tables[t].tag == "head")
        PutU32(original, 8, 0);
      EXPECT_EQ(source.substr(entry, 4), tables[t].tag);
      EXPECT_EQ(Padded(original), tables[t].data) << tables[t].tag;
    }
    // Read as a single face it has the collection face's names.
    FaceList single;
    ASSERT_EQ(0, GetFontFacesFromTTF(path.c_str(), single));
    ASSERT_EQ(in_collection[i].size(), single.at(0).size());
    EXPECT_EQ(in_collection[i].front().m_name, single[0].front().m_name);
  }
  EXPECT_EQ((std::vector<std::string>{"wqy0.ttf", "wqy1.ttf", "wqy2.ttf"}), Entries(m_dir));
}

TEST_F(TTCdecomposerTest, NamesFacesByIndexOrTakesTheBaseNameForOne) {
  test::WriteFile(m_dir / "three.ttc", Collection({NamedFace("A"), NamedFace("B", 1), NamedFace("C")}));
  test::WriteFile(m_dir / "one.ttc", Collection({NamedFace("Only")}));
  ASSERT_EQ(0, os::CreateDirectories(m_dir / "out"));

  const auto three = TTCdecomposer::New((m_dir / "three.ttc").c_str(), (m_dir / "out/sample.ttf").c_str());
  ASSERT_EQ(0, three->Decompose());
  std::vector<std::string> paths = {"before"};
  three->GetPaths(paths);
  const std::vector<std::string> expected = {"before", m_dir / "out/sample0.ttf", m_dir / "out/sample1.ttf",
                                             m_dir / "out/sample2.ttf"};
  EXPECT_EQ(expected, paths);
  // Splitting again lists the same files once.
  ASSERT_EQ(0, three->Decompose());
  EXPECT_EQ(3, three->Count());
  for (int i = 0; i < 3; ++i) {
    FaceList faces;
    ASSERT_EQ(0, GetFontFacesFromTTF(three->GetPath(i).c_str(), faces));
    EXPECT_EQ(std::string(1, char('A' + i)) + (i == 1 ? " Bold" : ""), faces.at(0).at(0).m_name);
  }

  const auto one = TTCdecomposer::New((m_dir / "one.ttc").c_str(), (m_dir / "out/single.ttf").c_str());
  ASSERT_EQ(0, one->Decompose());
  ASSERT_EQ(1, one->Count());
  EXPECT_EQ(m_dir / "out/single.ttf", one->GetPath(0));
  std::vector<std::string> out;
  os::ListDirectory(m_dir / "out", "*", out);
  EXPECT_EQ((std::vector<std::string>{"sample0.ttf", "sample1.ttf", "sample2.ttf", "single.ttf"}), out)
      << "no temporary file is left behind";
}

TEST_F(TTCdecomposerTest, FilesAlreadyThereAreReplacedNotReused) {
  test::WriteFile(m_dir / "c.ttc", Collection({NamedFace("New"), NamedFace("Other")}));
  test::WriteFile(m_dir / "out0.ttf", SingleFont(NamedFace("Stale")));
  test::WriteFile(m_dir / "out1.ttf", "");
  const auto split = TTCdecomposer::New((m_dir / "c.ttc").c_str(), (m_dir / "out.ttf").c_str());
  ASSERT_EQ(0, split->Decompose());
  for (int i = 0; i < 2; ++i) {
    FaceList faces;
    ASSERT_EQ(0, GetFontFacesFromTTF(split->GetPath(i).c_str(), faces));
    EXPECT_EQ(i == 0 ? "New" : "Other", faces.at(0).at(0).m_name);
  }
}

TEST_F(TTCdecomposerTest, SharedTablesAndLargeDirectoriesAreCopiedWhole) {
  // 300 tables (more than a byte counts), one of them shared by both faces and of an odd length.
  std::vector<Table> face = NamedFace("Big");
  for (int i = 0; i < 298; ++i)
    face.push_back(
        {"t" + std::to_string(100 + i), std::string(static_cast<std::size_t>(i % 7), char('a' + i % 26))});
  std::vector<Table> second = NamedFace("Second", 2);
  second.push_back(face.back());
  test::WriteFile(m_dir / "big.ttc", Collection({face, second}));
  const auto split = TTCdecomposer::New((m_dir / "big.ttc").c_str(), (m_dir / "big.ttf").c_str());
  ASSERT_EQ(0, split->Decompose());

  const std::vector<Table> tables = CheckSingleFace(ReadBytes(split->GetPath(0)));
  ASSERT_EQ(300u, tables.size());
  for (std::size_t t = 0; t < tables.size(); ++t) {
    EXPECT_EQ(face[t].tag, tables[t].tag);
    std::string expected = face[t].data;
    if (face[t].tag == "head")
      PutU32(expected, 8, 0);
    EXPECT_EQ(Padded(expected), tables[t].data) << face[t].tag;
  }
  const std::vector<Table> other = CheckSingleFace(ReadBytes(split->GetPath(1)));
  ASSERT_EQ(3u, other.size());
  EXPECT_EQ(Padded(face.back().data), other[2].data);
}

TEST_F(TTCdecomposerTest, PathsOutOfRangeAreErrors) {
  test::WriteFile(m_dir / "c.ttc", Collection({NamedFace("A")}));
  const auto split = TTCdecomposer::New((m_dir / "c.ttc").c_str(), (m_dir / "o.ttf").c_str());
  EXPECT_EQ(0, split->Count());
  ASSERT_EQ(0, split->Decompose());
  try {
    split->GetPath(split->Count());
    FAIL() << "no error";
  } catch (const base::Exception& e) {
    EXPECT_EQ(100, e.code);
    EXPECT_NE(std::string::npos, e.message.find("count < (int)m_ttf_file_ary.size()")) << e.message;
  }
  try {
    split->GetPath(-1);
    FAIL() << "no error";
  } catch (const base::Exception& e) {
    EXPECT_EQ(-50, e.code);
  }
}

TEST_F(TTCdecomposerTest, UnreadableInputsAndUnwritableOutputsGiveTheirCodes) {
  EXPECT_EQ(-1, TTCdecomposer::New((m_dir / "missing.ttc").c_str(), (m_dir / "o.ttf").c_str())->Decompose());
  test::WriteFile(m_dir / "c.ttc", Collection({NamedFace("A"), NamedFace("B")}));
  const auto split = TTCdecomposer::New((m_dir / "c.ttc").c_str(), (m_dir / "no/such/dir/o.ttf").c_str());
  EXPECT_EQ(1, split->Decompose());
  EXPECT_EQ(0, split->Count());
}

// A malformed collection writes nothing and lists nothing.
TEST_F(TTCdecomposerTest, MalformedCollectionsAreRefusedWhole) {
  const std::string good = Collection({NamedFace("A"), NamedFace("B")});
  const std::size_t face0 = GetU32(good, 12);
  const std::size_t face1 = GetU32(good, 16);
  const std::string wqy = ReadBytes(kWqyZenHei);
  const std::size_t wqy_face0 = GetU32(wqy, 12);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"single face file", SingleFont(NamedFace("A"))},
      {"no faces", "ttcf" + U32(0x00010000) + U32(0)},
      {"header cut", good.substr(0, 10)},
      {"offsets cut", good.substr(0, 18)},
      {"numFonts beyond the file", good.substr(0, 8) + U32(0x7FFFFFFF) + good.substr(12)},
      {"numFonts whose low byte fits", good.substr(0, 8) + U32(0x00000102) + good.substr(12)},
      {"face offset beyond the file",
       [&] {
         std::string f = good;
         PutU32(f, 16, f.size() - 6);
         return f;
       }()},
      {"numTables beyond the file",
       [&] {
         std::string f = good;
         PutU16(f, face1 + 4, 0x0FFF);
         return f;
       }()},
      {"table offset beyond the file",
       [&] {
         std::string f = good;
         PutU32(f, face0 + 12 + 16 + 8, 0xFFFFFFF0u);
         return f;
       }()},
      {"table length beyond the file",
       [&] {
         std::string f = good;
         PutU32(f, face1 + 12 + 16 + 12, f.size());
         return f;
       }()},
      {"no head", Collection({NamedFace("A"), {{"name", NameTable(FamilyRecords("B"))}}})},
      {"head too short for its adjustment", Collection({{{"head", "12345678"}, {"name", NameTable({})}}})},
      {"tables longer than the file together",
       [&] {
         std::vector<Table> face = NamedFace("A");
         const std::string big(4096, 'x');
         for (int i = 0; i < 4; ++i)
           face.push_back({"big" + std::to_string(i), big});
         std::string f = Collection({face});
         // Every big table points at the same bytes.
         for (int i = 3; i < 6; ++i)
           PutU32(f, GetU32(f, 12) + 12 + 16 * i + 8, GetU32(f, GetU32(f, 12) + 12 + 16 * 2 + 8));
         return f.substr(0, f.size() - 3 * 4096);
       }()},
      {"installed collection cut in its first directory", wqy.substr(0, wqy_face0 + 40)},
      {"installed collection cut in its tables", wqy.substr(0, wqy.size() / 2)},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    test::WriteFile(dir / "in.ttc", c.bytes);
    const auto split = TTCdecomposer::New((dir / "in.ttc").c_str(), (dir / "out.ttf").c_str());
    EXPECT_EQ(2, split->Decompose()) << c.what;
    EXPECT_EQ(0, split->Count()) << c.what;
    EXPECT_EQ(std::vector<std::string>{"in.ttc"}, Entries(dir)) << c.what;
  }
}

TEST(TableChecksumTest, SumsWholeBigEndianWords) {
  const unsigned char data[] = {0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x12, 0x34};
  EXPECT_EQ(0u, CalcTableChecksum(data, 8));  // wraps around
  EXPECT_EQ(1u, CalcTableChecksum(data, 4));
  EXPECT_EQ(0u, CalcTableChecksum(data, 10));  // the last partial word is not counted
  EXPECT_EQ(0u, CalcTableChecksum(data, 3));
}

}  // namespace
}  // namespace fg
}  // namespace glps
}  // namespace tavix
