#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TrueTypeTestFonts.h"
#include "fg/FontManager.h"
#include "fg/TTCdecomposer.h"
#include "fg/TrueType.h"
#include "fixtures/CatchException.h"
#include "fixtures/SpecialFiles.h"
#include "fixtures/TempDir.h"
#include "tavix/base/Exception.h"
#include "tavix/os/Directory.h"
#include "tavix/os/Fonts.h"
#include "tavix/zere/Text.h"
#include "tavix/zere/Zere.h"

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

// A Fonts folder of the test's own and a private temporary directory for the split collections.
class FontManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, os::CreateDirectories(m_dir / "fonts"));
    ASSERT_EQ(0, os::CreateDirectories(m_dir / "tmp"));
    const char* tmp = getenv("TMPDIR");
    m_old_tmp = tmp ? tmp : "";
    m_had_tmp = tmp != nullptr;
    setenv("TMPDIR", (m_dir / "tmp").c_str(), 1);
    os::SetFontFolder(m_dir / "fonts");
  }
  void TearDown() override {
    Terminate();
    os::SetFontFolder(std::string());
    if (m_had_tmp)
      setenv("TMPDIR", m_old_tmp.c_str(), 1);
    else
      unsetenv("TMPDIR");
  }

  void Link(const char* installed, const std::string& name) {
    ASSERT_EQ(0, symlink(installed, (m_dir / ("fonts/" + name)).c_str()));
  }
  void Put(const std::string& name, const std::string& bytes) {
    test::WriteFile(m_dir / ("fonts/" + name), bytes);
  }
  // Every file below the temporary directory.
  std::vector<std::string> ScratchFiles() {
    std::vector<std::string> files, folders;
    os::ListDirectory(m_dir / "tmp", "*", folders);
    for (const std::string& folder : folders) {
      std::vector<std::string> names;
      if (os::ListDirectory(m_dir / ("tmp/" + folder), "*", names) == 0)
        for (const std::string& name : names)
          files.push_back(m_dir / ("tmp/" + folder + "/" + name));
    }
    return files;
  }

  test::TempDir m_dir;
  std::string m_old_tmp;
  bool m_had_tmp = false;
};

std::string ExpectGeneralError(const std::function<void()>& call) {
  const base::Exception e = tavix::test::CatchException(call);
  EXPECT_EQ(100, e.code);
  return e.message;
}

TEST_F(FontManagerTest, CataloguesTheFolderAndSkipsWhatItCannotRead) {
  const std::string dejavu = ReadBytes(kDejaVuSans);
  Put("0-cut.ttf", dejavu.substr(0, 700));                          // malformed: skipped, the scan goes on
  Put("1-cff.ttf", SingleFont(NamedFace("Cff Face"), 0x4F54544F));  // not TrueType 1.0
  Put("2-notes.ttx", SingleFont(NamedFace("Not A Font File")));     // neither extension
  Link(kDejaVuSans, "DejaVuSans.ttf");                              // regular face, no style bit
  Link(kDejaVuSansBold, "DejaVuSans-Bold.ttf");
  Link(kIpaGothic, "ipag.ttf");
  Link(kWqyZenHei, "wqy-zenhei.ttc");

  FontManager* manager = FontManager::Instance();
  std::vector<std::string> names = {"old"};
  manager->GetFontNames(names);
  const std::vector<std::string> expected = {
      "DejaVu Sans",       "DejaVu Sans Bold",       "IPAGothic",
      "WenQuanYi Zen Hei", "WenQuanYi Zen Hei Mono", "WenQuanYi Zen Hei Sharp"};
  EXPECT_EQ(expected, names);

  FaceList wqy;
  ASSERT_EQ(0, GetFontFacesFromTTC(kWqyZenHei, wqy));
  struct Case {
    const char* name;
    std::string path;
    int face;
  } cases[] = {
      {"dejavu SANS", m_dir / "fonts/DejaVuSans.ttf", 0},
      // A later record (the Japanese name), which the name list does not show.
      {"IPA\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF", m_dir / "fonts/ipag.ttf", 0},
      {wqy[2].front().m_name.c_str(), m_dir / "fonts/wqy-zenhei.ttc", 2},
      {"MS Gothic", m_dir / "fonts/ipag.ttf", 0},
      {"Cff Face", "", -1},
      {"DejaVu", "", -1},
  };
  for (const Case& c : cases) {
    FontRef ref;
    EXPECT_EQ(c.face >= 0, manager->Find(c.name, &ref)) << c.name;
    EXPECT_EQ(c.face >= 0, manager->Find(c.name)) << c.name;
    EXPECT_EQ(c.path, ref.m_path) << c.name;
    EXPECT_EQ(c.face, ref.m_face_index) << c.name;
  }
}

