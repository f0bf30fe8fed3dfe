#include <errno.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/ChildProcess.h"
#include "fixtures/TempDir.h"
#include "tavix/os/CopyData.h"

namespace os = tavix::os;
using tavix::test::ChildProcess;

namespace {

class DebuggerPeerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, os::SetCopyDataDirectory(m_dir.path()));
    ASSERT_EQ(0, os::RegisterCopyDataEndpoint("editor", [this](const os::CopyDataMessage& m) {
                m_received.push_back(m.sender + ": " + os::CopyDataPayloadToUtf8(m.payload));
                return std::intptr_t(0);
              }));
  }
  void TearDown() override { os::UnregisterCopyDataEndpoint("editor"); }

  std::vector<std::string> Args(std::vector<std::string> more) {
    // clang-format off
    std::vector<std::string> args = {"--name", "デバッガ", "--editor", "editor", "--runtime-dir", m_dir.path()};
    // clang-format on
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  // Serves until count messages arrived or 10 s passed.
  void ServeUntil(std::size_t count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (m_received.size() < count && std::chrono::steady_clock::now() < end)
      os::ServeCopyData(50);
  }
  int Send(const std::string& text) {
    os::CopyDataMessage message;
    message.sender = "editor";
    message.payload = os::CopyDataPayloadFromUtf8(text);
    return os::SendCopyData("デバッガ", message);
  }

  tavix::test::TempDir m_dir;
  std::vector<std::string> m_received;
};

}  // namespace

TEST_F(DebuggerPeerTest, SendsWhatItIsToldAndPrintsWhatItReceives) {
  ChildProcess peer(Args({"--send", "DebugStart", "--send", "StopStep [親] [子] [12]"}), TAVIX_DEBUGGER_PEER);
  ServeUntil(2);
  EXPECT_EQ((std::vector<std::string>{"デバッガ: DebugStart", "デバッガ: StopStep [親] [子] [12]"}),
            m_received);
  EXPECT_EQ(0, Send("DebugStartRes [OK]"));
  EXPECT_EQ(0, Send("B [タスク] [3]"));
  EXPECT_EQ("DebugStartRes [OK]", peer.ReadLine());
  EXPECT_EQ("B [タスク] [3]", peer.ReadLine());
  // Commands on its input: it waits for a text while serving, then sends.
  peer.Write("wait ^ModifiedRes \\[(True|False)\\]$ 10000\nsend 受信\n");
  EXPECT_EQ(0, Send("ModifiedRes [True]"));
  EXPECT_EQ("ModifiedRes [True]", peer.ReadLine());
  ServeUntil(3);
  ASSERT_EQ(3u, m_received.size());
  EXPECT_EQ("デバッガ: 受信", m_received[2]);
  peer.Write("quit\n");
  EXPECT_EQ(0, peer.Wait());
  EXPECT_EQ(ENOENT, os::FindCopyDataEndpoint("デバッガ"));
}

TEST_F(DebuggerPeerTest, UntilEndItRunsToEditorEnd) {
  ChildProcess peer(Args({"--until-end"}), TAVIX_DEBUGGER_PEER);
  // Its input is closed at once; it keeps serving all the same.
  peer.CloseInput();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (os::FindCopyDataEndpoint("デバッガ") != 0 && std::chrono::steady_clock::now() < end)
    os::ServeCopyData(20);
  EXPECT_EQ(0, Send("Run"));
  EXPECT_EQ("Run", peer.ReadLine());
  EXPECT_EQ(0, Send("EditorEnd"));
  EXPECT_EQ("EditorEnd", peer.ReadLine());
  EXPECT_EQ("", peer.ReadLine());  // its output ended: the process is gone
  EXPECT_EQ(0, peer.Wait());
}

TEST_F(DebuggerPeerTest, ATakenNameOrABadLineEndsItWithAnError) {
  ChildProcess taken({"--name", "editor", "--runtime-dir", m_dir.path()}, TAVIX_DEBUGGER_PEER);
  EXPECT_NE(0, taken.Wait());
  ChildProcess unnamed({"--runtime-dir", m_dir.path()}, TAVIX_DEBUGGER_PEER);
  EXPECT_NE(0, unnamed.Wait());
  ChildProcess waiting(Args({}), TAVIX_DEBUGGER_PEER);
  waiting.Write("wait never 100\n");
  EXPECT_EQ(1, waiting.Wait());
}

TEST_F(DebuggerPeerTest, AConnectionThatSendsNothingIsDroppedWithinTheReceiveBound) {
  ChildProcess peer(Args({}), TAVIX_DEBUGGER_PEER);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (os::FindCopyDataEndpoint("デバッガ") != 0 && std::chrono::steady_clock::now() < end)
    os::ServeCopyData(20);
  std::string name;
  ASSERT_EQ(0, os::CopyDataSocketName("デバッガ", name));
  const std::string path = m_dir / name;
  sockaddr_un address;
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_EQ(0, connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
  // The peer closes it after its receive bound (1 s) and goes on answering.
  const auto start = std::chrono::steady_clock::now();
  pollfd closed = {fd, POLLIN, 0};
  ASSERT_EQ(1, poll(&closed, 1, 5000));
  char c;
  EXPECT_EQ(0, read(fd, &c, 1));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3000));
  close(fd);
  EXPECT_EQ(0, Send("Run"));
  EXPECT_EQ("Run", peer.ReadLine());
  peer.Write("quit\n");
  EXPECT_EQ(0, peer.Wait());
}
