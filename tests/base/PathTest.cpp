#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/TempDir.h"
#include "tavix/base/ModuleInfo.h"
#include "tavix/base/ReplaceString.h"
#include "tavix/base/SplitPath.h"
#include "tavix/os/Module.h"

namespace tavix {
namespace test {
namespace {

TEST(SplitPath, TableOfPaths) {
  struct Case {
    std::string path, name, name_ex, directory;
  };
  const std::vector<Case> cases = {
      {"C:\\a\\b.c.txt", "b.c", "b.c.txt", "C:\\a\\"},
      {"/home/u/prog.design", "prog", "prog.design", "/home/u/"},
      {"/home/u/", "", "", "/home/u/"},
      {"C:\\a\\", "", "", "C:\\a\\"},
      {"noext", "noext", "noext", ""},
      {"dir/noext", "noext", "noext", "dir/"},
      {"a.b/c", "c", "c", "a.b/"},
      {"mixed\\sep/x.y", "x", "x.y", "mixed\\sep/"},
      {"D:file.txt", "file", "file.txt", "D:"},
      {"D:", "", "", "D:"},
      {"/x/.hidden", "", ".hidden", "/x/"},
      {"/x/trail.", "trail", "trail.", "/x/"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.name, tavix::base::SplitFileName(c.path));
    EXPECT_EQ(c.name_ex, tavix::base::SplitFileNameEx(c.path));
    EXPECT_EQ(c.directory, tavix::base::SplitDirectoryName(c.path));
  }
  // No limit of the platform's path length.
  const std::string long_name(400, 'n');
  EXPECT_EQ(long_name, tavix::base::SplitFileName("/d/" + long_name + ".e"));
}

TEST(ReplaceString, TableOfReplacements) {
  struct Case {
    std::string src, from, to, result;
  };
  const std::vector<Case> cases = {
      {"aaa", "a", "aa", "aaaaaa"}, {"abcabc", "b", "", "acac"},
      {"abc", "x", "y", "abc"},     {"abc", "", "y", "abc"},
      {"", "a", "b", ""},           {"a.b.c", ".", "\\", "a\\b\\c"},
      {"xxxx", "xx", "x", "xx"},    {"um1 um12", "um1", "um2", "um2 um22"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.result, tavix::base::ReplaceString(c.src, c.from, c.to))
        << c.src << " " << c.from << " " << c.to;
}

class GetModuleInfoTest : public ::testing::Test {
 protected:
  void TearDown() override { tavix::os::SetHostDirectory(""); }

  char m_drive[260], m_dir[260], m_fname[260], m_ext[260];
};

TEST_F(GetModuleInfoTest, SplitsTheHostProgramsPath) {
  TempDir tmp;
  tavix::os::SetHostDirectory(tmp.path());
  ASSERT_TRUE(tavix::base::GetModuleInfo(m_drive, m_dir, m_fname, m_ext));
  EXPECT_STREQ("", m_drive);
  EXPECT_EQ(tmp.path() + "/", std::string(m_dir));
  EXPECT_STREQ("tavix_base_tests", m_fname);
  EXPECT_STREQ("", m_ext);
}

TEST_F(GetModuleInfoTest, FalseAndBuffersUntouchedWhenAPartDoesNotFit) {
  tavix::os::SetHostDirectory("/" + std::string(259, 'd'));
  for (char* buffer : {m_drive, m_dir, m_fname, m_ext})
    std::memset(buffer, '#', 260);
  EXPECT_FALSE(tavix::base::GetModuleInfo(m_drive, m_dir, m_fname, m_ext));
  for (char* buffer : {m_drive, m_dir, m_fname, m_ext})
    EXPECT_EQ(std::string(260, '#'), std::string(buffer, 260));

  // 258 characters and a separator still fit with the terminating zero.
  tavix::os::SetHostDirectory("/" + std::string(257, 'd'));
  EXPECT_TRUE(tavix::base::GetModuleInfo(m_drive, m_dir, m_fname, m_ext));
  EXPECT_EQ(259u, std::strlen(m_dir));
}

}  // namespace
}  // namespace test
}  // namespace tavix
