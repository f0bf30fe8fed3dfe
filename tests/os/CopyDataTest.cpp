#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "fixtures/TempDir.h"
#include "tavix/os/CopyData.h"

namespace os = tavix::os;

namespace {

// Texts as their UTF-16LE bytes with the final zero, typed out.
const std::string kHelloUnits("h\0i\0\0\0", 6);

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

os::CopyDataMessage Text(const std::string& utf8, const std::string& sender = "sender") {
  os::CopyDataMessage message;
  message.sender = sender;
  message.payload = os::CopyDataPayloadFromUtf8(utf8);
  return message;
}

class CopyDataTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(0, os::SetCopyDataDirectory(m_dir.path())); }
  void TearDown() override {
    for (const std::string& title : m_titles)
      os::UnregisterCopyDataEndpoint(title);
  }
  int Register(const std::string& title, os::CopyDataHandler handler) {
    m_titles.push_back(title);
    return os::RegisterCopyDataEndpoint(title, std::move(handler));
  }
  std::vector<std::string> m_titles;
  tavix::test::TempDir m_dir;
};

}  // namespace

TEST_F(CopyDataTest, ASendWithinTheProcessIsServedWhileItWaits) {
  std::vector<os::CopyDataMessage> got;
  ASSERT_EQ(0, Register("editor", [&](const os::CopyDataMessage& m) {
              got.push_back(m);
              return std::intptr_t(-7);
            }));
  os::CopyDataMessage message;
  message.data = 0x1122334455667788ull;
  message.sender = "debugger";
  message.payload = kHelloUnits;
  std::intptr_t result = 0;
  ASSERT_EQ(0, os::SendCopyData("editor", message, &result));
  EXPECT_EQ(-7, result);
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ(os::WM_COPYDATA, got[0].message);
  EXPECT_EQ(0x1122334455667788ull, got[0].data);
  EXPECT_EQ("debugger", got[0].sender);
  EXPECT_EQ(kHelloUnits, got[0].payload);
}

TEST_F(CopyDataTest, NestedSendsWithinTheProcessFinish) {
  std::vector<std::string> log;
  ASSERT_EQ(0, Register("editor", [&](const os::CopyDataMessage& m) {
              log.push_back("editor:" + os::CopyDataPayloadToUtf8(m.payload));
              return std::intptr_t(1);
            }));
  ASSERT_EQ(0, Register("debugger", [&](const os::CopyDataMessage& m) {
              log.push_back("debugger:" + os::CopyDataPayloadToUtf8(m.payload));
              std::intptr_t inner = 0;
              EXPECT_EQ(0, os::SendCopyData("editor", Text("DebugStartRes [OK]", "debugger"), &inner));
              EXPECT_EQ(1, inner);
              return std::intptr_t(2);
            }));
  std::intptr_t result = 0;
  ASSERT_EQ(0, os::SendCopyData("debugger", Text("DebugStart", "editor"), &result));
  EXPECT_EQ(2, result);
  EXPECT_EQ((std::vector<std::string>{"debugger:DebugStart", "editor:DebugStartRes [OK]"}), log);
}

TEST_F(CopyDataTest, LookupAndUnregister) {
  EXPECT_EQ(ENOENT, os::FindCopyDataEndpoint("debugger"));
  EXPECT_EQ(ENOENT, os::SendCopyData("debugger", Text("x")));
  ASSERT_EQ(0, Register("debugger", nullptr));
  EXPECT_EQ(0, os::FindCopyDataEndpoint("debugger"));
  EXPECT_TRUE(os::IsCopyDataEndpointRegistered("debugger"));
  EXPECT_EQ(EADDRINUSE, os::RegisterCopyDataEndpoint("debugger", nullptr));
  std::string name;
  ASSERT_EQ(0, os::CopyDataSocketName("debugger", name));
  EXPECT_TRUE(Exists(m_dir / name));
  // The probe of the lookup dispatched nothing and left the endpoint serving.
  EXPECT_EQ(0, os::ServeCopyData(50));
  std::intptr_t result = 5;
  EXPECT_EQ(0, os::SendCopyData("debugger", Text("x"), &result));
  EXPECT_EQ(0, result);
  EXPECT_EQ(0, os::UnregisterCopyDataEndpoint("debugger"));
  EXPECT_FALSE(Exists(m_dir / name));
  EXPECT_EQ(ENOENT, os::UnregisterCopyDataEndpoint("debugger"));
  EXPECT_EQ(ENOENT, os::FindCopyDataEndpoint("debugger"));
}

TEST_F(CopyDataTest, NestingIsBoundedAndEndsInTime) {
  os::SetCopyDataSendTimeout(300);
  int depth = 0, deepest = 0;
  std::vector<int> codes;
  // Every handler sends to its own endpoint again: served while the send waits, up to eight deep.
  ASSERT_EQ(0, Register("self", [&](const os::CopyDataMessage& m) {
              ++depth;
              deepest = std::max(deepest, depth);
              if (os::CopyDataPayloadToUtf8(m.payload) != "plain")
                codes.push_back(os::SendCopyData("self", Text("again")));
              --depth;
              return std::intptr_t(0);
            }));
  const auto start = std::chrono::steady_clock::now();
  os::SendCopyData("self", Text("first"));
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  EXPECT_EQ(8, deepest);
  ASSERT_EQ(8u, codes.size());
  EXPECT_EQ(ETIMEDOUT, codes.front());  // the innermost send, which could not be served
  EXPECT_LT(elapsed.count(), 3000);
  // The endpoint serves again once the nesting has unwound.
  deepest = 0;
  EXPECT_EQ(0, os::SendCopyData("self", Text("plain")));
  EXPECT_EQ(1, deepest);
}
