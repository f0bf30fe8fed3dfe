#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "fixtures/HeldElsewhere.h"
#include "fixtures/TempDir.h"
#include "tavix/os/Directory.h"
#include "tavix/os/File.h"

namespace tavix {
namespace test {
namespace {

using tavix::os::File;
using tavix::os::OpenFile;
using tavix::os::OpenMode;
using tavix::os::Share;

struct Access {
  const char* name;
  OpenMode mode;
  Share share;
};
const Access kDenyWriteWriter = {"deny-write writer", OpenMode::Append, Share::DenyWrite};
const Access kDenyWriteReader = {"deny-write reader", OpenMode::Read, Share::DenyWrite};
const Access kSharedWriter = {"shared writer", OpenMode::Append, Share::DenyNone};
const Access kSharedReader = {"shared reader", OpenMode::Read, Share::DenyNone};

int Open(const std::string& path, const Access& access, File& file) {
  return OpenFile(path, access.mode, access.share, file);
}

TEST(FileSharing, SecondOpenInTheSameProcess) {
  TempDir tmp;
  const std::string path = tmp / "f";
  WriteFile(path, "data");
  struct Case {
    Access first, second;
    int result;
  };
  const std::vector<Case> cases = {
      {kDenyWriteWriter, kDenyWriteWriter, EBUSY}, {kDenyWriteWriter, kDenyWriteReader, EBUSY},
      {kDenyWriteWriter, kSharedWriter, EBUSY},    {kDenyWriteWriter, kSharedReader, 0},
      {kDenyWriteReader, kSharedWriter, EBUSY},    {kDenyWriteReader, kSharedReader, 0},
      {kSharedWriter, kDenyWriteWriter, EBUSY},    {kSharedWriter, kDenyWriteReader, EBUSY},
      {kSharedWriter, kSharedWriter, 0},           {kSharedReader, kDenyWriteWriter, 0},
      {kSharedReader, kSharedWriter, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first.name) + " then " + c.second.name);
    File first, second;
    ASSERT_EQ(0, Open(path, c.first, first));
    EXPECT_EQ(c.result, Open(path, c.second, second));
    EXPECT_EQ(c.result == 0, second.IsOpen());
    first.Close();
    second.Close();
    // Released on close.
    EXPECT_EQ(0, Open(path, kDenyWriteWriter, second));
  }
  EXPECT_EQ("data", ReadFile(path));
}

TEST(FileSharing, ARefusedTruncatingOpenLeavesTheContent) {
  TempDir tmp;
  const std::string path = tmp / "f";
  WriteFile(path, "precious");
  File holder, writer;
  ASSERT_EQ(0, Open(path, kDenyWriteWriter, holder));
  EXPECT_EQ(EBUSY, OpenFile(path, OpenMode::Write, Share::DenyNone, writer));
  EXPECT_EQ("precious", ReadFile(path));
  holder.Close();
  ASSERT_EQ(0, OpenFile(path, OpenMode::Write, Share::DenyNone, writer));
  EXPECT_EQ(0, writer.Write("new"));
  writer.Close();
  EXPECT_EQ("new", ReadFile(path));
}

TEST(FileSharing, AMovedHandleKeepsTheHold) {
  TempDir tmp;
  const std::string path = tmp / "f";
  File moved;
  {
    File original;
    ASSERT_EQ(0, Open(path, kDenyWriteWriter, original));
    moved = std::move(original);
    EXPECT_FALSE(original.IsOpen());
  }
  File other;
  EXPECT_EQ(EBUSY, Open(path, kSharedWriter, other));
  EXPECT_TRUE(tavix::os::IsHeldDenyWrite(path));
  moved.Close();
  EXPECT_FALSE(tavix::os::IsHeldDenyWrite(path));
}

TEST(FileSharing, AFileWithoutWritePermissionIsReadOnly) {
  TempDir tmp;
  const std::string path = tmp / "ro";
  WriteFile(path, "ro");
  ASSERT_EQ(0, chmod(path.c_str(), 0444));
  File file;
  for (OpenMode mode : {OpenMode::Write, OpenMode::Append, OpenMode::ReadWrite})
    EXPECT_EQ(EACCES, OpenFile(path, mode, Share::DenyNone, file));
  EXPECT_EQ("ro", ReadFile(path));
  ASSERT_EQ(0, OpenFile(path, OpenMode::Read, Share::DenyWrite, file));
  std::string content;
  EXPECT_EQ(0, file.ReadAll(content));
  EXPECT_EQ("ro", content);
}

TEST(FileSharing, AHoldInAnotherProcessRefusesWriters) {
  TempDir tmp;
  const std::string path = tmp / "f";
  WriteFile(path, "x");
  File file;
  {
    HeldElsewhere held(path);
    ASSERT_TRUE(held.ok());
    EXPECT_EQ(EBUSY, Open(path, kDenyWriteWriter, file));
    EXPECT_EQ(EBUSY, Open(path, kSharedWriter, file));
    EXPECT_EQ(0, Open(path, kSharedReader, file));
    file.Close();
    EXPECT_EQ(EBUSY, tavix::os::SaveFileAtomically(path, "replaced"));
    EXPECT_EQ("x", ReadFile(path));
  }
  EXPECT_EQ(0, Open(path, kDenyWriteWriter, file));
}

TEST(FileOperations, RemoveAndRenameRefuseAFileHeldDenyWrite) {
  TempDir tmp;
  const std::string path = tmp / "held";
  WriteFile(path, "held");
  WriteFile(tmp / "other", "other");
  File holder;
  ASSERT_EQ(0, Open(path, kDenyWriteReader, holder));
  EXPECT_EQ(EBUSY, tavix::os::RemoveFile(path));
  EXPECT_EQ(EBUSY, tavix::os::RenameNoReplace(path, tmp / "moved"));
  EXPECT_EQ(EBUSY, tavix::os::RenameReplace(path, tmp / "moved"));
  EXPECT_EQ(EBUSY, tavix::os::RenameReplace(tmp / "other", path));
  EXPECT_EQ(EBUSY, tavix::os::CopyOver(tmp / "other", path));
  EXPECT_EQ("held", ReadFile(path));
  EXPECT_EQ("other", ReadFile(tmp / "other"));
  holder.Close();
  EXPECT_EQ(0, tavix::os::RenameNoReplace(path, tmp / "moved"));
  EXPECT_EQ(0, tavix::os::RemoveFile(tmp / "moved"));
  EXPECT_EQ(ENOENT, tavix::os::RemoveFile(tmp / "moved"));
}

TEST(FileOperations, RenameNoReplaceRefusesAnExistingTarget) {
  TempDir tmp;
  WriteFile(tmp / "a", "a");
  WriteFile(tmp / "b", "b");
  EXPECT_EQ(EEXIST, tavix::os::RenameNoReplace(tmp / "a", tmp / "b"));
  EXPECT_EQ("a", ReadFile(tmp / "a"));
  EXPECT_EQ("b", ReadFile(tmp / "b"));
  EXPECT_EQ(0, tavix::os::RenameReplace(tmp / "a", tmp / "b"));
  EXPECT_EQ("a", ReadFile(tmp / "b"));
  EXPECT_FALSE(tavix::os::IsHeldDenyWrite(tmp / "a"));
}

TEST(FileOperations, CopyIfNotExists) {
  TempDir tmp;
  const std::string big(200000, 'z');
  WriteFile(tmp / "src", big);
  ASSERT_EQ(0, chmod((tmp / "src").c_str(), 0640));
  WriteFile(tmp / "existing", "mine");

  EXPECT_EQ(EEXIST, tavix::os::CopyIfNotExists(tmp / "src", tmp / "existing"));
  EXPECT_EQ("mine", ReadFile(tmp / "existing"));

  EXPECT_EQ(0, tavix::os::CopyIfNotExists(tmp / "src", tmp / "copy"));
  EXPECT_EQ(big, ReadFile(tmp / "copy"));
  struct stat st;
  ASSERT_EQ(0, stat((tmp / "copy").c_str(), &st));
  EXPECT_EQ(0640u, st.st_mode & 0777u);

  EXPECT_EQ(ENOENT, tavix::os::CopyIfNotExists(tmp / "missing", tmp / "none"));
  // A source that fails while being read leaves no partial target behind.
  ASSERT_EQ(0, mkdir((tmp / "dir").c_str(), 0755));
  EXPECT_EQ(EISDIR, tavix::os::CopyIfNotExists(tmp / "dir", tmp / "partial"));
  EXPECT_NE(0, access((tmp / "partial").c_str(), F_OK));
  EXPECT_NE(0, access((tmp / "none").c_str(), F_OK));
}

TEST(FileOperations, CopyOverReplacesTheContent) {
  TempDir tmp;
  WriteFile(tmp / "src", "short");
  WriteFile(tmp / "dst", "a much longer old content");
  EXPECT_EQ(0, tavix::os::CopyOver(tmp / "src", tmp / "dst"));
  EXPECT_EQ("short", ReadFile(tmp / "dst"));
  EXPECT_EQ(0, tavix::os::CopyOver(tmp / "src", tmp / "new"));
  EXPECT_EQ("short", ReadFile(tmp / "new"));
  EXPECT_EQ(ENOENT, tavix::os::CopyOver(tmp / "missing", tmp / "dst"));
  EXPECT_EQ("short", ReadFile(tmp / "dst"));
}

}  // namespace
}  // namespace test
}  // namespace tavix

