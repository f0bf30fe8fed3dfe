#include <gtest/gtest.h>
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "fixtures/ChildProcess.h"
#include "fixtures/TempDir.h"
#include "tavix/os/CopyData.h"

namespace os = tavix::os;
using tavix::test::ChildProcess;

namespace {

// The user the tests switch to in children that must be somebody else.
const char kOtherUid[] = "65534";

using Clock = std::chrono::steady_clock;

long long MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

os::CopyDataMessage Text(const std::string& utf8, const std::string& sender) {
  os::CopyDataMessage message;
  message.sender = sender;
  message.payload = os::CopyDataPayloadFromUtf8(utf8);
  return message;
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

class CopyDataProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, os::SetCopyDataDirectory(m_dir.path()));
    os::SetCopyDataSendTimeout(3000);
  }
  void TearDown() override {
    os::UnregisterCopyDataEndpoint("editor");
    os::UnregisterCopyDataEndpoint("debugger");
    chmod(m_dir.path().c_str(), 0700);
  }
  // Registers "editor", whose handler keeps the sender and text of every message and answers result.
  void RegisterEditor(std::intptr_t result) {
    ASSERT_EQ(0, os::RegisterCopyDataEndpoint("editor", [this, result](const os::CopyDataMessage& m) {
                m_received.push_back(m.sender + " " + os::CopyDataPayloadToUtf8(m.payload));
                return result;
              }));
  }
  std::string SocketOf(const std::string& title) {
    std::string name;
    EXPECT_EQ(0, os::CopyDataSocketName(title, name));
    return m_dir / name;
  }
  tavix::test::TempDir m_dir;
  std::vector<std::string> m_received;
};

}  // namespace

TEST_F(CopyDataProcessTest, TwoProcessesExchangeTextsBothWaysNested) {
  RegisterEditor(42);
  ChildProcess peer({"peer", m_dir.path(), "デバッガ", "editor"});
  ASSERT_EQ("ready", peer.ReadLine());
  const Clock::time_point start = Clock::now();
  std::intptr_t result = 0;
  // The peer's handler sends back to this process before it replies; this send serves it meanwhile.
  ASSERT_EQ(0, os::SendCopyData("デバッガ", Text("ask デバッガ", "editor"), &result));
  EXPECT_LT(MillisecondsSince(start), os::GetCopyDataSendTimeout());
  EXPECT_EQ(8, result);  // "ask " and four kana
  EXPECT_EQ("got editor ask デバッガ", peer.ReadLine());
  EXPECT_EQ("nested 0 42", peer.ReadLine());
  EXPECT_EQ(std::vector<std::string>{"デバッガ answer デバッガ"}, m_received);
  // A plain text the other way round.
  ASSERT_EQ(0, os::SendCopyData("デバッガ", Text("StopStep [1] [2] [3]", "editor"), &result));
  EXPECT_EQ(20, result);
  EXPECT_EQ("got editor StopStep [1] [2] [3]", peer.ReadLine());
  const std::string socket = SocketOf("デバッガ");
  EXPECT_TRUE(Exists(socket));
  EXPECT_EQ(0, peer.Wait());
  // The endpoint's file went with the process.
  EXPECT_FALSE(Exists(socket));
  EXPECT_EQ(ENOENT, os::FindCopyDataEndpoint("デバッガ"));
}

TEST_F(CopyDataProcessTest, ASendToAPeerThatNeverAnswersTimesOutWhileServingOthers) {
  RegisterEditor(5);
  os::SetCopyDataSendTimeout(1500);
  ChildProcess mute({"mute", m_dir.path(), "debugger"});
  ASSERT_EQ("ready", mute.ReadLine());
  // Present, though it never accepts: a lookup does not count it as gone.
  EXPECT_EQ(0, os::FindCopyDataEndpoint("debugger"));
  ChildProcess third({"send", m_dir.path(), "editor", "from the third", "300"});
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(ETIMEDOUT, os::SendCopyData("debugger", Text("ModifiedReq", "editor")));
  const long long elapsed = MillisecondsSince(start);
  EXPECT_GE(elapsed, 1400);
  EXPECT_LT(elapsed, 2500);
  EXPECT_EQ("sent 0 5", third.ReadLine());
  EXPECT_EQ(std::vector<std::string>{"third from the third"}, m_received);
}