TEST_F(FontManagerTest, TheScanSkipsWhatIsNotARegularFileWithoutBlocking) {
  test::HangGuard guard;
  Link(kDejaVuSans, "DejaVuSans.ttf");
  for (const test::SpecialCase& c : test::SpecialCases()) {
    SCOPED_TRACE(c.name);
    const std::string ttf = m_dir / ("fonts/" + std::string(c.name) + ".ttf");
    const std::string ttc = m_dir / ("fonts/" + std::string(c.name) + ".ttc");
    test::MakeSpecialFile(c.kind, ttf);
    test::MakeSpecialFile(c.kind, ttc);
    // The readers refuse such a file themselves, whoever lists it.
    FaceList faces;
    EXPECT_EQ(-1, GetFontFacesFromTTF(ttf.c_str(), faces));
    EXPECT_EQ(-1, GetFontFacesFromTTC(ttc.c_str(), faces));
    EXPECT_TRUE(faces.empty());
    EXPECT_EQ(TTCdecomposer::kCannotOpen,
              TTCdecomposer::New(ttc.c_str(), (m_dir / "split.ttf").c_str())->Decompose());
  }
  std::vector<std::string> names;
  FontManager::Instance()->GetFontNames(names);
  EXPECT_EQ(std::vector<std::string>({"DejaVu Sans"}), names);
  EXPECT_TRUE(ScratchFiles().empty());
}

TEST_F(FontManagerTest, PlatformNamesFallBackToDejaVuSansWithoutAJapaneseGothic) {
  Link(kDejaVuSans, "DejaVuSans.ttf");
  Link(kWqyZenHei, "wqy-zenhei.ttc");
  FontRef ref;
  ASSERT_TRUE(FontManager::Instance()->Find("ms ui gothic", &ref));
  EXPECT_EQ(m_dir / "fonts/DejaVuSans.ttf", ref.m_path);
  EXPECT_NE(nullptr, FontManager::Instance()->GetFont("MS UI Gothic", 12));
}

TEST_F(FontManagerTest, OneGlyphFontPerNameResizedOnEachRequest) {
  Link(kDejaVuSans, "DejaVuSans.ttf");
  FontManager* manager = FontManager::Instance();
  FTFont* font = manager->GetFont("DejaVu Sans", 12);
  ASSERT_NE(nullptr, font);
  int small[2], large[2];
  ASSERT_EQ(0, GetTextSize("DejaVu Sans", 12, "Measure", small, nullptr, nullptr));
  EXPECT_EQ(font, manager->GetFont("DEJAVU SANS", 20));
  ASSERT_EQ(0, GetTextSize("dejavu sans", 20, "Measure", large, nullptr, nullptr));
  EXPECT_GT(large[0], small[0]);
  EXPECT_GT(large[1], small[1]);
  EXPECT_EQ(font, manager->GetFont("dejavu sans", 12));
}

TEST_F(FontManagerTest, NamesThatCannotBecomeFontsFailEveryTime) {
  Link(kDejaVuSans, "DejaVuSans.ttf");
  // Catalogued from its names, but FreeType finds nothing to draw with.
  Put("hollow.ttf", SingleFont(NamedFace("Hollow")));
  FontManager* manager = FontManager::Instance();
  ASSERT_TRUE(manager->Find("Hollow"));
  struct Case {
    const char* name;
    const char* error;
  } cases[] = {{"Unknown Family", "rc == 0"}, {"Hollow", "Error() == 0"}};
  for (const Case& c : cases) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      const std::string message = ExpectGeneralError([&] { manager->GetFont(c.name, 12); });
      EXPECT_NE(std::string::npos, message.find(c.error)) << c.name << ": " << message;
    }
  }
  EXPECT_NE(nullptr, manager->GetFont("DejaVu Sans", 12));
}

TEST_F(FontManagerTest, EmptyOrMissingFolderLeavesNothingToFind) {
  Put("notes.txt", "no font");
  FontManager* manager = FontManager::Instance();
  std::vector<std::string> names;
  manager->GetFontNames(names);
  EXPECT_TRUE(names.empty());
  EXPECT_NE(std::string::npos,
            ExpectGeneralError([&] { manager->Find("DejaVu Sans"); }).find("m_ffi_ary.size()"));
  Terminate();

  // A folder that cannot be listed fails the scan; the manager stays with an empty catalogue.
  os::SetFontFolder(m_dir / "missing");
  ExpectGeneralError([] { FontManager::Instance(); });
  EXPECT_NE(std::string::npos,
            ExpectGeneralError([] { FontManager::Instance()->Find("x"); }).find("m_ffi_ary.size()"));
}

