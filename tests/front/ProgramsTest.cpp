#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "front/ListenerFixture.h"
#include "hst/Responder.h"

namespace {

using tavix::test::ListenerFixture;
using tavix::test::ReadText;
using tavix::test::WriteText;

class ProgramsTest : public ListenerFixture {
 protected:
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const boost::shared_ptr<hst::Form>& child : m_main->MdiChildren())
      titles.push_back(child->Text());
    return titles;
  }
  int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::string::size_type at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
      ++n;
    return n;
  }
};

TEST_F(ProgramsTest, OpenAllOpensEachProgramOnceInACascadeWithinTheClient) {
  StartEditor();
  for (const char* name : {"d", "b", "a", "c"})
    ASSERT_TRUE(NewProgram(name));
  Command("close_all", true);
  ASSERT_TRUE(m_main->MdiChildren().empty());
  // No program: a name holding a "." and a directory.
  WriteText(m_project / "v1.2.design", ReadText(DesignPath("a")));
  ASSERT_TRUE(std::filesystem::create_directory(m_project / "x.design"));
  m_main->SetSize(hst::Size(800, 24 + 25 + 22 + 75));
  const boost::shared_ptr<hst::Control> client = m_main->GetMdiClient();
  ASSERT_EQ(75, client->Height());

  ldr::EventManager::Instance().OpenAllPrg();
  EXPECT_EQ((std::vector<std::string>{"a[IDS_TS_NORMAL]", "b[IDS_TS_NORMAL]", "c[IDS_TS_NORMAL]",
                                      "d[IDS_TS_NORMAL]"}),
            Titles());
  // 0, 20, 40, 60; the fifth would start at 80, beyond the client's height, and starts again at 0.
  const std::vector<int> offsets = {0, 20, 40, 60};
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    const hst::Rectangle bounds = m_main->MdiChildren()[i]->Bounds();
    EXPECT_EQ(offsets[i], bounds.X) << i;
    EXPECT_EQ(offsets[i], bounds.Y) << i;
    EXPECT_LE(bounds.X + bounds.Width, client->Width()) << i;
    // Shortened to end at the client's edge, but never below a form's minimum height.
    EXPECT_EQ(std::max(hst::Form::DefaultMinimumSize().Height, client->Height() - offsets[i]), bounds.Height)
        << i;
  }
  EXPECT_EQ(1, Count(ReadText(ConfigDir() + "/error.log"), "v1.2.design"));
  EXPECT_EQ(0, Count(ReadText(ConfigDir() + "/error.log"), "x.design"));

  // What is shown is not opened again; a new program joins at the restart.
  WriteText(m_project / "e.design", ReadText(DesignPath("a")));
  WriteText(m_project / "e.output", ReadText(OutputPath("a")));
  ldr::EventManager::Instance().OpenAllPrg();
  ASSERT_EQ(5u, m_main->MdiChildren().size());
  EXPECT_EQ(0, m_main->MdiChildren()[4]->Left());
  EXPECT_EQ(2, Count(ReadText(ConfigDir() + "/error.log"), "v1.2.design"));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ProgramsTest, ADesignFileOfANewerVersionShowsTheVersionBox) {
  StartEditor();
  ASSERT_TRUE(NewProgram("old"));
  Command("close_all", true);
  WriteText(DesignPath("old"), NewerVersion(ReadText(DesignPath("old"))));
  ldr::EventManager::Instance().OpenAllPrg();
  EXPECT_TRUE(m_main->MdiChildren().empty());
  EXPECT_EQ((std::vector<std::string>{"IDS_MSG_DOCUMENT_OPEN_VERSION_EXCEPTION"}), Boxes());
  // A file that is no design file at all shows the other box.
  WriteText(DesignPath("old"), "<nothing");
  ldr::EventManager::Instance().OpenAllPrg();
  EXPECT_EQ(
      (std::vector<std::string>{"IDS_MSG_DOCUMENT_OPEN_VERSION_EXCEPTION", "IDS_MSG_DOCUMENT_OPEN_ERROR"}),
      Boxes());
}

TEST_F(ProgramsTest, WhenTheDebuggerGoesUnmodifiedWindowsCloseAndAModifiedOneAsks) {
  tavix::test::DebuggerPeerProcess peer("leaving_debugger", kTitle, m_runtime.path());
  StartEditor(peer.Name());
  boost::shared_ptr<hst::TaskForm> kept = NewProgram("kept");
  boost::shared_ptr<hst::TaskForm> edited = NewProgram("edited");
  AddPart(ViewOf(edited));
  // While the debugger is there a tick does nothing.
  hst::Input::Tick(*m_main->timer1);
  EXPECT_EQ(2u, m_main->MdiChildren().size());
  peer.Kill();
  m_responder->Queue(hst::DialogResult::Cancel);
  hst::Input::Tick(*m_main->timer1);
  EXPECT_TRUE(kept->IsDisposed());
  EXPECT_FALSE(edited->IsDisposed());
  EXPECT_FALSE(m_main->IsDisposed());
  EXPECT_EQ((std::vector<std::string>{"IDS_MSG_DOCUMENT_CHANGED_ON_CLOSING"}), Boxes());
  // Later ticks ask nothing until the debugger was found and lost again.
  hst::Input::Tick(*m_main->timer1);
  hst::Input::Tick(*m_main->timer1);
  EXPECT_EQ(1u, Boxes().size());
  EXPECT_FALSE(edited->IsDisposed());
}

TEST_F(ProgramsTest, WithoutADebuggerNameTheTickNeverCloses) {
  StartEditor();
  boost::shared_ptr<hst::TaskForm> task = NewProgram("stays");
  hst::Input::Tick(*m_main->timer1);
  EXPECT_FALSE(task->IsDisposed());
  EXPECT_FALSE(m_main->IsDisposed());
}

}  // namespace
