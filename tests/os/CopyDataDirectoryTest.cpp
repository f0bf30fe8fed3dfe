#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "fixtures/TempDir.h"
#include "tavix/os/CopyData.h"

namespace os = tavix::os;

namespace {

struct Snapshot {
  bool exists = false;
  mode_t mode = 0;
  uid_t uid = 0;
  std::set<std::string> entries;
  bool operator==(const Snapshot& o) const {
    return exists == o.exists && mode == o.mode && uid == o.uid && entries == o.entries;
  }
};

Snapshot Take(const std::string& path) {
  Snapshot s;
  struct stat st;
  if (lstat(path.c_str(), &st) != 0)
    return s;
  s.exists = true;
  s.mode = st.st_mode;
  s.uid = st.st_uid;
  std::error_code ec;
  if (S_ISDIR(st.st_mode)) {
    for (const auto& e : std::filesystem::directory_iterator(path, ec))
      s.entries.insert(e.path().filename().string());
  }
  return s;
}

std::set<std::string> Entries(const std::string& path) {
  return Take(path).entries;
}

mode_t ModeOf(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

}  // namespace

TEST(CopyDataDirectoryTest, MissingLevelsAreMadePrivate) {
  tavix::test::TempDir dir;
  umask(022);
  const std::string link = dir / "a/b/c";
  std::string error = "untouched";
  ASSERT_EQ(0, os::SetCopyDataDirectory(link, &error));
  EXPECT_EQ("", error);
  EXPECT_EQ(link, os::GetCopyDataDirectory());
  for (const std::string level : {"a", "a/b", "a/b/c"})
    EXPECT_EQ(mode_t(S_IFDIR | 0700), ModeOf(dir / level)) << level;
  // An existing private directory is taken as it is.
  ASSERT_EQ(0, os::SetCopyDataDirectory(dir.path() + "/a/b/c/"));
  EXPECT_EQ(link, os::GetCopyDataDirectory());
}

TEST(CopyDataDirectoryTest, UnfitDirectoriesAreRefusedAndLeftAlone) {
  struct Case {
    const char* what;
    std::function<void(const std::string&, const std::string&)> make;  // (path, a good directory)
    bool needs_root;
  };
  const Case cases[] = {
      {"mode 0755",
       [](const std::string& p, const std::string&) {
         mkdir(p.c_str(), 0700);
         chmod(p.c_str(), 0755);
       },
       false},
      {"group bit only",
       [](const std::string& p, const std::string&) {
         mkdir(p.c_str(), 0700);
         chmod(p.c_str(), 0710);
       },
       false},
      {"another user's",
       [](const std::string& p, const std::string&) {
         mkdir(p.c_str(), 0700);
         ASSERT_EQ(0, chown(p.c_str(), 65534, 65534));
       },
       true},
      {"a symbolic link to a private directory",
       [](const std::string& p, const std::string& good) { ASSERT_EQ(0, symlink(good.c_str(), p.c_str())); },
       false},
      {"a regular file", [](const std::string& p, const std::string&) { tavix::test::WriteFile(p, "x"); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needs_root && geteuid() != 0)
      continue;
    tavix::test::TempDir dir;
    const std::string good = dir / "good";
    ASSERT_EQ(0, os::SetCopyDataDirectory(good));
    const std::string path = dir / "unfit";
    c.make(path, good);
    const Snapshot before = Take(path);
    const Snapshot good_before = Take(good);
    std::string error;
    EXPECT_EQ(EACCES, os::SetCopyDataDirectory(path, &error));
    EXPECT_NE(std::string::npos, error.find(path)) << error;
    EXPECT_EQ("", os::GetCopyDataDirectory());
    // The link is off: nothing registers, nothing is found, nothing is made anywhere.
    EXPECT_EQ(EACCES, os::RegisterCopyDataEndpoint("editor", nullptr));
    EXPECT_EQ(EACCES, os::FindCopyDataEndpoint("editor"));
    EXPECT_TRUE(before == Take(path));
    EXPECT_TRUE(good_before == Take(good));
  }
}

TEST(CopyDataDirectoryTest, TitlesNameFilesInsideTheDirectory) {
  tavix::test::TempDir dir;
  const std::string link = dir / "link";
  ASSERT_EQ(0, os::SetCopyDataDirectory(link));
  struct Case {
    std::string title;
    int code;
    std::string file;
  };
  const Case cases[] = {
      {"../x", 0, "w-..%2Fx"},
      {"a/b", 0, "w-a%2Fb"},
      {".", 0, "w-."},
      {"..", 0, "w-.."},
      {"a%2Fb", 0, "w-a%252Fb"},
      {"Debugger 1", 0, "w-Debugger%201"},
      {"デバッガ", 0, "w-%E3%83%87%E3%83%90%E3%83%83%E3%82%AC"},
      {"", EINVAL, ""},
      {std::string(300, 'a'), ENAMETOOLONG, ""},
  };
  std::set<std::string> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    std::string name = "unchanged";
    EXPECT_EQ(c.code, os::CopyDataSocketName(c.title, name));
    EXPECT_EQ(c.code, os::RegisterCopyDataEndpoint(c.title, nullptr));
    if (c.code == 0) {
      EXPECT_EQ(c.file, name);
      EXPECT_EQ(0, os::FindCopyDataEndpoint(c.title));
      expected.insert(c.file);
      expected.insert("l-" + c.file.substr(2));  // the lock that owns the title
    } else {
      EXPECT_EQ("unchanged", name);
      EXPECT_EQ(c.code, os::FindCopyDataEndpoint(c.title));
    }
  }
  // A socket and a lock file each, all of them in the directory and nowhere else.
  EXPECT_EQ(expected, Entries(link));
  EXPECT_EQ(std::set<std::string>{"link"}, Entries(dir.path()));
  for (const Case& c : cases) {
    if (c.code == 0) {
      EXPECT_EQ(0, os::UnregisterCopyDataEndpoint(c.title));
    }
  }
  EXPECT_TRUE(Entries(link).empty());
}

TEST(CopyDataDirectoryTest, ATitleIsRefusedRatherThanTruncated) {
  tavix::test::TempDir dir;
  ASSERT_EQ(0, os::SetCopyDataDirectory(dir.path()));
  // A socket address holds 107 bytes of path: the directory, "/", "w-" and the title.
  const std::size_t longest = 107 - dir.path().size() - 1 - 2;
  const std::string fits(longest, 'a');
  EXPECT_EQ(0, os::RegisterCopyDataEndpoint(fits, nullptr));
  EXPECT_EQ(ENAMETOOLONG, os::RegisterCopyDataEndpoint(fits + "a", nullptr));
  // Encoded bytes count three times.
  EXPECT_EQ(ENAMETOOLONG, os::RegisterCopyDataEndpoint(std::string(longest - 2, 'a') + "/", nullptr));
  EXPECT_EQ((std::set<std::string>{"l-" + fits, "w-" + fits}), Entries(dir.path()));
  EXPECT_EQ(0, os::UnregisterCopyDataEndpoint(fits));
}
