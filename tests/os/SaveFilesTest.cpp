#include <gtest/gtest.h>

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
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

// A file name of size bytes ending in suffix, of ASCII letters or of three-byte UTF-8 characters (the
// rest in ASCII letters).
std::string NameOf(std::size_t size, bool utf8, const std::string& suffix) {
  std::string name;
  const std::string a = "\xe3\x81\x82";  // U+3042
  while (utf8 && name.size() + a.size() + suffix.size() <= size)
    name += a;
  while (name.size() + suffix.size() < size)
    name += 'x';
  return name + suffix;
}

// Names up to the longest file name: their temporary and kept names fit beside them.
TEST(SaveFilePair, TheLongestNamesSave) {
  for (bool utf8 : {false, true}) {
    for (std::size_t size : {240u, 254u, 255u}) {
      SCOPED_TRACE(std::to_string(size) + (utf8 ? " utf-8" : " ascii"));
      TempDir dir;
      const std::string first = dir / NameOf(size, utf8, ".output"),
                        second = dir / NameOf(size, utf8, ".design");
      ASSERT_EQ(0, SaveFilePairAtomically(first, "one", second, "two"));
      ASSERT_EQ(0, SaveFilePairAtomically(first, "three", second, "four"));
      EXPECT_EQ("three", ReadFile(first));
      EXPECT_EQ("four", ReadFile(second));
      ASSERT_EQ(0, tavix::os::SaveFileAtomically(second, "five"));
      EXPECT_EQ("five", ReadFile(second));
      std::vector<std::string> expected = {first.substr(dir.path().size() + 1),
                                           second.substr(dir.path().size() + 1)};
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(expected, Listing(dir));
    }
  }
}

std::vector<std::pair<SaveStep, std::string> > s_faults;

int FailEach(SaveStep step, const std::string& path) {
  for (const auto& fault : s_faults)
    if (fault.first == step && fault.second == path)
      return EIO;
  return 0;
}

// The second rename fails and so does the restore of the first file: the pair is put back by the next
// save or by a recovery, never left mixed.
TEST(SaveFilePair, TwoFailuresInARowArePutBackByTheNextSaveOrARecovery) {
  for (int next = 0; next < 2; ++next) {
    SCOPED_TRACE(next == 0 ? "recovery" : "save");
    TempDir dir;
    const std::string first = dir / "m.output", second = dir / "m.design";
    WriteFile(first, "old first");
    WriteFile(second, "old second");
    s_faults = {{SaveStep::Rename, second}, {SaveStep::Restore, first}};
    tavix::os::SetSaveFaultHook(FailEach);
    EXPECT_EQ(EIO, SaveFilePairAtomically(first, "new first", second, "new second"));
    // Until the next step, the old pair is kept aside.
    EXPECT_EQ(EIO, tavix::os::RecoverFilePair(first, second));
    tavix::os::SetSaveFaultHook(nullptr);
    EXPECT_EQ("old second", ReadFile(second));
    if (next == 0) {
      EXPECT_EQ(0, tavix::os::RecoverFilePair(first, second));
      EXPECT_EQ("old first", ReadFile(first));
      EXPECT_EQ("old second", ReadFile(second));
    } else {
      EXPECT_EQ(0, SaveFilePairAtomically(first, "newer first", second, "newer second"));
      EXPECT_EQ("newer first", ReadFile(first));
      EXPECT_EQ("newer second", ReadFile(second));
    }
    EXPECT_EQ((std::vector<std::string>{"m.design", "m.output"}), Listing(dir));
    EXPECT_EQ(0, tavix::os::RecoverFilePair(first, second));  // nothing kept: nothing changes
    EXPECT_EQ((std::vector<std::string>{"m.design", "m.output"}), Listing(dir));
  }
}

