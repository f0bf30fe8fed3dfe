#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>

#include "front/ListenerFixture.h"
#include "gui/MessageTransceiver.h"
#include "hst/Responder.h"
#include "tavix/apl/Selector.h"
#include "tavix/base/FileInfo.h"
#include "tavix/core/Command.h"
#include "tavix/core/Repository.h"

namespace {

using tavix::test::ListenerFixture;

class SaveCloseTest : public ListenerFixture {};

TEST_F(SaveCloseTest, EachSaveRoadTellsTheDebuggerTheOldAndNewTaskId) {
  tavix::test::DebuggerPeerProcess peer("save_debugger", kTitle, m_runtime.path());
  StartEditor(peer.Name());
  boost::shared_ptr<hst::TaskForm> task = NewProgram("p1");
  ASSERT_TRUE(task);
  EXPECT_EQ("p1[IDS_TS_NORMAL]", task->Text());
  EXPECT_TRUE(tavix::base::FileExists(DesignPath("p1").c_str()));
  tavix::apl::WinView* view = ViewOf(task);
  const std::string a = gui::GetUUID(DesignPath("p1"));
  ASSERT_FALSE(a.empty());

  // Unmodified: the same id twice.
  Command("save");
  AddPart(view);
  EXPECT_EQ("p1[IDS_TS_NORMAL]*", task->Text());
  hst::Input::KeyDown(*task, hst::Keys_Control | hst::Keys_S);
  const std::string b = gui::GetUUID(DesignPath("p1"));
  EXPECT_NE(a, b);
  EXPECT_EQ("p1[IDS_TS_NORMAL]", task->Text());
  // Save all saves only what is modified; the host's save-all-EX saves every window.
  Command("save_all", true);
  hst::EventArgs args;
  ldr::EventManager::Instance().SaveAllPrgEX(*m_main, args);
  AddPart(view);
  ldr::EventManager::Instance().SaveAllPrg(*m_main, args);
  const std::string c = gui::GetUUID(DesignPath("p1"));
  EXPECT_NE(b, c);

  // Save-as and the closing question's save send nothing.
  m_responder->QueueDialog(
      [](hst::Form& form) { dynamic_cast<hst::SaveTaskForm&>(form).textBox1->SetText("p2"); },
      hst::DialogResult::OK);
  Command("save_as", true);
  EXPECT_EQ("p2[IDS_TS_NORMAL]", task->Text());
  EXPECT_TRUE(tavix::base::FileExists(DesignPath("p2").c_str()));
  AddPart(view);
  m_responder->Queue(hst::DialogResult::Yes);
  EXPECT_TRUE(hst::Input::Close(*task));
  EXPECT_TRUE(task->IsDisposed());
  Stop();
  EXPECT_EQ(
      (std::vector<std::string>{"ChangeTaskID " + a + "," + a, "ChangeTaskID " + a + "," + b,
                                "ChangeTaskID " + b + "," + b, "ChangeTaskID " + b + "," + c, "EditorEnd"}),
      peer.Finish());
}

// One answer to the closing question of a modified window.
struct CloseCase {
  const char* name;
  hst::DialogResult answer;
  bool save_fails;
  bool closed;
  bool saved;
  std::vector<std::string> boxes;
};

TEST_F(SaveCloseTest, ClosingAModifiedWindowAsks) {
  StartEditor();
  const std::vector<CloseCase> cases = {
      {"Yes saves and closes",
       hst::DialogResult::Yes,
       false,
       true,
       true,
       {"IDS_MSG_DOCUMENT_CHANGED_ON_CLOSING"}},
      {"No closes without saving",
       hst::DialogResult::No,
       false,
       true,
       false,
       {"IDS_MSG_DOCUMENT_CHANGED_ON_CLOSING"}},
      {"Cancel keeps the window",
       hst::DialogResult::Cancel,
       false,
       false,
       false,
       {"IDS_MSG_DOCUMENT_CHANGED_ON_CLOSING"}},
      {"a Yes whose save fails keeps the window and its edits",
       hst::DialogResult::Yes,
       true,
       false,
       false,
       {"IDS_MSG_DOCUMENT_CHANGED_ON_CLOSING", "IDS_MSG_FATAL_ERROR\nError 0x1005"}},
  };
  int n = 0;
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "close" + std::to_string(n++);
    boost::shared_ptr<hst::TaskForm> task = NewProgram(name);
    ASSERT_TRUE(task);
    tavix::apl::WinView* view = ViewOf(task);
    AddPart(view);
    const std::string id_before = gui::GetUUID(DesignPath(name));
    // Without its directory the program cannot be saved.
    if (c.save_fails)
      std::filesystem::remove_all(m_project.path());
    const std::size_t calls = m_responder->Calls().size();
    m_responder->Queue(c.answer);
    hst::Input::Close(*task);
    std::vector<std::string> boxes;
    for (std::size_t i = calls; i < m_responder->Calls().size(); ++i)
      boxes.push_back(m_responder->Calls()[i].box.Text);
    EXPECT_EQ(c.boxes, boxes);
    EXPECT_EQ(c.closed, task->IsDisposed());
    if (!c.save_fails) {
      EXPECT_EQ(c.saved, gui::GetUUID(DesignPath(name)) != id_before);
    }
    if (!c.closed) {
      EXPECT_TRUE(task->Visible());
      EXPECT_EQ(view, ViewOf(task));
      EXPECT_EQ(name + "[IDS_TS_NORMAL]*", task->Text());
      EXPECT_EQ(1, Modified(view));
      task->Dispose();
    }
  }
}