TEST_F(FontManagerTest, CollectionFacesAreSplitPrivatelyAndRemovedByTerminate) {
  Link(kWqyZenHei, "wqy-zenhei.ttc");
  Link(kDejaVuSans, "DejaVuSans.ttf");
  FontManager* manager = FontManager::Instance();
  std::vector<std::string> names;
  manager->GetFontNames(names);
  std::vector<FTFont*> fonts;
  for (const std::string& name : names)
    fonts.push_back(manager->GetFont(name.c_str(), 16));
  EXPECT_EQ(fonts.end(), std::adjacent_find(fonts.begin(), fonts.end()));
  int size[2];
  ASSERT_EQ(0, GetTextSize("WenQuanYi Zen Hei", 16, "\xE4\xB8\xAD\xE6\x96\x87", size, nullptr, nullptr));
  EXPECT_GT(size[0], 0);

  // The three faces, split once, in one private folder of the temporary directory.
  std::vector<std::string> folders;
  os::ListDirectory(m_dir / "tmp", "*", folders);
  ASSERT_EQ(1u, folders.size());
  EXPECT_EQ(0u, folders[0].find("fg_fonts-"));
  struct stat st;
  ASSERT_EQ(0, stat((m_dir / ("tmp/" + folders[0])).c_str(), &st));
  EXPECT_EQ(0700u, st.st_mode & 0777);
  EXPECT_EQ(3u, ScratchFiles().size());

  Terminate();
  EXPECT_TRUE(ScratchFiles().empty());
  std::vector<std::string> left;
  os::ListDirectory(m_dir / "tmp", "*", left);
  EXPECT_TRUE(left.empty()) << "the scratch folder goes too";

  // The next measurement builds a new manager, which scans the folder again.
  Link(kDejaVuSansBold, "DejaVuSans-Bold.ttf");
  ASSERT_EQ(0, GetTextSize("DejaVu Sans Bold", 12, "Again", size, nullptr, nullptr));
  EXPECT_TRUE(FontManager::Instance()->Find("DejaVu Sans Bold"));
  ASSERT_EQ(0, GetTextSize("WenQuanYi Zen Hei Mono", 12, "Again", size, nullptr, nullptr));
  EXPECT_EQ(3u, ScratchFiles().size());
}

// Same-named collections in two folders that fontconfig lists.
TEST_F(FontManagerTest, SameNamedCollectionsInTwoFoldersKeepApart) {
  ASSERT_EQ(0, os::CreateDirectories(m_dir / "a"));
  ASSERT_EQ(0, os::CreateDirectories(m_dir / "b"));
  ASSERT_EQ(0, symlink(kWqyZenHei, (m_dir / "a/same.ttc").c_str()));
  // The second copy's family names say "WenQuanYj" in both encodings.
  std::string renamed = ReadBytes(kWqyZenHei);
  for (const std::string& from : {std::string("WenQuanYi"), Utf16Be(u"WenQuanYi")}) {
    std::string to = from;
    to[to.size() - 1] = 'j';
    for (std::size_t at = renamed.find(from); at != std::string::npos; at = renamed.find(from, at + 1))
      renamed.replace(at, to.size(), to);
  }
  test::WriteFile(m_dir / "b/same.ttc", renamed);
  test::WriteFile(m_dir / "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + m_dir / "a" +
                                            "</dir><dir>" + m_dir / "b" + "</dir><cachedir>" +
                                            m_dir / "cache" + "</cachedir></fontconfig>\n");
  os::ReleaseFontList();
  setenv("FONTCONFIG_FILE", (m_dir / "fonts.conf").c_str(), 1);
  os::SetFontFolder(std::string());

  FontManager* manager = FontManager::Instance();
  FontRef first, second;
  ASSERT_TRUE(manager->Find("WenQuanYi Zen Hei", &first));
  ASSERT_TRUE(manager->Find("WenQuanYj Zen Hei", &second));
  EXPECT_EQ(m_dir / "a/same.ttc", first.m_path);
  EXPECT_EQ(m_dir / "b/same.ttc", second.m_path);
  EXPECT_NE(manager->GetFont("WenQuanYi Zen Hei", 12), manager->GetFont("WenQuanYj Zen Hei", 12));

  const std::vector<std::string> files = ScratchFiles();
  ASSERT_EQ(6u, files.size());
  std::vector<std::string> split_names;
  for (const std::string& file : files) {
    FaceList faces;
    ASSERT_EQ(0, GetFontFacesFromTTF(file.c_str(), faces));
    split_names.push_back(faces.at(0).at(0).m_name);
  }
  std::sort(split_names.begin(), split_names.end());
  EXPECT_EQ(split_names.end(), std::adjacent_find(split_names.begin(), split_names.end()));
  Terminate();
  unsetenv("FONTCONFIG_FILE");
  EXPECT_TRUE(ScratchFiles().empty());
}

}  // namespace
}  // namespace fg
}  // namespace glps
}  // namespace tavix
