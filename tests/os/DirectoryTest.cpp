#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "fixtures/TempDir.h"
#include "tavix/os/Directory.h"

namespace tavix {
namespace test {
namespace {

using Names = std::vector<std::string>;

TEST(ListDirectory, SortedCaseSensitiveWildcards) {
  TempDir tmp;
  for (const char* name : {"b.design", "a.design", "A.design", "c.DESIGN", "noext", "x.y.design",
                           ".hidden.design", "a.design.bak", "back\\slash.design"})
    WriteFile(tmp / name, "");
  ASSERT_EQ(0, mkdir((tmp / "sub.design").c_str(), 0755));
  const Names all = {".hidden.design",     "A.design", "a.design", "a.design.bak", "b.design",
                     "back\\slash.design", "c.DESIGN", "noext",    "sub.design",   "x.y.design"};
  struct Case {
    std::string pattern;
    Names names;
  };
  const std::vector<Case> cases = {
      {"*.design",
       {".hidden.design", "A.design", "a.design", "b.design", "back\\slash.design", "sub.design",
        "x.y.design"}},
      {"*.DESIGN", {"c.DESIGN"}},
      {"?.design", {"A.design", "a.design", "b.design"}},
      {"a*", {"a.design", "a.design.bak"}},
      {"back\\slash.design", {"back\\slash.design"}},
      {"*", all},
      {"*.*", all},
      {"*.txt", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    Names names;
    EXPECT_EQ(0, tavix::os::ListDirectory(tmp.path(), c.pattern, names));
    EXPECT_EQ(c.names, names);
  }
}

TEST(ListDirectory, AppendsAndReportsAMissingDirectory) {
  TempDir tmp;
  WriteFile(tmp / "f", "");
  Names names = {"first"};
  EXPECT_EQ(0, tavix::os::ListDirectory(tmp.path(), "*", names));
  EXPECT_EQ(Names({"first", "f"}), names);
  EXPECT_EQ(ENOENT, tavix::os::ListDirectory(tmp / "missing", "*", names));
  EXPECT_EQ(ENOTDIR, tavix::os::ListDirectory(tmp / "f", "*", names));
  EXPECT_EQ(Names({"first", "f"}), names);
}

TEST(CreateDirectories, CreatesEveryLevelWithTheDefaultPermissions) {
  TempDir tmp;
  const mode_t old_mask = umask(027);
  EXPECT_EQ(0, tavix::os::CreateDirectories(tmp / "a//b/c/"));
  umask(old_mask);
  for (const std::string& level : {tmp / "a", tmp / "a/b", tmp / "a/b/c"}) {
    struct stat st;
    ASSERT_EQ(0, stat(level.c_str(), &st)) << level;
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(0750u, st.st_mode & 0777u) << level;
  }
  EXPECT_EQ(0, tavix::os::CreateDirectories(tmp / "a/b")) << "an existing directory is fine";
}

TEST(CreateDirectories, RefusesAFileInTheWay) {
  TempDir tmp;
  WriteFile(tmp / "file", "x");
  EXPECT_EQ(ENOTDIR, tavix::os::CreateDirectories(tmp / "file"));
  EXPECT_EQ(ENOTDIR, tavix::os::CreateDirectories(tmp / "file/sub"));
  EXPECT_EQ(ENOENT, tavix::os::CreateDirectories(""));
  EXPECT_EQ("x", ReadFile(tmp / "file"));
}

TEST(CreateScratchDirectory, PrivateAndUnique) {
  TempDir tmp;
  const std::string one = tavix::os::CreateScratchDirectory("work-", tmp.path());
  const std::string two = tavix::os::CreateScratchDirectory("work-", tmp.path());
  ASSERT_FALSE(one.empty());
  ASSERT_FALSE(two.empty());
  EXPECT_NE(one, two);
  EXPECT_EQ(tmp / "work-", one.substr(0, one.size() - 6));
  struct stat st;
  ASSERT_EQ(0, stat(one.c_str(), &st));
  EXPECT_EQ(0700u, st.st_mode & 0777u);
  EXPECT_TRUE(tavix::os::CreateScratchDirectory("x", tmp / "missing").empty());
}

}  // namespace
}  // namespace test
}  // namespace tavix
