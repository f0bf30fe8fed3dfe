#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "fixtures/ConfigFixture.h"

namespace tavix {
namespace test {
namespace {

using tavix::base::GetTempDirectory;
using tavix::base::SetTempDirectory;

std::string ExecutableDirectory() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
  std::string exe(buffer, n > 0 ? static_cast<size_t>(n) : 0);
  return exe.substr(0, exe.rfind('/'));
}

TEST(TempDirectoryDefault, IsTheHostProgramsFolderPlusConfigName) {
  // Set when the library loaded (the fixtures restore it).
  EXPECT_EQ(ExecutableDirectory() + "/editor_host_config", GetTempDirectory());
}

TEST(TempDirectoryDefault, FollowsTheHostDirectory) {
  TempDir tmp;
  tavix::os::SetHostDirectory(tmp.path());
  tavix::base::InitTempDirectory();
  EXPECT_EQ(tmp.path() + "/editor_host_config", GetTempDirectory());
  tavix::os::SetHostDirectory(tmp.path() + "/");
  tavix::base::InitTempDirectory();
  EXPECT_EQ(tmp.path() + "/editor_host_config", GetTempDirectory());
  tavix::os::SetHostDirectory("");
  tavix::base::InitTempDirectory();
  EXPECT_EQ(ExecutableDirectory() + "/editor_host_config", GetTempDirectory());
}

using SetTempDirectoryTest = ConfigFixture;

TEST_F(SetTempDirectoryTest, TakesAnExistingWritableDirectoryAndLeavesNothingBehind) {
  const std::string dir = m_tmp / "existing";
  ASSERT_EQ(0, mkdir(dir.c_str(), 0755));
  // A file of the probe's old name stays as it was.
  WriteFile(dir + "/dummy.dummy", "keep");
  EXPECT_EQ(0, SetTempDirectory(dir));
  EXPECT_EQ(dir, GetTempDirectory());
  EXPECT_EQ(std::vector<std::string>({"dummy.dummy"}), Entries(dir));
  EXPECT_EQ("keep", ReadFile(dir + "/dummy.dummy"));
  EXPECT_TRUE(Entries(m_config).empty()) << "nothing was logged";
}

TEST_F(SetTempDirectoryTest, CreatesEveryMissingLevel) {
  const std::string dir = m_tmp / "a/b/c";
  const mode_t old_mask = umask(022);
  EXPECT_EQ(0, SetTempDirectory(dir));
  umask(old_mask);
  EXPECT_EQ(dir, GetTempDirectory());
  for (const std::string& level : {m_tmp / "a", m_tmp / "a/b", dir}) {
    struct stat st;
    ASSERT_EQ(0, stat(level.c_str(), &st)) << level;
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(0755u, st.st_mode & 0777u) << level;
  }
  EXPECT_TRUE(Entries(dir).empty());
}

// A directory in which no file can be created; empty when the process can write everywhere it can
// look.
std::string UnwritableDirectory(const TempDir& tmp) {
  const std::string mine = tmp / "read-only";
  mkdir(mine.c_str(), 0555);
  for (const std::string& dir : {mine, std::string("/proc/self")}) {
    const std::string probe = dir + "/probe";
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
      return dir;
    close(fd);
    unlink(probe.c_str());
  }
  return std::string();
}

TEST_F(SetTempDirectoryTest, RefusesWhatIsNoUsableDirectory) {
  WriteFile(m_tmp / "plain", "x");
  struct Case {
    const char* what;
    std::string path;
    const char* condition;
  };
  std::vector<Case> cases = {
      {"empty path", "", "0 == CreateDirectories( dir_name )"},
      {"regular file", m_tmp / "plain", "IsValidDirectoryName( dir_name )"},
      {"below a regular file", m_tmp / "plain/sub", "0 == CreateDirectories( dir_name )"},
  };
  const std::string unwritable = UnwritableDirectory(m_tmp);
  if (!unwritable.empty())
    cases.push_back({"unwritable directory", unwritable, "IsValidDirectoryName( dir_name )"});
  else
    std::cout << "no unwritable directory on this machine; that case is left out\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tavix::base::Terminate();
    unlink((m_config + "/error.log").c_str());
    unlink((m_config + "/error1.log").c_str());

    EXPECT_EQ(-50, SetTempDirectory(c.path));
    EXPECT_EQ(m_config, GetTempDirectory());
    const std::vector<std::string> lines = CrLfLines(ReadFile(m_config + "/error.log"));
    ASSERT_EQ(2u, lines.size()) << "time stamp and one entry";
    EXPECT_NE(std::string::npos, lines[1].find(std::string("[TAVIX PRE-CONDITION VIOLATION : [ ") +
                                               c.condition + " ], code : -50]"))
        << lines[1];
    EXPECT_NE(std::string::npos, lines[1].find("src/SetTempDirectory.cpp")) << lines[1];
  }
  EXPECT_EQ("x", ReadFile(m_tmp / "plain"));
}

}  // namespace
}  // namespace test
}  // namespace tavix
