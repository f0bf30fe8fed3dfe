#include <gtest/gtest.h>

#include <errno.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "fixtures/HeldElsewhere.h"
#include "fixtures/TempDir.h"
#include "tavix/os/Directory.h"
#include "tavix/os/File.h"
#include "tavix/os/SaveFiles.h"

namespace {

using tavix::os::SaveFilePairAtomically;
using tavix::os::SaveStep;
using tavix::test::ReadFile;
using tavix::test::TempDir;
using tavix::test::WriteFile;

std::vector<std::string> Listing(const TempDir& dir) {
  std::vector<std::string> names;
  tavix::os::ListDirectory(dir.path(), "*", names);
  return names;
}

mode_t Mode(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(SaveFilePair, CreatesAndReplacesBothKeepingPermissions) {
  TempDir dir;
  const std::string first = dir / "a.output", second = dir / "a.design";
  ASSERT_EQ(0, SaveFilePairAtomically(first, "one", second, "two"));
  EXPECT_EQ("one", ReadFile(first));
  EXPECT_EQ("two", ReadFile(second));
  ASSERT_EQ(0, chmod(first.c_str(), 0640));
  ASSERT_EQ(0, SaveFilePairAtomically(first, "three", second, ""));
  EXPECT_EQ("three", ReadFile(first));
  EXPECT_EQ("", ReadFile(second));
  EXPECT_EQ(0640u, Mode(first));
  EXPECT_EQ((std::vector<std::string>{"a.design", "a.output"}), Listing(dir));
}

// What keeps one of the two files from being replaced; neither changes.
TEST(SaveFilePair, ARefusedFileLeavesBothUntouched) {
  TempDir dir;
  const std::string first = dir / "p.output", second = dir / "p.design";
  for (int which = 0; which < 2; ++which) {
    const std::string& refused = which == 0 ? first : second;
    SCOPED_TRACE(refused);
    WriteFile(first, "old first");
    WriteFile(second, "old second");
    {
      tavix::os::File held;
      ASSERT_EQ(0,
                tavix::os::OpenFile(refused, tavix::os::OpenMode::Read, tavix::os::Share::DenyWrite, held));
      EXPECT_EQ(EBUSY, SaveFilePairAtomically(first, "new", second, "new"));
    }
    {
      tavix::test::HeldElsewhere held(refused);
      ASSERT_TRUE(held.ok());
      EXPECT_EQ(EBUSY, SaveFilePairAtomically(first, "new", second, "new"));
    }
    ASSERT_EQ(0, chmod(refused.c_str(), 0444));
    EXPECT_EQ(EACCES, SaveFilePairAtomically(first, "new", second, "new"));
    ASSERT_EQ(0, chmod(refused.c_str(), 0644));
    EXPECT_EQ("old first", ReadFile(first));
    EXPECT_EQ("old second", ReadFile(second));
    EXPECT_EQ((std::vector<std::string>{"p.design", "p.output"}), Listing(dir));
  }
  EXPECT_EQ(EISDIR, SaveFilePairAtomically(dir.path(), "new", second, "new"));
  EXPECT_EQ("old second", ReadFile(second));
}

SaveStep s_step;
std::string s_path;

int FailAt(SaveStep step, const std::string& path) {
  return step == s_step && path == s_path ? ENOSPC : 0;
}

// Every step of both files, with and without old files in place.
TEST(SaveFilePair, AFailureAtAnyStepLeavesBothAsTheyWere) {
  for (bool existing : {true, false}) {
    for (SaveStep step : {SaveStep::Write, SaveStep::Flush, SaveStep::Rename}) {
      for (int which = 0; which < 2; ++which) {
        TempDir dir;
        const std::string first = dir / "f.output", second = dir / "f.design";
        if (existing) {
          WriteFile(first, "old first");
          WriteFile(second, "old second");
        }
        const std::vector<std::string> before = Listing(dir);
        s_step = step;
        s_path = which == 0 ? first : second;
        tavix::os::SetSaveFaultHook(FailAt);
        EXPECT_EQ(ENOSPC, SaveFilePairAtomically(first, "new first", second, "new second"));
        tavix::os::SetSaveFaultHook(nullptr);
        EXPECT_EQ(before, Listing(dir)) << existing << static_cast<int>(step) << which;
        if (existing) {
          EXPECT_EQ("old first", ReadFile(first));
          EXPECT_EQ("old second", ReadFile(second));
        }
        EXPECT_EQ(0, SaveFilePairAtomically(first, "new first", second, "new second"));
        EXPECT_EQ("new first", ReadFile(first));
        EXPECT_EQ("new second", ReadFile(second));
      }
    }
  }
}

}  // namespace
