#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/CommaLocale.h"
#include "front/ListenerFixture.h"
#include "gui/MessageTransceiver.h"
#include "hst/Button.h"
#include "hst/ListView.h"
#include "hst/Message.h"
#include "hst/ParameterForms.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/core/Repository.h"
#include "tavix/os/Message.h"
#include "tavix/os/Text.h"
#include "tavix/os/Window.h"

namespace {

using tavix::test::ListenerFixture;
using tavix::test::ReadText;

constexpr const char* kFatal22 = "IDS_MSG_FATAL_ERROR\nError 0x1016";

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::string::size_type at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

// One saved program of the fixture: its task id and the step ids of its parts, in the order they were put.
struct Program {
  std::string name;
  std::string path;
  std::string task_id;
  std::vector<int> steps;
  boost::shared_ptr<hst::TaskForm> form;  // null once closed
};

class DebuggerLinkTest : public ListenerFixture {
 public:
  void SetUp() override {
    m_peer.reset(new tavix::test::DebuggerPeerProcess("link_debugger", kTitle, m_runtime.path()));
    StartEditor(m_peer->Name());
  }

  gui::MessageTransceiver& Link() { return *gui::EventListener::Instance().GetTransceiver(); }

  // A saved program of parts (the marked ones, by index, with a breakpoint); its window stays open when
  // asked, else it is closed again.
  Program MakeProgram(const std::string& name, int parts, const std::vector<int>& marked = {},
                      bool keep_open = false) {
    Program program;
    program.name = name;
    program.path = DesignPath(name);
    program.form = NewProgram(name);
    tavix::apl::WinView* view = ViewOf(program.form);
    for (int i = 0; i < parts; ++i) {
      boost::shared_ptr<tavix::apl::Part> part = AddPart(view, 100 + 200 * (i % 4), 100 + 200 * (i / 4));
      if (std::find(marked.begin(), marked.end(), i) != marked.end())
        part->SetChecked(true);
      program.steps.push_back(view->GetDocument()->GetRepository()->Find(part.get()));
    }
    // Stored directly: no text for the debugger.
    EXPECT_TRUE(view->GetDocument()->Save());
    gui::FrontEndCallbacks::UpdateMenu();
    program.task_id = gui::GetUUID(program.path);
    EXPECT_FALSE(program.task_id.empty());
    if (!keep_open) {
      hst::Input::Close(*program.form);
      program.form.reset();
    }
    return program;
  }

  tavix::apl::WinView* ViewOfPath(const std::string& path) {
    for (const boost::shared_ptr<hst::TaskForm>& form : gui::EventListener::Instance().GetTaskForms())
      if (ViewOf(form)->GetDocument()->GetPathName() == path)
        return ViewOf(form);
    return nullptr;
  }
  boost::shared_ptr<tavix::apl::Part> PartOf(tavix::apl::WinView* view, int step) {
    return boost::dynamic_pointer_cast<tavix::apl::Part>(view->GetDocument()->GetRepository()->Get(step));
  }
  // The highlighted steps of the program's window, in id order; empty without a window.
  std::vector<int> Highlighted(const std::string& path) {
    std::vector<int> steps;
    if (tavix::apl::WinView* view = ViewOfPath(path))
      view->GetDocument()->GetRepository()->Visit(
          [&steps](int id, const boost::shared_ptr<tavix::core::Entity>& entity) {
            const auto part = boost::dynamic_pointer_cast<tavix::apl::Part>(entity);
            if (part && part->IsHighlighted())
              steps.push_back(id);
          });
    return steps;
  }

  // Ends the editor and the peer; the texts that the peer received, and nothing on its standard error.
  std::vector<std::string> Received() {
    Stop();
    std::vector<std::string> lines = m_peer->Finish();
    EXPECT_EQ("", m_peer->Errors());
    return lines;
  }

  std::size_t LoggedErrors() { return Count(ReadText(ConfigDir() + "/error.log"), "Caught at"); }

