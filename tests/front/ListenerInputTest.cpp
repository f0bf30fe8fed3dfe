#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "front/ListenerFixture.h"
#include "gui/vpc/Operation1.h"
#include "gui/vpc/Operation2.h"
#include "gui/vpc/Operation3.h"
#include "hst/MainForm.h"
#include "hst/Resources.h"
#include "tavix/apl/Cloner.h"
#include "tavix/apl/Selector.h"
#include "tavix/base/FileInfo.h"
#include "tavix/core/Repository.h"
#include "tavix/core/View.h"
#include "tavix/os/Message.h"

namespace {

using tavix::test::ListenerFixture;

// Records every message that reaches it and handles it.
class RecordingHandler : public tavix::apl::WinView::Handler {
 public:
  struct Seen {
    unsigned int message;
    int x, y, delta, key;
    bool operator==(const Seen& o) const {
      return message == o.message && x == o.x && y == o.y && delta == o.delta && key == o.key;
    }
  };
  bool OnMessage(tavix::apl::WinView*, unsigned int message,
                 const tavix::apl::WinView::MouseEventArg& arg) override {
    seen.push_back({message, arg.m_point.x, arg.m_point.y, arg.m_delta, arg.m_key});
    return true;
  }
  std::vector<Seen> seen;
};

void PrintTo(const RecordingHandler::Seen& s, std::ostream* os) {
  *os << "{0x" << std::hex << s.message << std::dec << " (" << s.x << "," << s.y << ") " << s.delta << " "
      << s.key << "}";
}

class ListenerInputTest : public ListenerFixture {
 protected:
  void SetUp() override {
    StartEditor();
    m_task = NewProgram("input");
    ASSERT_TRUE(m_task);
    m_view = ViewOf(m_task);
    tavix::apl::WinView::PushHandler(&m_recorder);
  }
  void TearDown() override {
    if (tavix::apl::WinView::TopHandler() == &m_recorder)
      tavix::apl::WinView::PopHandler();
    hst::Input::SetModifiers(hst::Keys_None);
  }