TEST_F(CopyDataProcessTest, AHandlerThatOutlastsTheSendAnswersLateAndGoesOnServing) {
  ChildProcess peer({"peer", m_dir.path(), "debugger", "editor"});
  ASSERT_EQ("ready", peer.ReadLine());
  os::SetCopyDataSendTimeout(400);
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(ETIMEDOUT, os::SendCopyData("debugger", Text("hold 1500", "editor")));
  EXPECT_LT(MillisecondsSince(start), 1200);
  EXPECT_EQ("got editor hold 1500", peer.ReadLine());
  // Busy, not gone.
  EXPECT_EQ(0, os::FindCopyDataEndpoint("debugger"));
  os::SetCopyDataSendTimeout(5000);
  std::intptr_t result = 0;
  EXPECT_EQ(0, os::SendCopyData("debugger", Text("after", "editor"), &result));
  EXPECT_EQ(5, result);
  EXPECT_EQ("got editor after", peer.ReadLine());
  EXPECT_EQ(0, peer.Wait());
}

TEST_F(CopyDataProcessTest, AStaleSocketIsTakenOverAndALiveTitleIsRefused) {
  {
    ChildProcess peer({"peer", m_dir.path(), "debugger", "editor"});
    ASSERT_EQ("ready", peer.ReadLine());
    EXPECT_EQ(EADDRINUSE, os::RegisterCopyDataEndpoint("debugger", nullptr));
    EXPECT_EQ(0, os::FindCopyDataEndpoint("debugger"));
    peer.Kill();
  }
  // The killed process left its file; nobody listens on it.
  EXPECT_TRUE(Exists(SocketOf("debugger")));
  EXPECT_EQ(ENOENT, os::FindCopyDataEndpoint("debugger"));
  EXPECT_EQ(ENOENT, os::SendCopyData("debugger", Text("x", "editor")));
  std::vector<std::string> got;
  ASSERT_EQ(0, os::RegisterCopyDataEndpoint("debugger", [&](const os::CopyDataMessage& m) {
              got.push_back(os::CopyDataPayloadToUtf8(m.payload));
              return std::intptr_t(3);
            }));
  ChildProcess third({"send", m_dir.path(), "debugger", "DebugEnd", "0"});
  while (got.empty() && os::ServeCopyData(5000) > 0) {
  }
  EXPECT_EQ("sent 0 3", third.ReadLine());
  EXPECT_EQ(std::vector<std::string>{"DebugEnd"}, got);
}

TEST_F(CopyDataProcessTest, AConnectionFromAnotherUserIsDroppedUndispatched) {
  if (geteuid() != 0)
    GTEST_SKIP() << "switching users needs root";
  RegisterEditor(1);
  const std::string socket = SocketOf("editor");
  // Loosened so that the other user can reach the socket at all.
  ASSERT_EQ(0, chmod(m_dir.path().c_str(), 0711));
  ASSERT_EQ(0, chmod(socket.c_str(), 0777));
  ChildProcess intruder({"foreign-send", kOtherUid, socket});
  // Served until the intruder reports what came back.
  const Clock::time_point start = Clock::now();
  std::string line;
  while ((line = intruder.ReadLine(20)).empty() && MillisecondsSince(start) < 20000)
    os::ServeCopyData(20);
  EXPECT_EQ("reply 0", line);
  EXPECT_TRUE(m_received.empty());
  // The endpoint goes on serving its own user.
  std::intptr_t result = 0;
  EXPECT_EQ(0, os::SendCopyData("editor", Text("ModifiedReq", "debugger"), &result));
  EXPECT_EQ(1, result);
  EXPECT_EQ(std::vector<std::string>{"debugger ModifiedReq"}, m_received);
}

TEST_F(CopyDataProcessTest, ASendToAnotherUsersEndpointIsRefused) {
  if (geteuid() != 0)
    GTEST_SKIP() << "switching users needs root";
  const std::string socket = SocketOf("debugger");
  ASSERT_EQ(0, chmod(m_dir.path().c_str(), 0777));
  ChildProcess other({"foreign-serve", kOtherUid, socket});
  ASSERT_EQ("ready", other.ReadLine());
  ASSERT_EQ(0, chmod(m_dir.path().c_str(), 0700));
  std::intptr_t result = 0;
  EXPECT_EQ(EACCES, os::SendCopyData("debugger", Text("EditorEnd", "editor"), &result));
  EXPECT_EQ(0, result);
  EXPECT_EQ(EACCES, os::FindCopyDataEndpoint("debugger"));
  ASSERT_EQ(0, chmod(m_dir.path().c_str(), 0777));
}