  std::unique_ptr<tavix::test::DebuggerPeerProcess> m_peer;
};

std::string Rgb(int r, int g, int b) {
  return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
}
std::string Rgb(const tavix::glps::Color& c) {
  return Rgb(c.rgba.r(), c.rgba.g(), c.rgba.b());
}

// The colour of the panel's window at its top-left pixel, as the last render left it.
std::string Background(tavix::apl::WinView* view) {
  tavix::os::Image image;
  EXPECT_TRUE(tavix::os::GetFrontImage(view->GetHWnd(), image));
  if (image.pixels.size() < 4)
    return std::string();
  return Rgb(image.pixels[0], image.pixels[1], image.pixels[2]);
}

TEST_F(DebuggerLinkTest, DebugStartReportsEveryMarkAndLocksEditing) {
  tavix::apl::Setting* setting = tavix::apl::Setting::Instance();
  Program b = MakeProgram("b", 2, {1});
  Program a = MakeProgram("a", 3, {0, 2}, true);
  Program c = MakeProgram("c", 1);
  tavix::apl::WinView* view = ViewOf(a.form);
  view->Render();
  EXPECT_EQ(Rgb(setting->GetViewBackgroundColor(true)), Background(view));

  // A modified program refuses the start.
  AddPart(view, 700, 700);
  m_peer->Send("DebugStart");
  EXPECT_FALSE(Manager()->IsDebugging());
  hst::Input::KeyDown(*a.form, hst::Keys_Control | hst::Keys_S);
  ASSERT_EQ(0, Modified(view));
  const std::string a_id = gui::GetUUID(a.path);

  m_peer->Send("DebugStart");
  EXPECT_TRUE(Manager()->IsDebugging());
  EXPECT_EQ(Rgb(setting->GetHighlightedPartColor0()), Rgb(setting->GetHighlightColor()));
  EXPECT_FALSE(m_main->parameter_form->button1->Enabled());
  EXPECT_FALSE(m_main->parameter_form->button3->Enabled());
  EXPECT_EQ(Rgb(setting->GetViewBackgroundColor(false)), Background(view));
  EXPECT_NE(Rgb(setting->GetViewBackgroundColor(true)), Background(view));

  m_peer->Send("DebugEnd");
  EXPECT_FALSE(Manager()->IsDebugging());
  EXPECT_EQ(Rgb(setting->GetHighlightedPartColor1()), Rgb(setting->GetHighlightColor()));
  EXPECT_TRUE(m_main->parameter_form->button1->Enabled());
  EXPECT_EQ(Rgb(setting->GetViewBackgroundColor(true)), Background(view));
  EXPECT_TRUE(Boxes().empty());
  const auto mark = [](const std::string& id, int step) {
    return "B [" + id + "] [" + std::to_string(step) + "]";
  };
  // In the walk's order (by name), each program's marks in repository order; c has none.
  EXPECT_EQ((std::vector<std::string>{"DebugStartRes [NG]", "ChangeTaskID " + a.task_id + "," + a_id,
                                      "DebugStartRes [OK]", mark(a_id, a.steps[0]), mark(a_id, a.steps[2]),
                                      mark(b.task_id, b.steps[1]), "EditorEnd"}),
            Received());
  EXPECT_FALSE(c.task_id.empty());
}

TEST_F(DebuggerLinkTest, DeleteAllBreakpointsClearsWhatTheFilesHold) {
  Program shown = MakeProgram("shown", 3, {0, 2}, true);
  Program stored = MakeProgram("stored", 2, {1});
  Program unsaveable = MakeProgram("unsaveable", 2, {0});
  // A program of an unset task type cannot be saved.
  const std::string text = ReadText(unsaveable.path);
  ASSERT_EQ(1u, Count(text, "<m_ttype>0</m_ttype>"));
  std::string broken = text;
  broken.replace(broken.find("<m_ttype>0</m_ttype>"), 20, "<m_ttype>-1</m_ttype>");
  tavix::test::WriteText(unsaveable.path, broken);
  tavix::apl::WinView* view = ViewOf(shown.form);
  AddPart(view, 700, 700);
  const int modified = Modified(view);

  Command("delete_all_breakpoints", true);
  EXPECT_EQ(std::vector<std::string>{"IDS_MSG_FATAL_ERROR\nError 0x1012"}, Boxes());
  EXPECT_EQ(broken, ReadText(unsaveable.path));
  // The shown view lost its marks in memory, its count kept; the stored files lost theirs.
  EXPECT_FALSE(PartOf(view, shown.steps[0])->IsChecked());
  EXPECT_FALSE(PartOf(view, shown.steps[2])->IsChecked());
  EXPECT_EQ(modified, Modified(view));
  for (const Program* p : {&shown, &stored}) {
    SCOPED_TRACE(p->name);
    EXPECT_EQ(0u, Count(ReadText(p->path), "<m_checked>1</m_checked>"));
  }
  EXPECT_EQ(1u, Count(ReadText(unsaveable.path), "<m_checked>1</m_checked>"));
  const auto cleared = [](const Program& p, int i) {
    return "C [" + p.task_id + "] [" + std::to_string(p.steps[i]) + "]";
  };
  EXPECT_EQ((std::vector<std::string>{cleared(shown, 0), cleared(shown, 2), cleared(stored, 1), "EditorEnd"}),
            Received());
}

TEST_F(DebuggerLinkTest, StopStepHighlightsOnceAndRunClearsEveryRecord) {
  Program shown = MakeProgram("shown", 3, {}, true);
  Program closed = MakeProgram("closed", 2);
  m_peer->Send("StopStep [" + closed.task_id + "] [" + shown.task_id + "] [" +
               std::to_string(shown.steps[1]) + "]");
  EXPECT_EQ(std::vector<int>{shown.steps[1]}, Highlighted(shown.path));
  ASSERT_EQ(1u, Link().GetBreaks().size());
  EXPECT_EQ(closed.task_id, Link().GetBreaks()[0].m_parent);
  EXPECT_EQ(shown.task_id, Link().GetBreaks()[0].m_current);
  EXPECT_EQ(shown.steps[1], Link().GetBreaks()[0].m_stepid);

  // The same stop again adds no record, even after its highlight was switched off by hand.
  PartOf(ViewOfPath(shown.path), shown.steps[1])->SetHighlighted(false);
  m_peer->Send("StopStep [" + closed.task_id + "] [" + shown.task_id + "] [" +
               std::to_string(shown.steps[1]) + "]");
  EXPECT_EQ(1u, Link().GetBreaks().size());
  EXPECT_TRUE(Highlighted(shown.path).empty());

  // A stop in a closed program is recorded and shows when the program is opened.
  m_peer->Send("StopStep [" + shown.task_id + "] [" + closed.task_id + "] [" +
               std::to_string(closed.steps[0]) + "]");
  EXPECT_EQ(2u, Link().GetBreaks().size());
  EXPECT_EQ(1u, Link().FindBreaks(closed.task_id).size());
  ASSERT_TRUE(gui::EventListener::Instance().OpenTask("closed", closed.path, nullptr));
  EXPECT_EQ(std::vector<int>{closed.steps[0]}, Highlighted(closed.path));

  // "Run" (here inside another word) clears every highlight and record.
  m_peer->Send("ReRun");
  EXPECT_TRUE(Highlighted(shown.path).empty());
  EXPECT_TRUE(Highlighted(closed.path).empty());
  EXPECT_TRUE(Link().GetBreaks().empty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(std::vector<std::string>{"EditorEnd"}, Received());
}

TEST_F(DebuggerLinkTest, ErrorStepHighlightsMovesAndShowsTheProgram) {
  Program target = MakeProgram("target", 5);
  Program other = MakeProgram("other", 1, {}, true);
  ASSERT_NE(target.steps.end(), std::find(target.steps.begin(), target.steps.end(), 5));
  const std::string error = "ErrorStep [" + target.task_id + "] [5]";

  // A closed program is opened with its step highlighted and in the middle of the view.
  m_peer->Send(error);
  boost::shared_ptr<hst::TaskForm> opened = Active();
  ASSERT_TRUE(opened);
  EXPECT_EQ("target[IDS_TS_NORMAL]", opened->Text());
  EXPECT_EQ(std::vector<int>{5}, Highlighted(target.path));
  ASSERT_EQ(1u, Link().GetCompileErrors().size());
  EXPECT_EQ(5, Link().GetCompileErrors()[0].m_stepid);
  tavix::apl::WinView* view = ViewOf(opened);
  const tavix::base::Point2<int> centre = view->GetSketchPlane()->ToScreen(PartOf(view, 5)->GetCenter());
  const tavix::base::Size2<int> size = view->GetCore()->GetViewportSize();
  EXPECT_LE(std::abs(centre.x - size.x / 2), 1);
  EXPECT_LE(std::abs(centre.y - size.y / 2), 1);

  // A shown program comes to the front; no second window opens.
  hst::Input::MouseDown(*other.form->panel1, hst::MouseButtons::Left, hst::Point(1, 1));
  ASSERT_EQ(other.form, Active());
  m_peer->Send("ErrorStepClear");
  EXPECT_TRUE(Highlighted(target.path).empty());
  EXPECT_TRUE(Link().GetCompileErrors().empty());
  m_peer->Send(error);
  EXPECT_EQ(opened, Active());
  EXPECT_EQ(2u, m_main->MdiChildren().size());
  EXPECT_EQ(std::vector<int>{5}, Highlighted(target.path));

  // With "ErrorStepClear" in the same text the error step never runs.
  m_peer->Send("ErrorStepClear " + error);
  EXPECT_TRUE(Highlighted(target.path).empty());
  EXPECT_TRUE(Link().GetCompileErrors().empty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(std::vector<std::string>{"EditorEnd"}, Received());
}

TEST_F(DebuggerLinkTest, OneTextRunsEachKeywordInTheTablesOrder) {
  Program a = MakeProgram("a", 2, {}, true);
  Program b = MakeProgram("b", 1);
  // In the table's order: the debug start answers first, the stop is recorded, "Run" clears it, and the
  // modified state is answered last.
  m_peer->Send("ModifiedReq Run StopStep [" + b.task_id + "] [" + a.task_id + "] [" +
               std::to_string(a.steps[0]) + "] DebugStart");
  EXPECT_TRUE(Manager()->IsDebugging());
  EXPECT_TRUE(Link().GetBreaks().empty());
  EXPECT_TRUE(Highlighted(a.path).empty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ((std::vector<std::string>{"DebugStartRes [OK]", "ModifiedRes [False]", "EditorEnd"}), Received());
}

TEST_F(DebuggerLinkTest, ShowProgramOpensOrFrontsItsProgram) {
  Program p = MakeProgram("p", 1);
  Program q = MakeProgram("q", 1, {}, true);
  // No bracket, an empty id, an unknown id and an id that is part of p's id find nothing.
  for (const std::string& text :
       {std::string("B"), std::string("B " + p.task_id), std::string("B []"), std::string("B [nobody]"),
        "B [" + p.task_id.substr(0, 8) + "]", "B ] [" + p.task_id + "]"})
    m_peer->Send(text);
  EXPECT_EQ(1u, m_main->MdiChildren().size());
  EXPECT_EQ("", gui::FindFileFromUUID(p.task_id.substr(1)));
  EXPECT_EQ(p.path, gui::FindFileFromUUID(p.task_id));
  EXPECT_EQ("p", gui::GetTaskName(p.task_id));
  EXPECT_EQ("", gui::GetTaskName(p.task_id.substr(0, 8)));

  m_peer->Send("B [" + p.task_id + "] [1]");
  ASSERT_EQ(2u, m_main->MdiChildren().size());
  boost::shared_ptr<hst::TaskForm> opened = Active();
  EXPECT_EQ("p[IDS_TS_NORMAL]", opened->Text());
  hst::Input::MouseDown(*q.form->panel1, hst::MouseButtons::Left, hst::Point(1, 1));
  m_peer->Send("B [" + p.task_id + "]");
  EXPECT_EQ(opened, Active());
  EXPECT_EQ(2u, m_main->MdiChildren().size());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(std::vector<std::string>{"EditorEnd"}, Received());
}

TEST_F(DebuggerLinkTest, ModifiedReqAnswersTheModifiedState) {
  m_peer->Send("ModifiedReq");
  Program p = MakeProgram("p", 1, {}, true);
  m_peer->Send("ModifiedReq");
  AddPart(ViewOf(p.form));
  m_peer->Send("ModifiedReq");
  EXPECT_EQ((std::vector<std::string>{"ModifiedRes [False]", "ModifiedRes [False]", "ModifiedRes [True]",
                                      "EditorEnd"}),
            Received());
}

TEST_F(DebuggerLinkTest, EditorEndReqClosesTheMainFormWithItsQuestions) {
  Program p = MakeProgram("p", 1, {}, true);
  AddPart(ViewOf(p.form));
  m_responder->Queue(hst::DialogResult::No);
  m_peer->Send("EditorEndReq");
  EXPECT_EQ(std::vector<std::string>{"IDS_MSG_DOCUMENT_CHANGED_ON_CLOSING"}, Boxes());
  EXPECT_TRUE(p.form->IsDisposed());
  EXPECT_TRUE(m_main->IsDisposed());
  EXPECT_EQ(std::vector<std::string>{"EditorEnd"}, Received());
}

TEST_F(DebuggerLinkTest, AMalformedStepIsOneErrorAndChangesNothing) {
  Program p = MakeProgram("p", 2, {}, true);
  Program q = MakeProgram("q", 1);
  const std::string step = std::to_string(p.steps[0]);
  m_peer->Send("StopStep [" + q.task_id + "] [" + p.task_id + "] [" + step + "]");
  m_peer->Send("ErrorStep [" + p.task_id + "] [" + step + "]");
  const std::string parent = "[" + q.task_id + "] ";
  const std::vector<std::string> texts = {
      "StopStep",
      "StopStep " + parent + "[" + p.task_id + "] " + step,
      "StopStep " + parent + "[unknown] [" + step + "]",
      "StopStep " + parent + "[" + p.task_id.substr(0, 8) + "] [" + step + "]",
      "StopStep " + parent + "[" + p.task_id + "] [x]",
      "StopStep " + parent + "[" + p.task_id + "] [99999999999]",
      "StopStep " + parent + "[" + p.task_id + "] [ " + step + "]",
      "StopStep " + parent + "[" + p.task_id + "] [+" + step + "]",
      "ErrorStep [" + p.task_id + "]",
      "ErrorStep [unknown] [" + step + "]",
      "ErrorStep [" + p.task_id + "] [x]",
      "ErrorStep [" + p.task_id + "] [99999999999]",
  };
  std::size_t boxes = 0;
  std::size_t logged = LoggedErrors();
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    m_peer->Send(text);
    EXPECT_EQ(logged + 1, LoggedErrors());
    logged = LoggedErrors();
    ASSERT_EQ(++boxes, Boxes().size());
    EXPECT_EQ(kFatal22, Boxes().back());
    EXPECT_EQ(1u, Link().GetBreaks().size());
    EXPECT_EQ(1u, Link().GetCompileErrors().size());
    EXPECT_EQ(std::vector<int>{p.steps[0]}, Highlighted(p.path));
    EXPECT_EQ(1u, m_main->MdiChildren().size());
  }
  // A raise of the hub with an odd payload, or without copy data, runs nothing.
  hst::Message odd;
  odd.Msg = tavix::os::WM_COPYDATA;
  odd.HasCopyData = true;
  odd.CopyData = hst::CopyData::FromUtf16(u"ModifiedReq Run");
  odd.CopyData.Data.pop_back();
  ldr::EventManager::Instance().MainWndProc(odd);
  hst::Message none;
  none.Msg = tavix::os::WM_COPYDATA;
  ldr::EventManager::Instance().MainWndProc(none);
  EXPECT_EQ(1u, Link().GetBreaks().size());
  EXPECT_EQ(texts.size(), Boxes().size());
  EXPECT_EQ(std::vector<std::string>{"EditorEnd"}, Received());
}

TEST_F(DebuggerLinkTest, BreakAndJumpFormatsArePlainDigitsInAnyLocale) {
  tavix::test::CommaLocale locale(m_host.path());
  ASSERT_TRUE(locale.ok());
  Link().TransmitBreak(true, "t-1", 1234567);
  Link().TransmitBreak(false, "t-1", -5);
  Link().TransmitJump("parent", "child", 12345, 1000000);
  EXPECT_EQ((std::vector<std::string>{"B [t-1] [1234567]", "C [t-1] [-5]",
                                      "Jump [parent] [child] [12345] [1000000]", "EditorEnd"}),
            Received());
}

TEST_F(DebuggerLinkTest, TheStopToolTipNamesTheCallersAtTheMark) {
  Program callee = MakeProgram("callee", 2, {0}, true);
  Program first = MakeProgram("first", 1);
  Program second = MakeProgram("second", 1);
  const std::string step = std::to_string(callee.steps[0]);
  m_peer->Send("DebugStart");
  for (const Program* caller : {&first, &second, &callee})
    m_peer->Send("StopStep [" + caller->task_id + "] [" + callee.task_id + "] [" + step + "]");
  tavix::apl::WinView* view = ViewOf(callee.form);
  const boost::shared_ptr<tavix::apl::Part> part = PartOf(view, callee.steps[0]);
  // A stop does not move the view: it is brought to the part, which a new program's scrolled view
  // need not show.
  Link().MoveToPart(view, part.get());
  view->Render();
  const tavix::base::Point2<int> centre = view->GetSketchPlane()->ToScreen(part->GetCenter());
  hst::Input::MouseMove(*callee.form->panel1, hst::Point(centre.x, centre.y));
  const boost::shared_ptr<hst::ToolTip> tip = Link().GetToolTip();
  ASSERT_TRUE(tip);
  EXPECT_TRUE(tip->IsShown());
  // The caller that stopped in itself is no caller.
  EXPECT_EQ("first\r\nsecond\r\n", tip->ShownText());
  EXPECT_EQ(callee.form->panel1, tip->ShownOn());
  const tavix::base::Box2<int> mark = part->GetBreakmarkBox();
  const tavix::base::Point2<int> at =
      view->GetSketchPlane()->ToScreen(tavix::base::Point2<int>(mark.upper().x, mark.lower().y));
  EXPECT_EQ(hst::Point(at.x, at.y), tip->ShownPoint());

  // Inside the part nothing new; outside it the tip goes.
  hst::Input::MouseMove(*callee.form->panel1, hst::Point(centre.x + 2, centre.y + 1));
  EXPECT_EQ(tip, Link().GetToolTip());
  EXPECT_EQ(hst::Point(at.x, at.y), Link().GetPrevToolTip().m_pos);
  EXPECT_TRUE(tip->IsShown());
  hst::Input::MouseMove(*callee.form->panel1, hst::Point(1, 1));
  EXPECT_FALSE(tip->IsShown());
  EXPECT_FALSE(Link().GetToolTip());
  EXPECT_EQ("", Link().GetPrevToolTip().m_msg);
  // The other part has no stop records: no tip.
  const tavix::base::Point2<int> other =
      view->GetSketchPlane()->ToScreen(PartOf(view, callee.steps[1])->GetCenter());
  hst::Input::MouseMove(*callee.form->panel1, hst::Point(other.x, other.y));
  EXPECT_FALSE(Link().GetToolTip());
}

}  // namespace

TEST_F(DebuggerLinkTest, TheJumpItemSendsTheCallerOfTheStopWithTheStepAndTheTarget) {
  Program callee = MakeProgram("callee", 3, {}, true);
  Program first = MakeProgram("first", 1);
  Program second = MakeProgram("second", 1);
  const std::string step = std::to_string(callee.steps[0]);
  m_peer->Send("DebugStart");
  ASSERT_TRUE(Manager()->IsDebugging());
  tavix::apl::WinView* view = ViewOf(callee.form);
  tavix::apl::Selector* selector = Manager()->GetSelector();
  selector->Clear(false);
  selector->Add(PartOf(view, callee.steps[2]), view);
  // Each stop adds a record of its caller; the program stopped in itself is no caller.
  struct Case {
    const char* name;
    const Program* caller;  // of the stop that comes first
    const char* submenu;    // the jump item's own items
    const char* click;      // of them; empty: the jump item itself
  };
  const std::vector<Case> cases = {
      {"no record of a caller", &callee, "", ""},
      {"one caller", &first, "", ""},
      {"two callers, the second chosen", &second, "first second", "second"},
      {"two callers, the first chosen", &second, "first second", "first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_peer->Send("StopStep [" + c.caller->task_id + "] [" + callee.task_id + "] [" + step + "]");
    std::string items;
    std::string submenu;
    RightClick(callee.form, [&](hst::ContextMenuStrip& menu) {
      items = tavix::test::MenuItems(menu.Items());
      ASSERT_FALSE(menu.Items().Items().empty());
      const boost::shared_ptr<hst::ToolStripItem> jump = menu.Items().Items().front();
      submenu = tavix::test::MenuItems(jump->DropDownItems());
      if (!*c.click) {
        hst::Input::Click(*jump);
        return;
      }
      for (const boost::shared_ptr<hst::ToolStripItem>& item : jump->DropDownItems().Items())
        if (item->Text() == c.click)
          hst::Input::Click(*item);
    });
    EXPECT_EQ("IDS_SET_NEXT_STATEMENT - IDS_PARAMETER", items);
    EXPECT_EQ(c.submenu, submenu);
  }
  const auto jump = [&](const Program& parent) {
    return "Jump [" + parent.task_id + "] [" + callee.task_id + "] [" + step + "] [" +
           std::to_string(callee.steps[2]) + "]";
  };
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ((std::vector<std::string>{"DebugStartRes [OK]", jump(callee), jump(first), jump(second),
                                      jump(first), "EditorEnd"}),
            Received());
}