namespace tavix {
namespace test {
namespace {

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  tavix::os::ListDirectory(dir, "*", names);
  return names;
}

TEST(SaveFileAtomically, CreatesAndReplacesKeepingThePermissions) {
  TempDir tmp;
  const std::string path = tmp / "design.xml";
  EXPECT_EQ(0, tavix::os::SaveFileAtomically(path, "first"));
  EXPECT_EQ("first", ReadFile(path));
  ASSERT_EQ(0, chmod(path.c_str(), 0640));
  EXPECT_EQ(0, tavix::os::SaveFileAtomically(path, std::string(100000, 's')));
  EXPECT_EQ(std::string(100000, 's'), ReadFile(path));
  struct stat st;
  ASSERT_EQ(0, stat(path.c_str(), &st));
  EXPECT_EQ(0640u, st.st_mode & 0777u);
  EXPECT_EQ(std::vector<std::string>({"design.xml"}), Entries(tmp.path()));
}

TEST(SaveFileAtomically, ARefusedSaveLeavesTheOldFileWhole) {
  TempDir tmp;
  const std::string path = tmp / "held.xml";
  WriteFile(path, "old");
  {
    File holder;
    ASSERT_EQ(0, OpenFile(path, OpenMode::Read, Share::DenyWrite, holder));
    EXPECT_EQ(EBUSY, tavix::os::SaveFileAtomically(path, "new"));
  }
  ASSERT_EQ(0, chmod(path.c_str(), 0444));
  EXPECT_EQ(EACCES, tavix::os::SaveFileAtomically(path, "new"));
  EXPECT_EQ("old", ReadFile(path));
  ASSERT_EQ(0, mkdir((tmp / "dir").c_str(), 0755));
  EXPECT_EQ(EISDIR, tavix::os::SaveFileAtomically(tmp / "dir", "new"));
  EXPECT_EQ(ENOENT, tavix::os::SaveFileAtomically(tmp / "missing/file", "new"));
  EXPECT_EQ(std::vector<std::string>({"dir", "held.xml"}), Entries(tmp.path()));
}

}  // namespace
}  // namespace test
}  // namespace tavix