// What a process that ended in the middle of a save leaves: the old files kept under "<name>.kept",
// with the second file replaced already or not.
TEST(SaveFilePair, ARecoveryKeepsAPairThatWasReplacedAndRestoresOneThatWasNot) {
  struct Case {
    const char* what;
    std::string second_now;  // the second file as the save left it
    std::string first_after;
  } const cases[] = {
      {"both replaced", "new second", "new first"},
      {"the second not yet replaced", "old second", "old first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string first = dir / "r.output", second = dir / "r.design";
    WriteFile(first, "new first");
    WriteFile(second, c.second_now);
    WriteFile(first + ".kept", "old first");
    WriteFile(second + ".kept", "old second");
    EXPECT_EQ(0, tavix::os::RecoverFilePair(first, second));
    EXPECT_EQ(c.first_after, ReadFile(first));
    EXPECT_EQ(c.second_now, ReadFile(second));
    EXPECT_EQ((std::vector<std::string>{"r.design", "r.output"}), Listing(dir));
  }
}

// At every step of a locked save, neither file can be opened deny-write by this process or another.
std::string s_locked_first, s_locked_second;
std::vector<std::string> s_opened;

int TryToOpen(SaveStep step, const std::string& path) {
  for (const std::string* name : {&s_locked_first, &s_locked_second}) {
    const std::string at = std::to_string(static_cast<int>(step)) + " " + path + ": " + *name;
    tavix::os::File other;
    if (tavix::os::OpenFile(*name, tavix::os::OpenMode::Append, tavix::os::Share::DenyWrite, other) != EBUSY)
      s_opened.push_back("here at " + at);
    tavix::test::HeldElsewhere elsewhere(*name);
    if (elsewhere.ok())
      s_opened.push_back("elsewhere at " + at);
  }
  return 0;
}

TEST(SaveFilePairLocked, TheLocksFollowTheNewFilesAndNoOneElseOpensThePairMeanwhile) {
  TempDir dir;
  s_locked_first = dir / "l.output";
  s_locked_second = dir / "l.design";
  WriteFile(s_locked_first, "old first");
  WriteFile(s_locked_second, "old second");
  tavix::os::File first_lock, second_lock;
  ASSERT_EQ(0, tavix::os::OpenFile(s_locked_first, tavix::os::OpenMode::Append, tavix::os::Share::DenyWrite,
                                   first_lock));
  ASSERT_EQ(0, tavix::os::OpenFile(s_locked_second, tavix::os::OpenMode::Append, tavix::os::Share::DenyWrite,
                                   second_lock));
  s_opened.clear();
  tavix::os::SetSaveFaultHook(TryToOpen);
  EXPECT_EQ(0, tavix::os::SaveFilePairLocked(s_locked_first, "new first", first_lock, s_locked_second,
                                             "new second", second_lock));
  tavix::os::SetSaveFaultHook(nullptr);
  EXPECT_EQ(std::vector<std::string>(), s_opened);
  EXPECT_EQ("new first", ReadFile(s_locked_first));
  EXPECT_EQ("new second", ReadFile(s_locked_second));
  EXPECT_TRUE(first_lock.Holds(s_locked_first));
  EXPECT_TRUE(second_lock.Holds(s_locked_second));
  EXPECT_EQ((std::vector<std::string>{"l.design", "l.output"}), Listing(dir));

  // A failed save keeps the locks on the old files, which stay in place.
  s_faults = {{SaveStep::Rename, s_locked_second}};
  tavix::os::SetSaveFaultHook(FailEach);
  EXPECT_EQ(EIO, tavix::os::SaveFilePairLocked(s_locked_first, "newer first", first_lock, s_locked_second,
                                               "newer second", second_lock));
  tavix::os::SetSaveFaultHook(nullptr);
  EXPECT_EQ("new first", ReadFile(s_locked_first));
  EXPECT_TRUE(first_lock.Holds(s_locked_first));
  EXPECT_TRUE(second_lock.Holds(s_locked_second));
  EXPECT_EQ((std::vector<std::string>{"l.design", "l.output"}), Listing(dir));

  // Without the caller's locks the pair is held by someone else.
  EXPECT_EQ(EBUSY, SaveFilePairAtomically(s_locked_first, "x", s_locked_second, "x"));
  first_lock.Close();
  second_lock.Close();
  EXPECT_FALSE(tavix::os::IsHeldDenyWrite(s_locked_first));
}

// A symbolic link is never replaced nor written through, also when it dangles.
TEST(SaveFilePair, ASymbolicLinkIsRefused) {
  for (int which = 0; which < 2; ++which) {
    for (bool dangling : {false, true}) {
      SCOPED_TRACE(std::to_string(which) + (dangling ? " dangling" : ""));
      TempDir dir;
      const std::string first = dir / "s.output", second = dir / "s.design", target = dir / "target";
      if (!dangling)
        WriteFile(target, "target");
      ASSERT_EQ(0, symlink(target.c_str(), (which == 0 ? first : second).c_str()));
      EXPECT_EQ(ELOOP, SaveFilePairAtomically(first, "new", second, "new"));
      if (!dangling) {
        EXPECT_EQ("target", ReadFile(target));
      }
      struct stat st;
      EXPECT_EQ(dangling ? -1 : 0, stat(target.c_str(), &st));
      EXPECT_EQ(std::size_t(dangling ? 1 : 2), Listing(dir).size());
    }
  }
}

}  // namespace