  RecordingHandler m_recorder;
  boost::shared_ptr<hst::TaskForm> m_task;
  tavix::apl::WinView* m_view = nullptr;
};

TEST_F(ListenerInputTest, EachHostEventReachesTheViewWithItsCodePointDeltaAndKey) {
  hst::Panel& panel = *m_task->panel1;
  using Seen = RecordingHandler::Seen;
  hst::Input::MouseDown(panel, hst::MouseButtons::Left, hst::Point(10, 20));
  hst::Input::MouseMove(panel, hst::Point(11, 21));
  hst::Input::MouseUp(panel, hst::MouseButtons::Left, hst::Point(12, 22));
  hst::Input::MouseDown(panel, hst::MouseButtons::Right, hst::Point(30, 40));
  hst::Input::MouseUp(panel, hst::MouseButtons::Right, hst::Point(31, 41));
  // The middle button reaches no handler.
  hst::Input::MouseDown(panel, hst::MouseButtons::Middle, hst::Point(5, 5));
  hst::Input::MouseUp(panel, hst::MouseButtons::Middle, hst::Point(5, 5));
  hst::Input::KeyDown(*m_task, hst::Keys_A);
  const std::vector<Seen> expected = {
      {0x0201, 10, 20, 0, 0}, {0x0200, 11, 21, 0, 0}, {0x0202, 12, 22, 0, 0},
      {0x0204, 30, 40, 0, 0}, {0x0205, 31, 41, 0, 0}, {0x0100, 0, 0, 0, 0x41},
  };
  EXPECT_EQ(expected, m_recorder.seen);
  m_recorder.seen.clear();
  hst::Input::DoubleClick(panel, hst::MouseButtons::Left, hst::Point(7, 8));
  const std::vector<Seen> double_click = {
      {0x0201, 7, 8, 0, 0}, {0x0202, 7, 8, 0, 0}, {0x0201, 7, 8, 0, 0},
      {0x0203, 7, 8, 0, 0}, {0x0202, 7, 8, 0, 0},
  };
  EXPECT_EQ(double_click, m_recorder.seen);
}

// A wheel turn: where, with which modifiers, and whether the view gets WM_MOUSEWHEEL.
struct WheelCase {
  const char* name;
  std::uint32_t modifiers;
  int x, y;
  bool reaches_view;
};

TEST_F(ListenerInputTest, TheWheelZoomsOnlyWithCtrlInsideThePanel) {
  const int w = m_task->panel1->Width();
  const int h = m_task->panel1->Height();
  const std::vector<WheelCase> cases = {
      {"Ctrl inside", hst::Keys_Control, 50, 60, true},
      {"Ctrl on the far corner", hst::Keys_Control, w, h, true},
      {"no modifier scrolls", hst::Keys_None, 50, 60, false},
      {"Shift scrolls", hst::Keys_Shift, 50, 60, false},
      {"Ctrl+Shift scrolls", hst::Keys_Control | hst::Keys_Shift, 50, 60, false},
      {"Ctrl on the horizontal scroll bar", hst::Keys_Control, 50, h + 5, false},
  };
  for (const WheelCase& c : cases) {
    SCOPED_TRACE(c.name);
    m_recorder.seen.clear();
    hst::Input::SetModifiers(c.modifiers);
    hst::Input::MouseWheel(*m_task, hst::Point(c.x, c.y), -120);
    if (c.reaches_view) {
      ASSERT_EQ(1u, m_recorder.seen.size());
      EXPECT_EQ((RecordingHandler::Seen{0x020A, c.x, c.y, -120, 0}), m_recorder.seen[0]);
    } else {
      EXPECT_TRUE(m_recorder.seen.empty());
    }
  }
}

TEST_F(ListenerInputTest, AnArrowWithoutASelectionStillReachesTheView) {
  hst::Input::KeyDown(*m_task, hst::Keys_Left);
  ASSERT_EQ(1u, m_recorder.seen.size());
  EXPECT_EQ(0x25, m_recorder.seen[0].key);
  // The shortcuts do not.
  m_recorder.seen.clear();
  hst::Input::KeyDown(*m_task, hst::Keys_Control | hst::Keys_C);
  hst::Input::KeyDown(*m_task, hst::Keys_Delete);
  EXPECT_TRUE(m_recorder.seen.empty());
}

class ListenerCommandTest : public ListenerFixture {};

TEST_F(ListenerCommandTest, ModeSwitchesKeepOneModeHandlerAboveTheDefault) {
  StartEditor();
  boost::shared_ptr<hst::TaskForm> task = NewProgram("modes");
  tavix::apl::WinView::Handler* below = nullptr;
  struct ModeCase {
    const char* word;
    bool menu;
    tavix::apl::WinView::Handler* handler;
    hst::Cursor cursor;
    boost::shared_ptr<hst::ToolStripItem> button;
  };
  const std::vector<ModeCase> cases = {
      {"connector_mode", false, &gui::vpc::Operation1::Instance(), hst::Resources::GetConnectorCursor(),
       m_main->toolStripButton_connector_mode},
      {"hand_mode", true, &gui::vpc::Operation2::Instance(), hst::Resources::GetHandCursor(),
       m_main->toolStripButton_hand_mode},
      {"selection_mode", true, &gui::vpc::Operation3::Instance(), hst::Cursor(),
       m_main->toolStripButton_selection_mode},
  };
  ASSERT_EQ(&gui::vpc::Operation3::Instance(), tavix::apl::WinView::TopHandler());
  tavix::apl::WinView::PopHandler();
  below = tavix::apl::WinView::TopHandler();
  tavix::apl::WinView::PushHandler(&gui::vpc::Operation3::Instance());
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.word);
    Command(c.word, c.menu);
    EXPECT_EQ(c.handler, tavix::apl::WinView::TopHandler());
    tavix::apl::WinView::PopHandler();
    EXPECT_EQ(below, tavix::apl::WinView::TopHandler());
    tavix::apl::WinView::PushHandler(c.handler);
    for (const auto& button : {m_main->toolStripButton_selection_mode, m_main->toolStripButton_connector_mode,
                               m_main->toolStripButton_hand_mode})
      EXPECT_EQ(button == c.button, button->Checked());
    EXPECT_EQ(c.cursor, task->panel1->GetCursor());
  }
}

TEST_F(ListenerCommandTest, TheZoomBoxTakesOnlyAPositivePercentage) {
  StartEditor();
  boost::shared_ptr<hst::TaskForm> task = NewProgram("zoom");
  tavix::apl::WinView* view = ViewOf(task);
  tavix::core::View::Setting setting;
  view->GetCore()->GetSetting(setting);
  const double standard = setting.std_viewing_size;
  hst::ToolStripComboBox& box = *m_main->toolStripComboBox_zoom;
  EXPECT_EQ("100%", box.Text());
  struct ZoomCase {
    const char* typed;
    double scale;  // times the standard scale
    const char* shown;
  };
  const std::vector<ZoomCase> cases = {
      {"150%", 2.0 / 3.0, "150%"}, {"abc", 2.0 / 3.0, "150%"},  {"0%", 2.0 / 3.0, "150%"},
      {"-50", 2.0 / 3.0, "150%"},  {"inf%", 2.0 / 3.0, "150%"}, {"nan", 2.0 / 3.0, "150%"},
      {"200", 0.5, "200%"},
  };
  for (const ZoomCase& c : cases) {
    SCOPED_TRACE(c.typed);
    box.SetText(c.typed);
    hst::Input::PressEnter(box);
    EXPECT_NEAR(standard * c.scale, view->GetCore()->GetScale(), 1e-9);
    EXPECT_EQ(c.shown, box.Text());
  }
  Command("reset_zoom", true);
  EXPECT_EQ("100%", box.Text());
  Command("zoom_in");
  EXPECT_NE("100%", box.Text());
}

