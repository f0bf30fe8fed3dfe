#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "fixtures/SpecialFiles.h"
#include "fixtures/TempDir.h"
#include "tavix/os/File.h"

namespace tavix {
namespace test {
namespace {

using tavix::os::File;
using tavix::os::OpenFile;
using tavix::os::OpenMode;
using tavix::os::Share;

// A directory is refused as one; everything else that is not a regular file with EINVAL.
int Refusal(SpecialKind kind) {
  return kind == SpecialKind::Directory ? EISDIR : EINVAL;
}

TEST(SpecialFiles, EveryOpenCopyAndSaveRefusesThemWithoutBlocking) {
  HangGuard guard;
  TempDir tmp;
  WriteFile(tmp / "regular", "kept");
  for (const SpecialCase& c : SpecialCases()) {
    SCOPED_TRACE(c.name);
    const std::string path = tmp / c.name;
    MakeSpecialFile(c.kind, path);
    for (OpenMode mode : {OpenMode::Read, OpenMode::Write, OpenMode::Append, OpenMode::ReadWrite}) {
      for (Share share : {Share::DenyNone, Share::DenyWrite}) {
        SCOPED_TRACE(static_cast<int>(mode) * 2 + static_cast<int>(share));
        File file;
        EXPECT_EQ(Refusal(c.kind), OpenFile(path, mode, share, file));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_FALSE(tavix::os::IsHeldDenyWrite(path));
      }
    }
    EXPECT_EQ(Refusal(c.kind), tavix::os::CopyIfNotExists(path, tmp / "copy"));
    EXPECT_EQ(Refusal(c.kind), tavix::os::CopyOver(path, tmp / "regular"));
    EXPECT_EQ(Refusal(c.kind), tavix::os::CopyOver(tmp / "regular", path));
    EXPECT_EQ(Refusal(c.kind), tavix::os::SaveFileAtomically(path, "new"));
    EXPECT_TRUE(IsSpecialFile(c.kind, path));
  }
  EXPECT_NE(0, access((tmp / "copy").c_str(), F_OK));
  EXPECT_EQ("kept", ReadFile(tmp / "regular"));
}

TEST(SpecialFiles, ARegularFileIsHandedOutBlocking) {
  TempDir tmp;
  WriteFile(tmp / "f", "data");
  for (OpenMode mode : {OpenMode::Read, OpenMode::Append, OpenMode::ReadWrite}) {
    File file;
    ASSERT_EQ(0, OpenFile(tmp / "f", mode, Share::DenyNone, file));
    EXPECT_EQ(0, fcntl(file.Descriptor(), F_GETFL) & O_NONBLOCK) << static_cast<int>(mode);
  }
  File file;
  ASSERT_EQ(0, OpenFile(tmp / "f", OpenMode::Read, Share::DenyNone, file));
  std::string content;
  EXPECT_EQ(0, file.ReadAll(content));
  EXPECT_EQ("data", content);
}

}  // namespace
}  // namespace test
}  // namespace tavix