TEST_F(SaveCloseTest, AnUnmodifiedWindowClosesUnasked) {
  StartEditor();
  boost::shared_ptr<hst::TaskForm> task = NewProgram("quiet");
  hst::Input::Close(*task);
  EXPECT_TRUE(task->IsDisposed());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(ViewOf(task));
}

TEST_F(SaveCloseTest, MarkAndEditorEventsFollowEachChange) {
  StartEditor();
  int edits = 0;
  int resets = 0;
  const int edit_token = ldr::EventManager::Instance().OnCallbackEdit.Add([&edits]() { ++edits; });
  const int reset_token = ldr::EventManager::Instance().OnCallbackResetEdit.Add([&resets]() { ++resets; });
  boost::shared_ptr<hst::TaskForm> task = NewProgram("marks");
  tavix::apl::WinView* view = ViewOf(task);
  EXPECT_EQ(0, edits);
  AddPart(view);
  EXPECT_EQ(1, edits);
  EXPECT_EQ("marks[IDS_TS_NORMAL]*", task->Text());
  // A refresh without a change raises nothing.
  gui::FrontEndCallbacks::UpdateMenu();
  EXPECT_EQ(1, edits);
  ASSERT_TRUE(m_main->toolStripButton_undo->Enabled());
  hst::Input::KeyDown(*task, hst::Keys_Control | hst::Keys_Z);
  EXPECT_EQ(0, Modified(view));
  EXPECT_EQ(1, resets);
  EXPECT_EQ("marks[IDS_TS_NORMAL]", task->Text());
  hst::Input::KeyDown(*task, hst::Keys_Control | hst::Keys_Y);
  EXPECT_EQ(2, edits);
  Command("save");
  EXPECT_EQ(2, resets);
  EXPECT_EQ("marks[IDS_TS_NORMAL]", task->Text());
  ldr::EventManager::Instance().OnCallbackEdit.Remove(edit_token);
  ldr::EventManager::Instance().OnCallbackResetEdit.Remove(reset_token);
}

TEST_F(SaveCloseTest, AnArrowKeyMovesTheSelectionByOneUnitAsOneUndoEntry) {
  StartEditor();
  int edits = 0;
  int resets = 0;
  const int edit_token = ldr::EventManager::Instance().OnCallbackEdit.Add([&edits]() { ++edits; });
  const int reset_token = ldr::EventManager::Instance().OnCallbackResetEdit.Add([&resets]() { ++resets; });
  boost::shared_ptr<hst::TaskForm> task = NewProgram("arrows");
  tavix::apl::WinView* view = ViewOf(task);
  const boost::shared_ptr<tavix::apl::Part> part = AddPart(view, 200, 200);
  Command("save");
  ASSERT_EQ(0, Modified(view));
  edits = resets = 0;
  const tavix::base::Point2<int> origin = part->GetOrigin();
  Manager()->GetSelector()->SelectOnly(part, view);
  using V = tavix::base::Vector2<int>;
  const struct {
    std::uint32_t key;
    V moved;  // from the origin, after the key
  } keys[] = {{hst::Keys_Right, V(1, 0)},
              {hst::Keys_Down, V(1, 1)},
              {hst::Keys_Left, V(0, 1)},
              {hst::Keys_Up, V(0, 0)}};
  int count = 0;
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    hst::Input::KeyDown(*task, k.key);
    EXPECT_EQ(origin + k.moved, part->GetOrigin());
    EXPECT_EQ(++count, Modified(view));
    EXPECT_EQ("arrows[IDS_TS_NORMAL]*", task->Text());
    // The mark and its event come with the first change only.
    EXPECT_EQ(1, edits);
    EXPECT_EQ(0, resets);
  }
  // Each move is one undo entry.
  for (const auto* k = std::end(keys) - 1; k != std::begin(keys); --k) {
    hst::Input::KeyDown(*task, hst::Keys_Control | hst::Keys_Z);
    EXPECT_EQ(origin + (k - 1)->moved, part->GetOrigin());
  }
  hst::Input::KeyDown(*task, hst::Keys_Control | hst::Keys_Z);
  EXPECT_EQ(origin, part->GetOrigin());
  EXPECT_EQ(0, Modified(view));
  EXPECT_EQ("arrows[IDS_TS_NORMAL]", task->Text());
  EXPECT_EQ(1, resets);
  // While debugging an arrow moves nothing.
  Manager()->SetDebugging(true);
  hst::Input::KeyDown(*task, hst::Keys_Right);
  EXPECT_EQ(origin, part->GetOrigin());
  EXPECT_EQ(0, Modified(view));
  Manager()->SetDebugging(false);
  ldr::EventManager::Instance().OnCallbackEdit.Remove(edit_token);
  ldr::EventManager::Instance().OnCallbackResetEdit.Remove(reset_token);
}