// One command word: what is made ready before its click and what shows that the click reached its
// action. Each word is clicked as its menu item and, where it has one, as its tool button.
struct WordCase {
  std::string word;
  std::function<void()> prepare;
  std::function<void()> check;
};

TEST_F(ListenerCommandTest, EveryCommandWordReachesItsActionAsMenuItemAndAsToolButton) {
  tavix::test::DebuggerPeerProcess peer("command_debugger", kTitle, m_runtime.path());
  StartEditor(peer.Name());
  // A program on disk that no window shows, and two shown ones.
  ASSERT_TRUE(NewProgram("stored"));
  Command("close_all", true);
  ASSERT_TRUE(NewProgram("a"));
  ASSERT_TRUE(NewProgram("b"));
  tavix::apl::Selector* selector = Manager()->GetSelector();
  tavix::apl::Cloner* cloner = Manager()->GetCloner();
  const auto view = [this] { return ViewOf(Active()); };
  const auto entities = [&] {
    int n = 0;
    view()->GetDocument()->GetRepository()->Visit(
        [&n](int, const boost::shared_ptr<tavix::core::Entity>&) { ++n; });
    return n;
  };
  const auto zoom_percent = [this] { return std::stod(m_main->toolStripComboBox_zoom->Text()); };
  const auto set_zoom = [this](const char* text) {
    m_main->toolStripComboBox_zoom->SetText(text);
    hst::Input::PressEnter(*m_main->toolStripComboBox_zoom);
  };
  const auto dialogs_named = [this](const std::string& name) {
    int n = 0;
    for (const tavix::test::QueuedResponder::Call& call : m_responder->Calls())
      n += call.kind == "dialog" && call.form_name == name;
    return n;
  };
  const auto windows_titled = [this](const std::string& title) {
    int n = 0;
    for (const boost::shared_ptr<hst::Form>& child : m_main->MdiChildren())
      n += child->Text() == title;
    return n;
  };
  const auto replace_forms = [] {
    int n = 0;
    for (const boost::shared_ptr<hst::Form>& form : hst::Form::OpenForms())
      n += form->Name() == "FormReplace";
    return n;
  };
  boost::shared_ptr<tavix::apl::Part> part;
  const auto select_new_part = [&] {
    part = AddPart(view(), 300, 300);
    selector->SelectOnly(part, view());
    gui::FrontEndCallbacks::UpdateMenu();
  };
  int count = 0, before = 0, searches = 0, calls = 0;
  bool flag = false;
  std::string name;

  const std::vector<WordCase> cases = {
      {"new",
       [&] {
         name = "new" + std::to_string(count++);
         QueueNewProgram(name, hst::TaskConfigForm::COMBOTT_SUBROUTINE);
       },
       [&] {
         EXPECT_EQ(name + "[IDS_TS_SUBROUTINE]", Active()->Text());
         EXPECT_TRUE(tavix::base::FileExists(DesignPath(name).c_str()));
       }},
      {"open",
       [&] {
         for (const boost::shared_ptr<hst::Form>& child : m_main->MdiChildren())
           if (child->Text() == "stored[IDS_TS_NORMAL]")
             child->Close();
         m_responder->QueueDialog(
             [](hst::Form& form) {
               hst::OpenTaskForm& open = dynamic_cast<hst::OpenTaskForm&>(form);
               const std::vector<std::string>& items = open.listBox1->Items();
               const auto at = std::find(items.begin(), items.end(), "stored");
               ASSERT_NE(items.end(), at);
               hst::Input::Choose(*open.listBox1, static_cast<int>(at - items.begin()));
             },
             hst::DialogResult::OK);
       },
       [&] { EXPECT_EQ(1, windows_titled("stored[IDS_TS_NORMAL]")); }},
      {"save", [&] { AddPart(view()); }, [&] { EXPECT_EQ(0, Modified(view())); }},
      {"save_as",
       [&] {
         m_responder->QueueDialog(
             [](hst::Form& form) { dynamic_cast<hst::SaveTaskForm&>(form).textBox1->SetText("copy"); },
             hst::DialogResult::OK);
       },
       [&] {
         EXPECT_EQ("copy[IDS_TS_NORMAL]", Active()->Text());
         EXPECT_TRUE(tavix::base::FileExists(DesignPath("copy").c_str()));
       }},
      {"save_all", [&] { AddPart(view()); }, [&] { EXPECT_EQ(0, Modified(view())); }},
      {"undo",
       [&] {
         AddPart(view());
         before = Modified(view());
       },
       [&] { EXPECT_EQ(before - 1, Modified(view())); }},
      {"redo",
       [&] {
         AddPart(view());
         Manager()->Undo();
         gui::FrontEndCallbacks::UpdateMenu();
         before = Modified(view());
       },
       [&] { EXPECT_EQ(before + 1, Modified(view())); }},
      {"cut",
       [&] {
         cloner->Clear();
         select_new_part();
       },
       [&] {
         EXPECT_EQ(-1, view()->GetDocument()->GetRepository()->Find(part.get()));
         EXPECT_TRUE(cloner->HasObjects());
       }},
      {"copy",
       [&] {
         cloner->Clear();
         select_new_part();
       },
       [&] {
         EXPECT_TRUE(cloner->HasObjects());
         EXPECT_NE(-1, view()->GetDocument()->GetRepository()->Find(part.get()));
       }},
      {"paste",
       [&] {
         select_new_part();
         gui::CopySelected();
         gui::FrontEndCallbacks::UpdateMenu();
         before = entities();
       },
       [&] { EXPECT_EQ(before + 1, entities()); }},
      {"delete", [&] { select_new_part(); },
       [&] { EXPECT_EQ(-1, view()->GetDocument()->GetRepository()->Find(part.get())); }},
      {"search", [&] { ++searches; }, [] {}},
      {"replace", [] {},
       [&] {
         EXPECT_EQ(1, replace_forms());
         EXPECT_EQ("FormReplace", hst::Form::ActiveForm()->Name());
       }},
      {"reset_zoom", [&] { set_zoom("250%"); },
       [&] { EXPECT_EQ("100%", m_main->toolStripComboBox_zoom->Text()); }},
      {"zoom_in", [&] { set_zoom("100%"); }, [&] { EXPECT_GT(zoom_percent(), 100); }},
      {"zoom_out", [&] { set_zoom("100%"); }, [&] { EXPECT_LT(zoom_percent(), 100); }},
      {"fit_content", [&] { set_zoom("1234%"); },
       [&] { EXPECT_NE("1234%", m_main->toolStripComboBox_zoom->Text()); }},
      {"snap_lines", [&] { flag = tavix::apl::WinView::IsSnapLinesEnabled(); },
       [&] {
         EXPECT_EQ(!flag, tavix::apl::WinView::IsSnapLinesEnabled());
         EXPECT_EQ(!flag, m_main->toolStripButton_snap_lines->Checked());
         EXPECT_EQ(!flag, m_main->toolStripMenuItem_snap_lines->Checked());
       }},
      {"grid", [&] { flag = tavix::apl::WinView::IsGridEnabled(); },
       [&] {
         EXPECT_EQ(!flag, tavix::apl::WinView::IsGridEnabled());
         EXPECT_EQ(!flag, m_main->toolStripButton_grid->Checked());
         EXPECT_EQ(!flag, m_main->toolStripMenuItem_grid->Checked());
       }},
      {"connector_mode", [] {},
       [&] {
         EXPECT_EQ(&gui::vpc::Operation1::Instance(), tavix::apl::WinView::TopHandler());
         EXPECT_TRUE(m_main->toolStripButton_connector_mode->Checked());
       }},
      {"hand_mode", [] {},
       [&] {
         EXPECT_EQ(&gui::vpc::Operation2::Instance(), tavix::apl::WinView::TopHandler());
         EXPECT_TRUE(m_main->toolStripButton_hand_mode->Checked());
       }},
      {"selection_mode", [] {},
       [&] {
         EXPECT_EQ(&gui::vpc::Operation3::Instance(), tavix::apl::WinView::TopHandler());
         EXPECT_TRUE(m_main->toolStripButton_selection_mode->Checked());
       }},
      // Not built yet: the click shows nothing and changes nothing.
      {"delete_all_breakpoints", [&] { calls = static_cast<int>(m_responder->Calls().size()); },
       [&] { EXPECT_EQ(calls, static_cast<int>(m_responder->Calls().size())); }},
      {"option",
       [&] {
         before = dialogs_named("OptionForm");
         m_responder->Queue(hst::DialogResult::Cancel);
       },
       [&] { EXPECT_EQ(before + 1, dialogs_named("OptionForm")); }},
      {"about",
       [&] {
         before = dialogs_named("VersionForm");
         m_responder->Queue(hst::DialogResult::OK);
       },
       [&] { EXPECT_EQ(before + 1, dialogs_named("VersionForm")); }},
      {"cascade",
       [&] {
         for (const boost::shared_ptr<hst::Form>& child : m_main->MdiChildren())
           child->SetBounds(hst::Rectangle(5, 7, 200, 150));
       },
       [&] {
         const std::vector<boost::shared_ptr<hst::Form> > children = m_main->MdiChildren();
         ASSERT_GE(children.size(), 2u);
         EXPECT_EQ(0, children[0]->Left());
         EXPECT_EQ(0, children[0]->Top());
         EXPECT_GT(children[1]->Left(), 0);
         EXPECT_EQ(children[1]->Left(), children[1]->Top());
       }},
      {"tile_vertically",
       [&] {
         for (const boost::shared_ptr<hst::Form>& child : m_main->MdiChildren())
           child->SetBounds(hst::Rectangle(5, 7, 200, 150));
       },
       [&] {
         const boost::shared_ptr<hst::Control> client = m_main->GetMdiClient();
         int right = 0;
         for (const boost::shared_ptr<hst::Form>& child : m_main->MdiChildren()) {
           EXPECT_EQ(right, child->Left());
           EXPECT_EQ(0, child->Top());
           EXPECT_EQ(client->ClientSize().Height, child->Height());
           right = child->Left() + child->Width();
         }
         EXPECT_EQ(client->ClientSize().Width, right);
       }},
      // The test menu's commands, shown as the settings' test flag shows them, run nothing.
      {"add_all_parts",
       [&] {
         m_main->toolStripMenuItem_test->SetVisible(true);
         calls = static_cast<int>(m_responder->Calls().size());
         count = static_cast<int>(m_main->MdiChildren().size());
         before = entities();
       },
       [&] {
         EXPECT_EQ(calls, static_cast<int>(m_responder->Calls().size()));
         EXPECT_EQ(count, static_cast<int>(m_main->MdiChildren().size()));
         EXPECT_EQ(before, entities());
       }},
      {"run_auto_test",
       [&] {
         calls = static_cast<int>(m_responder->Calls().size());
         count = static_cast<int>(m_main->MdiChildren().size());
         before = entities();
       },
       [&] {
         EXPECT_EQ(calls, static_cast<int>(m_responder->Calls().size()));
         EXPECT_EQ(count, static_cast<int>(m_main->MdiChildren().size()));
         EXPECT_EQ(before, entities());
       }},
      {"close_all",
       [&] {
         for (const boost::shared_ptr<hst::Form>& child : m_main->MdiChildren())
           if (child->Text().find('*') != std::string::npos)
             m_responder->Queue(hst::DialogResult::No);
       },
       [&] { EXPECT_TRUE(m_main->MdiChildren().empty()); }},
      {"exit", [] {}, [&] { EXPECT_TRUE(m_main->IsDisposed()); }},
  };
  // The table holds every word of the menus and the tool bar.
  const std::vector<std::string>& menu_words = hst::MainForm::MenuWords();
  const std::vector<std::string>& button_words = hst::MainForm::ButtonWords();
  std::set<std::string> words(menu_words.begin(), menu_words.end());
  words.insert(button_words.begin(), button_words.end());
  for (const WordCase& c : cases)
    words.erase(c.word);
  EXPECT_TRUE(words.empty()) << *words.begin();

  for (const WordCase& c : cases) {
    for (bool menu : {true, false}) {
      const std::vector<std::string>& list = menu ? menu_words : button_words;
      if (std::find(list.begin(), list.end(), c.word) == list.end())
        continue;
      SCOPED_TRACE(c.word + (menu ? " (menu item)" : " (tool button)"));
      c.prepare();
      ASSERT_TRUE(Command(c.word, menu));
      c.check();
    }
  }
  EXPECT_EQ(0u, m_responder->Pending());
  // The host model leaves a form that its owner showed when the owner closes.
  for (const boost::shared_ptr<hst::Form>& form : hst::Form::OpenForms())
    if (form->Name() == "FormReplace")
      form->Dispose();
  const std::vector<std::string> lines = peer.Finish();
  EXPECT_EQ(searches, std::count(lines.begin(), lines.end(), std::string("ShowSearch")));
}

}  // namespace
