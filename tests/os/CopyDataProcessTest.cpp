#include <errno.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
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

// A forked process that registers title as soon as a byte arrives on go, reports the result code on its
// pipe, answers every message with its process id, and ends when its control pipe is closed.
class Registrant {
 public:
  Registrant(int go, const std::string& title) {
    int result[2], control[2];
    if (pipe(result) != 0 || pipe(control) != 0)
      std::abort();
    m_pid = fork();
    if (m_pid == 0) {
      close(result[0]);
      close(control[1]);
      char c;
      if (read(go, &c, 1) != 1)
        _exit(2);
      const int code = os::RegisterCopyDataEndpoint(
          title, [](const os::CopyDataMessage&) { return static_cast<std::intptr_t>(getpid()); });
      if (write(result[1], &code, sizeof code) != sizeof code)
        _exit(2);
      for (;;) {
        std::vector<pollfd> fds = {{control[0], POLLIN, 0}};
        for (const int fd : os::GetCopyDataDescriptors())
          fds.push_back({fd, POLLIN, 0});
        poll(fds.data(), fds.size(), 100);
        if (fds[0].revents != 0)
          break;
        os::ServeCopyData(0);
      }
      os::UnregisterCopyDataEndpoint(title);
      _exit(0);
    }
    close(result[1]);
    close(control[0]);
    m_result = result[0];
    m_control = control[1];
  }
  ~Registrant() {
    close(m_control);
    close(m_result);
    int status = 0;
    waitpid(m_pid, &status, 0);
  }
  pid_t Pid() const { return m_pid; }
  // Its result code; -1 when none came within 20 s.
  int Code() {
    pollfd fd = {m_result, POLLIN, 0};
    int code = -1;
    if (poll(&fd, 1, 20000) != 1 || read(m_result, &code, sizeof code) != sizeof code)
      return -1;
    return code;
  }

 private:
  pid_t m_pid = -1;
  int m_result = -1;
  int m_control = -1;
};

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

TEST_F(CopyDataProcessTest, SendsGoOnReachingATitleWhoseOwnerChanges) {
  std::intptr_t result = 0;
  {
    ChildProcess peer({"peer", m_dir.path(), "debugger", "editor"});
    ASSERT_EQ("ready", peer.ReadLine());
    // The connection of the first send stays open; the second goes through it.
    ASSERT_EQ(0, os::SendCopyData("debugger", Text("a", "editor"), &result));
    EXPECT_EQ(1, result);
    ASSERT_EQ(0, os::SendCopyData("debugger", Text("ab", "editor"), &result));
    EXPECT_EQ(2, result);
    EXPECT_EQ("got editor a", peer.ReadLine());
    EXPECT_EQ("got editor ab", peer.ReadLine());
    peer.Kill();
  }
  EXPECT_EQ(ENOENT, os::SendCopyData("debugger", Text("x", "editor"), &result));
  ASSERT_EQ(0, os::RegisterCopyDataEndpoint("debugger",
                                            [](const os::CopyDataMessage&) { return std::intptr_t(5); }));
  ASSERT_EQ(0, os::SendCopyData("debugger", Text("x", "editor"), &result));
  EXPECT_EQ(5, result);
  ASSERT_EQ(0, os::UnregisterCopyDataEndpoint("debugger"));
  {
    ChildProcess peer({"peer", m_dir.path(), "debugger", "editor"});
    ASSERT_EQ("ready", peer.ReadLine());
    ASSERT_EQ(0, os::SendCopyData("debugger", Text("abc", "editor"), &result));
    EXPECT_EQ(3, result);
    EXPECT_EQ("got editor abc", peer.ReadLine());
  }
}

TEST_F(CopyDataProcessTest, OfTwoProcessesRegisteringOneTitleAtOnceExactlyOneOwnsIt) {
  // The owner is asked who it is; on a loaded machine a new process may take a while to answer.
  os::SetCopyDataSendTimeout(30000);
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    const std::string title = "debugger " + std::to_string(round);
    if (round % 2 == 1) {
      // A dead process's socket file, which both take over at once.
      sockaddr_un address;
      std::memset(&address, 0, sizeof address);
      address.sun_family = AF_UNIX;
      const std::string path = SocketOf(title);
      std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      ASSERT_EQ(0, bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
      close(fd);
    }
    int go[2];
    ASSERT_EQ(0, pipe(go));
    Registrant first(go[0], title), second(go[0], title);
    close(go[0]);
    ASSERT_EQ(2, write(go[1], "gg", 2));
    close(go[1]);
    const int codes[2] = {first.Code(), second.Code()};
    ASSERT_TRUE((codes[0] == 0 && codes[1] == EADDRINUSE) || (codes[0] == EADDRINUSE && codes[1] == 0))
        << codes[0] << " " << codes[1];
    std::intptr_t owner = 0;
    ASSERT_EQ(0, os::SendCopyData(title, Text("Run", "editor"), &owner));
    EXPECT_EQ(codes[0] == 0 ? first.Pid() : second.Pid(), owner);
  }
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
