#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "fixtures/ChildProcess.h"
#include "fixtures/SpecialFiles.h"
#include "fixtures/TempDir.h"
#include "tavix/base/CollectFiles.h"
#include "tavix/base/CurrentDirectoryKeepper.h"
#include "tavix/base/FileInfo.h"
#include "tavix/os/File.h"

namespace tavix {
namespace test {
namespace {

using tavix::base::FileExists;
using tavix::base::FileIsWritable;
using tavix::base::GetFileSize;

TEST(FileInfo, ExistsAndSize) {
  TempDir tmp;
  WriteFile(tmp / "five", "12345");
  WriteFile(tmp / "empty", "");
  ASSERT_EQ(0, mkdir((tmp / "dir").c_str(), 0755));
  ASSERT_EQ(0, symlink((tmp / "five").c_str(), (tmp / "link").c_str()));
  ASSERT_EQ(0, mkfifo((tmp / "fifo").c_str(), 0644));
  struct Case {
    std::string path;
    bool exists;
    std::int64_t size;
  };
  const std::vector<Case> cases = {
      {tmp / "five", true, 5}, {tmp / "empty", true, 0}, {tmp / "missing", false, 0},
      {tmp / "dir", true, 0},  {tmp / "link", true, 5},  {tmp / "fifo", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.exists, FileExists(c.path.c_str()));
    EXPECT_EQ(c.size, GetFileSize(c.path.c_str()));
  }
  EXPECT_FALSE(FileExists(nullptr));
  EXPECT_EQ(0, GetFileSize(nullptr));
}

TEST(FileIsWritable, CreatesAMissingFileEmptyAndKeepsContent) {
  TempDir tmp;
  EXPECT_TRUE(FileIsWritable(tmp / "new.txt"));
  EXPECT_TRUE(FileExists((tmp / "new.txt").c_str()));
  EXPECT_EQ("", ReadFile(tmp / "new.txt"));

  WriteFile(tmp / "old.txt", "content");
  EXPECT_TRUE(FileIsWritable(tmp / "old.txt"));
  EXPECT_EQ("content", ReadFile(tmp / "old.txt"));
}

TEST(FileIsWritable, FalseForWhatCannotBeWritten) {
  TempDir tmp;
  WriteFile(tmp / "read-only", "kept");
  ASSERT_EQ(0, chmod((tmp / "read-only").c_str(), 0444));
  ASSERT_EQ(0, mkdir((tmp / "dir").c_str(), 0755));
  EXPECT_FALSE(FileIsWritable(tmp / "read-only"));
  EXPECT_EQ("kept", ReadFile(tmp / "read-only"));
  EXPECT_FALSE(FileIsWritable(tmp / "dir"));
  EXPECT_FALSE(FileIsWritable(tmp / "missing-dir/file"));
  EXPECT_FALSE(FileExists((tmp / "missing-dir").c_str()));
}

TEST(FileIsWritable, FalseForWhatIsNotARegularFileWithoutBlocking) {
  HangGuard guard;
  TempDir tmp;
  for (const SpecialCase& c : SpecialCases()) {
    SCOPED_TRACE(c.name);
    const std::string path = tmp / c.name;
    MakeSpecialFile(c.kind, path);
    EXPECT_FALSE(FileIsWritable(path));
    EXPECT_TRUE(IsSpecialFile(c.kind, path));
  }
}

TEST(FileIsWritable, FalseWhileAnotherHandleOfThisProcessHoldsIt) {
  TempDir tmp;
  const std::string path = tmp / "held";
  struct Case {
    const char* what;
    tavix::os::OpenMode mode;
    tavix::os::Share share;
    bool writable;
  };
  const std::vector<Case> cases = {
      {"deny-write writer", tavix::os::OpenMode::Append, tavix::os::Share::DenyWrite, false},
      {"deny-write reader", tavix::os::OpenMode::Read, tavix::os::Share::DenyWrite, false},
      {"shared writer", tavix::os::OpenMode::Append, tavix::os::Share::DenyNone, false},
      {"shared reader", tavix::os::OpenMode::Read, tavix::os::Share::DenyNone, true},
  };
  WriteFile(path, "x");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tavix::os::File holder;
    ASSERT_EQ(0, tavix::os::OpenFile(path, c.mode, c.share, holder));
    EXPECT_EQ(c.writable, FileIsWritable(path));
    holder.Close();
    EXPECT_TRUE(FileIsWritable(path));
  }
}

TEST(FileIsWritable, FalseWhileAnotherProcessHoldsIt) {
  TempDir tmp;
  const std::string path = tmp / "shared.txt";
  {
    ChildProcess child({"hold", path});
    ASSERT_EQ("held", child.ReadLine());
    EXPECT_FALSE(FileIsWritable(path));
    EXPECT_EQ(0, child.Wait());
  }
  EXPECT_TRUE(FileIsWritable(path));

  // And the other way round: a child process sees this process's hold.
  {
    tavix::os::File holder;
    ASSERT_EQ(0, tavix::os::OpenFile(path, tavix::os::OpenMode::Append, tavix::os::Share::DenyWrite, holder));
    EXPECT_EQ(1, RunChild({"writable", path}));
  }
  EXPECT_EQ(0, RunChild({"writable", path}));
}

TEST(CollectFiles, AppendsSortedNamesWithoutExtension) {
  TempDir tmp;
  for (const char* name :
       {"b.design", "a.design", "B.design", "x.y.design", "c.DESIGN", "d.design.bak", "noext"})
    WriteFile(tmp / name, "");
  ASSERT_EQ(0, mkdir((tmp / "sub.design").c_str(), 0755));

  std::vector<std::string> names = {"already"};
  EXPECT_TRUE(tavix::base::CollectFiles(tmp.path(), "*.design", names));
  EXPECT_EQ(std::vector<std::string>({"already", "B", "a", "b", "sub", "x.y"}), names);

  std::vector<std::string> all;
  EXPECT_TRUE(tavix::base::CollectFiles(tmp.path(), "*.*", all));
  // "*.*" also takes names without a full stop.
  EXPECT_EQ(std::vector<std::string>({"B", "a", "b", "c", "d.design", "noext", "sub", "x.y"}), all);
}

TEST(CollectFiles, FalseAndUnchangedWithoutMatch) {
  TempDir tmp;
  WriteFile(tmp / "a.txt", "");
  std::vector<std::string> names = {"kept"};
  EXPECT_FALSE(tavix::base::CollectFiles(tmp.path(), "*.design", names));
  EXPECT_FALSE(tavix::base::CollectFiles(tmp / "missing", "*", names));
  EXPECT_EQ(std::vector<std::string>({"kept"}), names);
}

TEST(CurrentDirectoryKeepper, RestoresTheDirectoryAlsoThroughACopy) {
  TempDir tmp;
  ASSERT_EQ(0, mkdir((tmp / "x").c_str(), 0755));
  const tavix::base::CurrentDirectoryKeepper outer;
  ASSERT_FALSE(outer.m_directory.empty());
  ASSERT_EQ(0, chdir(tmp.path().c_str()));
  {
    tavix::base::CurrentDirectoryKeepper keeper;
    EXPECT_EQ(tmp.path(), keeper.m_directory);
    {
      const tavix::base::CurrentDirectoryKeepper copy(keeper);
      ASSERT_EQ(0, chdir("x"));
    }
    char* cwd = getcwd(nullptr, 0);
    EXPECT_EQ(tmp.path(), std::string(cwd));
    free(cwd);
    ASSERT_EQ(0, chdir("/"));
  }
  char* cwd = getcwd(nullptr, 0);
  EXPECT_EQ(tmp.path(), std::string(cwd));
  free(cwd);
  ASSERT_EQ(0, chdir(outer.m_directory.c_str()));
}

}  // namespace
}  // namespace test
}  // namespace tavix
