#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/TempDir.h"
#include "tavix/os/CopyData.h"
#include "tavix/os/CopyDataFrame.h"

namespace os = tavix::os;

namespace {

std::string Number(unsigned long long value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i)
    out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

// A message laid out field by field: magic, version, code, data word, sender, payload length, payload.
std::string Frame(const std::string& payload, const std::string& sender = "dbg",
                  unsigned long long length = ~0ull, const std::string& magic = "TVCD",
                  unsigned version = 1) {
  return magic + Number(version, 2) + Number(0x4A, 4) + Number(7, 8) + Number(sender.size(), 1) + sender +
         Number(length == ~0ull ? payload.size() : length, 4) + payload;
}

const std::string kHi("H\0i\0\0\0", 6);

int Connect(const std::string& path) {
  sockaddr_un address;
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// What the endpoint sent back (serving meanwhile): a whole reply, after which the connection stays open
// for the sender's next message, or what came before it closed the connection; "open" when neither
// came within wait_ms.
std::string ServeAndCollect(int fd, int wait_ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  std::string got;
  while (std::chrono::steady_clock::now() < end) {
    os::ServeCopyData(10);
    char buffer[64];
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n == 0)
      return got;
    if (n > 0)
      got.append(buffer, static_cast<std::size_t>(n));
    if (got.size() == os::kCopyDataReplySize)
      return got;
  }
  return "open";
}

class CopyDataFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, os::SetCopyDataDirectory(m_dir.path()));
    ASSERT_EQ(0, os::RegisterCopyDataEndpoint("editor", [this](const os::CopyDataMessage& m) {
                m_received.push_back(m);
                return std::intptr_t(-2);
              }));
    std::string name;
    ASSERT_EQ(0, os::CopyDataSocketName("editor", name));
    m_socket = m_dir / name;
  }
  void TearDown() override { os::UnregisterCopyDataEndpoint("editor"); }
  tavix::test::TempDir m_dir;
  std::string m_socket;
  std::vector<os::CopyDataMessage> m_received;
};

}  // namespace

TEST(CopyDataFrameParseTest, EveryPrefixIsIncompleteAndTheWholeIsOneMessage) {
  const std::string frame = Frame(kHi, "デバッガ");
  os::CopyDataMessage message;
  for (std::size_t n = 0; n < frame.size(); ++n)
    EXPECT_EQ(os::FrameStatus::Incomplete, os::ParseCopyDataFrame(frame.data(), n, message)) << n;
  std::size_t used = 0;
  const std::string longer = frame + "more";
  ASSERT_EQ(os::FrameStatus::Complete, os::ParseCopyDataFrame(longer.data(), longer.size(), message, &used));
  EXPECT_EQ(frame.size(), used);
  EXPECT_EQ(0x4Au, message.message);
  EXPECT_EQ(7u, message.data);
  EXPECT_EQ("デバッガ", message.sender);
  EXPECT_EQ(kHi, message.payload);
  // The encoder writes the same layout.
  os::CopyDataMessage out;
  out.message = 0x4A;
  out.data = 7;
  out.sender = "デバッガ";
  out.payload = kHi;
  std::string bytes;
  ASSERT_EQ(0, os::EncodeCopyDataFrame(out, bytes));
  EXPECT_EQ(frame, bytes);
}

TEST(CopyDataFrameParseTest, EncoderRefusesWhatMayNotTravel) {
  struct Case {
    const char* what;
    std::string sender;
    std::string payload;
    int code;
  };
  const Case cases[] = {
      {"sender of 256 bytes", std::string(256, 's'), kHi, ENAMETOOLONG},
      {"payload over 64 KiB", "", std::string(65538, '\0'), EMSGSIZE},
      {"odd payload", "", std::string("H\0\0", 3), EINVAL},
      {"payload without final zero", "", std::string("H\0i\0", 4), EINVAL},
      {"empty payload", "", "", EINVAL},
  };
  for (const Case& c : cases) {
    os::CopyDataMessage message;
    message.sender = c.sender;
    message.payload = c.payload;
    std::string bytes = "kept";
    EXPECT_EQ(c.code, os::EncodeCopyDataFrame(message, bytes)) << c.what;
    EXPECT_EQ("kept", bytes) << c.what;
    EXPECT_EQ(c.code, os::SendCopyData("anyone", message)) << c.what;
  }
}

TEST(CopyDataFrameParseTest, Replies) {
  std::intptr_t result = 0;
  const std::string reply = std::string("TVCR") + Number(static_cast<unsigned long long>(-5), 8);
  EXPECT_EQ(reply, os::EncodeCopyDataReply(-5));
  ASSERT_TRUE(os::ParseCopyDataReply(reply.data(), reply.size(), result));
  EXPECT_EQ(-5, result);
  EXPECT_FALSE(os::ParseCopyDataReply(reply.data(), reply.size() - 1, result));
  const std::string bad = "TVCD" + reply.substr(4);
  EXPECT_FALSE(os::ParseCopyDataReply(bad.data(), bad.size(), result));
}

