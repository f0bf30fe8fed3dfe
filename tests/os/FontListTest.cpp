#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/TempDir.h"
#include "tavix/os/Directory.h"
#include "tavix/os/Fonts.h"

namespace tavix {
namespace os {
namespace {

class FontListTest : public testing::Test {
 protected:
  void TearDown() override { SetFontFolder(std::string()); }
  test::TempDir m_dir;
};

TEST_F(FontListTest, InstalledFontsAreSortedTrueTypeFilesOnce) {
  // A stale user cache would be rebuilt here, not in the user's home.
  setenv("XDG_CACHE_HOME", m_dir.path().c_str(), 1);
  std::vector<std::string> paths;
  ASSERT_EQ(0, ListFontFiles(paths));
  EXPECT_TRUE(std::is_sorted(paths.begin(), paths.end()));
  EXPECT_EQ(paths.end(), std::adjacent_find(paths.begin(), paths.end()));
  for (const char* installed :
       {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"})
    EXPECT_NE(paths.end(), std::find(paths.begin(), paths.end(), installed)) << installed;
  for (const std::string& path : paths)
    EXPECT_NE(std::string::npos, path.find(".tt")) << path;

  // fontconfig is released and comes back on the next listing.
  ReleaseFontList();
  std::vector<std::string> again;
  ASSERT_EQ(0, ListFontFiles(again));
  EXPECT_EQ(paths, again);
  ReleaseFontList();
}

TEST_F(FontListTest, FolderListsItsTrueTypeFilesInAnyCase) {
  for (const char* name : {"b.ttf", "a.TTC", "c.ttx", "d.otf", "e.ttf.bak", "noext", ".hidden.ttf"})
    test::WriteFile(m_dir / name, "x");
  ASSERT_EQ(0, CreateDirectories(m_dir / "sub.ttf"));
  SetFontFolder(m_dir.path());
  EXPECT_EQ(m_dir.path(), GetFontFolder());
  std::vector<std::string> paths;
  ASSERT_EQ(0, ListFontFiles(paths));
  const std::vector<std::string> expected = {m_dir / ".hidden.ttf", m_dir / "a.TTC", m_dir / "b.ttf",
                                             m_dir / "c.ttx"};
  EXPECT_EQ(expected, paths);
}

TEST_F(FontListTest, MissingFolderFailsAndKeepsTheList) {
  SetFontFolder(m_dir / "missing");
  std::vector<std::string> paths = {"kept"};
  EXPECT_NE(0, ListFontFiles(paths));
  EXPECT_EQ(std::vector<std::string>{"kept"}, paths);
}

TEST(FontAliasTest, PlatformNamesStandForJapaneseGothicThenDejaVuSans) {
  struct Case {
    const char* name;
    bool aliased;
  } cases[] = {
      {"MS Gothic", true},
      {"ms ui gothic", true},
      {"\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF", true},
      {"MS Mincho", false},
      {"MS Gothic2", false},
      {"DejaVu Sans", false},
      {"", false},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> aliases = GetFontAliases(c.name);
    EXPECT_EQ(c.aliased, !aliases.empty()) << c.name;
    if (!aliases.empty()) {
      EXPECT_EQ("IPAGothic", aliases.front());
      EXPECT_EQ("DejaVu Sans", aliases.back());
    }
  }
}

}  // namespace
}  // namespace os
}  // namespace tavix