// A key that the view's top handler answers with an edit whose second command throws.
class ThrowingEdit : public tavix::apl::WinView::Handler {
 public:
  struct Failing : tavix::core::Command {
    void Execute() override { throw std::runtime_error("the edit failed"); }
    void Undo() override {}
    void Redo() override {}
  };
  explicit ThrowingEdit(boost::shared_ptr<tavix::apl::Part> part) : m_part(std::move(part)) {}
  bool OnKeyDown(tavix::apl::WinView*, const tavix::apl::WinView::MouseEventArg& arg) override {
    if (arg.m_key != hst::Keys_A)
      return false;
    gui::Translate(m_part, tavix::base::Vector2<int>(5, 5));
    tavix::apl::DocumentManager::Instance()->ExecuteCommand(boost::make_shared<Failing>());
    return true;
  }

 private:
  boost::shared_ptr<tavix::apl::Part> m_part;
};

TEST_F(SaveCloseTest, AFailedEditLeavesNothingBehindAndTheNextEditWorks) {
  StartEditor();
  boost::shared_ptr<hst::TaskForm> task = NewProgram("fails");
  tavix::apl::WinView* view = ViewOf(task);
  const boost::shared_ptr<tavix::apl::Part> part = AddPart(view, 100, 100);
  Command("save");
  const tavix::base::Point2<int> origin = part->GetOrigin();
  Manager()->GetSelector()->SelectOnly(part, view);
  gui::FrontEndCallbacks::UpdateMenu();
  ThrowingEdit handler(part);
  tavix::apl::WinView::PushHandler(&handler);
  hst::Input::KeyDown(*task, hst::Keys_A);
  tavix::apl::WinView::PopHandler();
  // The failure shows the key handler's box; the edit's first command went with it.
  EXPECT_EQ(std::vector<std::string>{"IDS_MSG_FATAL_ERROR\nError 0x100B"}, Boxes());
  EXPECT_EQ(origin, part->GetOrigin());
  EXPECT_EQ(0, Modified(view));
  EXPECT_EQ("fails[IDS_TS_NORMAL]", task->Text());
  // The next edit, before anything else refreshed the editor, works and is one undo entry.
  hst::Input::KeyDown(*task, hst::Keys_Right);
  EXPECT_EQ(1u, Boxes().size());
  EXPECT_EQ(origin + tavix::base::Vector2<int>(1, 0), part->GetOrigin());
  EXPECT_EQ(1, Modified(view));
  EXPECT_EQ("fails[IDS_TS_NORMAL]*", task->Text());
  hst::Input::KeyDown(*task, hst::Keys_Control | hst::Keys_Z);
  EXPECT_EQ(origin, part->GetOrigin());
  EXPECT_EQ(0, Modified(view));
}

TEST_F(SaveCloseTest, UndoWaitsForItsButtonAndForTheEndOfDebugging) {
  StartEditor();
  boost::shared_ptr<hst::TaskForm> task = NewProgram("undo");
  tavix::apl::WinView* view = ViewOf(task);
  AddPart(view);
  ASSERT_TRUE(Manager()->CanUndo());
  // Ctrl+Z does nothing while the button is disabled, even when the history could undo.
  m_main->toolStripButton_undo->SetEnabled(false);
  hst::Input::KeyDown(*task, hst::Keys_Control | hst::Keys_Z);
  EXPECT_EQ(1, Modified(view));
  // While debugging both undo items are disabled and the menu's undo is refused.
  Manager()->SetDebugging(true);
  gui::FrontEndCallbacks::UpdateMenu();
  EXPECT_FALSE(m_main->toolStripButton_undo->Enabled());
  EXPECT_FALSE(m_main->toolStripMenuItem_undo->Enabled());
  // Refused even with the button enabled by hand.
  m_main->toolStripButton_undo->SetEnabled(true);
  hst::Input::KeyDown(*task, hst::Keys_Control | hst::Keys_Z);
  EXPECT_EQ(1, Modified(view));
  EXPECT_FALSE(m_main->toolStripButton_undo->Enabled());
  Manager()->SetDebugging(false);
  gui::FrontEndCallbacks::UpdateMenu();
  EXPECT_TRUE(m_main->toolStripButton_undo->Enabled());
  Command("undo", true);
  EXPECT_EQ(0, Modified(view));
  EXPECT_FALSE(m_main->toolStripButton_undo->Enabled());
  EXPECT_TRUE(m_main->toolStripButton_redo->Enabled());
}

}  // namespace