TEST_F(CopyDataFrameTest, MalformedMessagesAreDroppedAndTheNextIsServed) {
  os::SetCopyDataReceiveTimeout(200);
  const std::string good = Frame(kHi);
  struct Case {
    const char* what;
    std::string bytes;
    bool close_after;  // else the connection stays open (stalls)
  };
  const Case cases[] = {
      {"bad magic", Frame(kHi, "dbg", ~0ull, "TVCX"), false},
      {"version 2", Frame(kHi, "dbg", ~0ull, "TVCD", 2), false},
      {"odd length", Frame(std::string("H\0i\0\0", 5)), false},
      {"over 64 KiB", Frame(std::string(65538, '\0')), false},
      {"empty payload", Frame(""), false},
      {"no final zero", Frame(std::string("H\0i\0", 4)), false},
      {"a zero length claimed over a text", Frame(kHi, "dbg", 0), false},
      {"truncated", good.substr(0, good.size() - 1), true},
      {"stalled", good.substr(0, good.size() - 1), false},
      {"stalled in the header", good.substr(0, 3), false},
      {"a byte after the message", good + "x", false},
      {"nothing at all", "", true},
      {"a whole message whose sender hung up", good, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int fd = Connect(m_socket);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(static_cast<ssize_t>(c.bytes.size()), send(fd, c.bytes.data(), c.bytes.size(), MSG_NOSIGNAL));
    if (c.close_after)
      shutdown(fd, SHUT_WR);
    EXPECT_EQ("", ServeAndCollect(fd, 2000));
    close(fd);
    EXPECT_TRUE(m_received.empty());
    // The endpoint goes on serving.
    std::intptr_t result = 0;
    os::CopyDataMessage next;
    next.payload = kHi;
    ASSERT_EQ(0, os::SendCopyData("editor", next, &result));
    EXPECT_EQ(-2, result);
    EXPECT_EQ(1u, m_received.size());
    m_received.clear();
  }
}

TEST_F(CopyDataFrameTest, MessagesAtTheBoundsArriveWhole) {
  std::string payload(65536, '\0');
  for (std::size_t i = 0; i + 2 < payload.size(); i += 2)
    payload[i] = static_cast<char>('a' + (i / 2) % 26);
  const std::string sender(255, 's');
  const int fd = Connect(m_socket);
  ASSERT_GE(fd, 0);
  const std::string frame = Frame(payload, sender);
  std::size_t sent = 0;
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  while (sent < frame.size()) {
    const ssize_t n = send(fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
    if (n > 0)
      sent += static_cast<std::size_t>(n);
    os::ServeCopyData(1);
  }
  const std::string reply = "TVCR" + Number(static_cast<unsigned long long>(-2), 8);
  EXPECT_EQ(reply, ServeAndCollect(fd, 2000));
  ASSERT_EQ(1u, m_received.size());
  EXPECT_EQ(sender, m_received[0].sender);
  EXPECT_EQ(payload, m_received[0].payload);
  // The connection serves the sender's next message, and ends when the sender closes it.
  const std::string next = Frame(std::string("\0\0", 2), "s");
  ASSERT_EQ(static_cast<ssize_t>(next.size()), send(fd, next.data(), next.size(), MSG_NOSIGNAL));
  EXPECT_EQ(reply, ServeAndCollect(fd, 2000));
  ASSERT_EQ(2u, m_received.size());
  EXPECT_EQ("s", m_received[1].sender);
  close(fd);
  os::ServeCopyData(10);
  EXPECT_EQ(1u, os::GetCopyDataDescriptors().size());
}

TEST(CopyDataTextTest, PayloadsAreUtf16WithTheirZero) {
  EXPECT_EQ(std::string("\xC7\x30\xD0\x30\xC3\x30\xAC\x30\0\0", 10), os::CopyDataPayloadFromUtf8("デバッガ"));
  EXPECT_EQ(std::string("\0\0", 2), os::CopyDataPayloadFromUtf8(""));
  EXPECT_EQ("デバッガ", os::CopyDataPayloadToUtf8(std::string("\xC7\x30\xD0\x30\xC3\x30\xAC\x30\0\0", 10)));
  // A pair is one character; unpaired halves become U+FFFD; the text ends at the first zero.
  EXPECT_EQ("\xF0\x9F\x98\x80", os::CopyDataPayloadToUtf8(std::string("\x3D\xD8\x00\xDE\0\0", 6)));
  // clang-format off
  EXPECT_EQ("\xEF\xBF\xBD" "A\xEF\xBF\xBD",
            os::CopyDataPayloadToUtf8(std::string("\x3D\xD8" "A\0" "\x00\xDE\0\0" "B\0", 10)));
  // clang-format on
}
