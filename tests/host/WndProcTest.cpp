#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "HostFixture.h"
#include "fixtures/TempDir.h"
#include "hst/Exception.h"
#include "hst/MainForm.h"
#include "tavix/os/CopyData.h"
#include "tavix/os/Text.h"

namespace tavix {
namespace test {
namespace {

// Keeps the hook's last copy-data message.
class MessageHook : public hst::HostEventHook {
 public:
  std::vector<std::string> texts;
  std::vector<std::string> senders;
  int from_handle = 0;
  bool fail = false;
  void MainWndProc(hst::Control& sender, hst::Message& m) override {
    if (m.Msg != tavix::os::WM_COPYDATA || !m.HasCopyData)
      return;
    if (fail)
      throw hst::Exception("malformed");
    from_handle = sender.Handle();
    texts.push_back(tavix::os::Utf16ToUtf8(m.CopyData.Utf16Text()));
    senders.push_back(m.Sender);
    m.Result = 7;
  }
};

class WndProcTest : public HostTest {
 protected:
  static tavix::os::CopyDataMessage Text(const std::string& text) {
    tavix::os::CopyDataMessage m;
    m.sender = "debugger";
    m.payload = tavix::os::CopyDataPayloadFromUtf8(text);
    return m;
  }
};

TEST_F(WndProcTest, TextsSentToTheTitleArriveAsCopyData) {
  boost::shared_ptr<MessageHook> messages(new MessageHook);
  hst::SetHostEventHook(messages);
  UseResponder();
  boost::shared_ptr<hst::MainForm> main = hst::MainForm::New();
  const std::string title = "エディタ " + std::to_string(getpid());
  main->SetText(title);
  ASSERT_EQ(0, main->CopyDataStatus());
  main->Show();
  std::intptr_t result = 0;
  ASSERT_EQ(0, tavix::os::SendCopyData(title, Text("DebugStart"), &result));
  EXPECT_EQ(7, result);
  ASSERT_EQ((std::vector<std::string>{"DebugStart"}), messages->texts);
  EXPECT_EQ("debugger", messages->senders[0]);
  EXPECT_EQ(main->Handle(), messages->from_handle);

  // An exception of the handler is the runtime's error dialog; the sender still gets its answer.
  messages->fail = true;
  ASSERT_EQ(0, tavix::os::SendCopyData(title, Text("StopStep"), &result));
  EXPECT_EQ(0, result);
  ASSERT_EQ(1u, responder->Calls().size());
  EXPECT_EQ("malformed", responder->Calls()[0].error);
  messages->fail = false;

  // A new title moves the endpoint; a disposed form has none.
  main->SetText(title + " 2");
  EXPECT_EQ(ENOENT, tavix::os::SendCopyData(title, Text("x"), &result));
  ASSERT_EQ(0, tavix::os::SendCopyData(title + " 2", Text("Run"), &result));
  EXPECT_EQ("Run", messages->texts.back());
  main->Dispose();
  EXPECT_EQ(ENOENT, tavix::os::SendCopyData(title + " 2", Text("x"), &result));
}

TEST_F(WndProcTest, TearDownWritesNothingOutsideTheTestsFolder) {
  TempDir runtime;
  const char* const was = getenv("XDG_RUNTIME_DIR");
  const std::string old = was ? was : "";
  setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  TearDown();
  if (was)
    setenv("XDG_RUNTIME_DIR", old.c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
  EXPECT_TRUE(std::filesystem::is_empty(runtime.path()));
}

}  // namespace
}  // namespace test
}  // namespace tavix
