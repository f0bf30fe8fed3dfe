// The front end's helpers: host texts, task windows of views, task titles, design paths, program names
// and the key filter of their boxes, the fatal-error box, resource-name lists, colours, the file-unlock
// scope, the value holder and the call-back table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontFixture.h"
#include "gui/AnyWrapper.h"
#include "gui/FrontEndCallbacks.h"
#include "gui/FrontEndHelpers.h"
#include "gui/UnlockFileScope.h"
#include "hst/Clipboard.h"
#include "hst/TextBox.h"
#include "tavix/apl/Document.h"

namespace {

using tavix::apl::TaskInfo;

class HelpersTest : public tavix::test::FrontFixture {
 protected:
  void LoadTexts() {
    hst::Resources::LoadTableText(
        "IDS_TS_NORMAL=Normal\nIDS_TS_EMERGENCY_STOP=Emergency\nIDS_TS_SUBROUTINE=Sub\n"
        "IDS_MSG_FATAL_ERROR=Something broke.\nIDS_EDITOR_HOST=Editor\n");
  }
};

TEST_F(HelpersTest, TaskTitlesNameTheTaskTypeAndAnUnknownTypeNamesNothing) {
  LoadTexts();
  const struct {
    int type;
    const char* title;
  } rows[] = {{0, "main[Normal]"}, {1, "main[Emergency]"}, {2, "main[Sub]"}, {-1, "main[]"}, {3, "main[]"}};
  for (const auto& row : rows) {
    TaskInfo info;
    info.m_ttype = static_cast<TaskInfo::TaskType>(row.type);
    EXPECT_EQ(row.title, gui::GenerateTaskTitle(info, "main")) << row.type;
  }
}

TEST_F(HelpersTest, TheFatalErrorBoxEndsWithTheHandlersCodeInThreeHexDigits) {
  LoadTexts();
  gui::ShowFatalErrorMessage(0x301);
  gui::ShowFatalErrorMessage(5);
  gui::ShowFatalErrorMessage(0x1234);
  gui::ShowFatalErrorMessage();
  const std::vector<tavix::test::QueuedResponder::Call>& calls = m_responder->Calls();
  ASSERT_EQ(4u, calls.size());
  const char* const texts[] = {"Something broke.\nError 0x1301", "Something broke.\nError 0x1005",
                               "Something broke.\nError 0x11234", "Something broke."};
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ("box", calls[i].kind);
    EXPECT_EQ(texts[i], calls[i].box.Text);
    EXPECT_EQ("Editor", calls[i].box.Caption);
    EXPECT_EQ(hst::MessageBoxButtons::OK, calls[i].box.Buttons);
    EXPECT_EQ(hst::MessageBoxIcon::Error, calls[i].box.Icon);
  }
}

TEST_F(HelpersTest, DesignPathsJoinTheProjectDirectoryWithOneSlash) {
  tavix::apl::DocumentManager* manager = tavix::apl::DocumentManager::Instance();
  manager->SetDirectory(m_project.path() + "/");
  EXPECT_EQ(m_project.path() + "/main.design", gui::GeneratePathName("main"));
  EXPECT_EQ(m_project.path() + "/\xE6\x97\xA5.design", gui::GeneratePathName2("\xE6\x97\xA5"));
  manager->SetDirectory("/");
  EXPECT_EQ("/main.design", gui::GeneratePathName("main"));
}

// A program name, the project directory it is checked in, and whether it can be saved.
struct NameCase {
  const char* name;
  std::string directory;  // empty: the fixture's project directory
  std::string program;
  bool valid;
};

TEST_F(HelpersTest, ProgramNamesRefuseFileNameCharactersDotsControlsAndLengths) {
  const std::string e_acute = "\xC3\xA9";  // 2 bytes
  const std::string sun = "\xE6\x97\xA5";  // 3 bytes
  const auto times = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
      out += s;
    return out;
  };
  // "/" + name + ".design" leaves the name's own limits to show; a directory of 247 characters gives
  // "/<247>/abc.design", 259 characters, and one more reaches 260.
  const std::string root = "/";
  const std::vector<NameCase> cases = {
      {"plain", "", "main", true},
      {"digits, space, dash and underscore", "", "task 01-a_b", true},
      {"Japanese", "", sun + sun, true},
      {"empty", "", "", false},
      {"backslash", "", "a\\b", false},
      {"slash", "", "a/b", false},
      {"colon", "", "a:b", false},
      {"star", "", "a*b", false},
      {"question mark", "", "a?b", false},
      {"double quote", "", "a\"b", false},
      {"less than", "", "a<b", false},
      {"greater than", "", "a>b", false},
      {"bar", "", "a|b", false},
      {"a dot inside", "", "v1.2", false},
      {"a dot at the end", "", "main.", false},
      {"a tab", "", "a\tb", false},
      {"a line end", "", "a\nb", false},
      {"delete", "", "a\x7F", false},
      {"not UTF-8", "", "a\xFF", false},
      {"247 characters", root, std::string(247, 'a'), true},
      {"248 characters", root, std::string(248, 'a'), false},
      {"247 bytes of two-byte characters and one more", root, times(e_acute, 123) + "a", true},
      {"248 bytes in 124 characters", root, times(e_acute, 124), false},
      {"246 bytes of three-byte characters", root, times(sun, 82), true},
      {"249 bytes in 83 characters", root, times(sun, 83), false},
      {"a design path of 259 characters", "/" + std::string(247, 'd'), "abc", true},
      {"a design path of 260 characters", "/" + std::string(248, 'd'), "abc", false},
  };
  tavix::apl::DocumentManager* manager = tavix::apl::DocumentManager::Instance();
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    manager->SetDirectory(c.directory.empty() ? m_project.path() : c.directory);
    EXPECT_EQ(c.valid, gui::IsValidFileName(c.program));
  }
}

TEST_F(HelpersTest, TheNameBoxFilterSwallowsWhatANameCannotHold) {
  const struct {
    char32_t key;
    bool swallowed;
  } keys[] = {
      {U'a', false}, {U'0', false}, {U' ', false}, {U'_', false}, {0x65E5, false}, {8, false},
      {3, false},    {22, false},   {U'\\', true}, {U'/', true},  {U':', true},    {U'*', true},
      {U'?', true},  {U'"', true},  {U'<', true},  {U'>', true},  {U'|', true},    {U'.', true},
      {1, true},     {9, true},     {13, true},    {0x7F, true},
  };
  for (const auto& k : keys) {
    hst::KeyPressEventArgs e(k.key);
    gui::FileNameKeyPressProc(e);
    EXPECT_EQ(k.swallowed, e.Handled) << static_cast<unsigned>(k.key);
  }
  // On a name box: what is typed there keeps only what a name holds; Backspace, copy and paste work.
  boost::shared_ptr<hst::Form> form = hst::Form::New();
  boost::shared_ptr<hst::TextBox> box = hst::TextBox::New();
  form->AddControl(box);
  form->Show();
  box->KeyPress.Add(
      [](hst::Component& sender, hst::KeyPressEventArgs& e) { gui::FileNameKeyPressProc(sender, e); });
  hst::Clipboard::SetText("-x");
  ASSERT_TRUE(hst::Input::Type(*box, "a:b.c?d/e\\f"));
  EXPECT_EQ("abcdef", box->Text());
  ASSERT_TRUE(hst::Input::Type(*box, std::string("\b") + "\x16" + "\x03"));
  EXPECT_EQ("abcde-x", box->Text());
  EXPECT_EQ("abcde-x", hst::Clipboard::GetText());
  form->Dispose();
}

TEST_F(HelpersTest, HostTextsComeFromTheTableAndAMissingKeyGivesTheKey) {
  LoadTexts();
  EXPECT_EQ("Normal", gui::LoadString2("IDS_TS_NORMAL"));
  EXPECT_EQ("Normal", gui::LoadStringA("IDS_TS_NORMAL"));
  EXPECT_EQ("IDS_NOT_THERE", gui::LoadStringA("IDS_NOT_THERE"));
  std::string out = "old";
  gui::MarshalString("\xE6\x97\xA5", out);
  EXPECT_EQ("\xE6\x97\xA5", out);
  EXPECT_EQ((std::vector<std::string>{"a", "", "\xE6\x97\xA5"}),
            gui::ConvertStrings({"a", "", "\xE6\x97\xA5"}));
}

TEST_F(HelpersTest, AViewOnADrawingPanelFindsItsTaskWindowAndOtherWindowsFindNone) {
  tavix::apl::WinView* view = OpenTask("main");
  EXPECT_EQ(m_tasks[0], gui::GetTaskForm(view));
  EXPECT_EQ(nullptr, gui::GetTaskForm(nullptr));
  // A view on a control that is no drawing panel of a task window.
  boost::shared_ptr<hst::Control> loose = hst::Control::New();
  boost::shared_ptr<tavix::apl::WinView> other =
      tavix::apl::WinView::New(loose->Handle(), m_project / "x.design");
  EXPECT_EQ(nullptr, gui::GetTaskForm(other.get()));
  other.reset();
  loose->Dispose();
}

TEST_F(HelpersTest, ChildControlsAreFoundByKindAndHiddenTogether) {
  boost::shared_ptr<hst::Control> panel = hst::Control::New();
  boost::shared_ptr<hst::Control> plain = hst::Control::New();
  boost::shared_ptr<hst::ParameterPartControl> part = hst::ParameterPartControl::New();
  boost::shared_ptr<hst::ParameterPartControl> second = hst::ParameterPartControl::New();
  panel->AddControl(plain);
  panel->AddControl(part);
  panel->AddControl(second);
  EXPECT_EQ(part, gui::GetChildControl<hst::ParameterPartControl>(*panel));
  EXPECT_EQ(nullptr, gui::GetChildControl<hst::ParameterTaskControl>(*panel));
  // Also while the panel itself is hidden (a form not shown yet).
  panel->Hide();
  gui::HideChildren(*panel);
  for (const boost::shared_ptr<hst::Control>& child : panel->Controls())
    EXPECT_FALSE(child->GetVisibleCore());
  EXPECT_FALSE(panel->GetVisibleCore());
  panel->Dispose();
}

TEST_F(HelpersTest, ResourceListsSizesAndColours) {
  tavix::test::WriteFile(m_project / "input.txt",
                         "[IO_1_1]\nin_bit00Name=Start\nin_bit15Name=\xE6\x97\xA5\n");
  EXPECT_EQ((std::vector<std::string>{"Start", "\xE6\x97\xA5"}),
            gui::getList(tavix::apl::InputType::INPUT_BIT));
  EXPECT_TRUE(gui::getList(tavix::apl::InputType::TIMER).empty());

  const tavix::base::Box2<int> box(tavix::base::Point2<int>(-5, 10), tavix::base::Point2<int>(20, 14));
  EXPECT_EQ(25, gui::GetSize(box).width());
  EXPECT_EQ(4, gui::GetSize(box).height());

  const hst::Color host =
      gui::GetColor(tavix::glps::Color(tavix::base::Color4<unsigned char>(10, 20, 30, 40)));
  EXPECT_EQ(0x280A141Eu, host.ToArgb());
  EXPECT_EQ(tavix::glps::Color(tavix::base::Color4<unsigned char>(1, 2, 3, 200)),
            gui::GetColor(hst::Color::FromArgb(9, 1, 2, 3), 200));
}

TEST_F(HelpersTest, TheUnlockScopeReleasesTheProgramsFilesWhileItLives) {
  tavix::apl::WinView* view = OpenTask("main");
  tavix::apl::Document* document = view->GetDocument();
  TaskInfo info;
  info.m_ttype = TaskInfo::TT_NORMAL;
  document->SetTaskInfo(info);
  ASSERT_TRUE(document->Save());
  // A copy refuses a program whose files a handle holds.
  EXPECT_FALSE(tavix::apl::Document::Copy(document->GetPathName(), m_project / "held.design"));
  {
    gui::UnlockFileScope unlock(document);
    EXPECT_TRUE(tavix::apl::Document::Copy(document->GetPathName(), m_project / "free.design"));
  }
  EXPECT_FALSE(tavix::apl::Document::Copy(document->GetPathName(), m_project / "again.design"));
}

TEST_F(HelpersTest, TheHolderKeepsItsValueUntilDisposed) {
  boost::shared_ptr<tavix::apl::PartInfo> info =
      tavix::test::GenerateStartOnly(tavix::apl::PartType::PT_OTHER_START);
  boost::shared_ptr<gui::AnyWrapper<boost::shared_ptr<tavix::apl::PartInfo> > > holder =
      gui::AnyWrapper<boost::shared_ptr<tavix::apl::PartInfo> >::New(info);
  EXPECT_EQ(info, holder->Get());
  EXPECT_EQ(2, info.use_count());
  holder->Dispose();
  EXPECT_EQ(nullptr, holder->Get());
  EXPECT_EQ(1, info.use_count());
}

TEST_F(HelpersTest, EmptyCallBacksDoNothingAndFilledOnesGetTheirArguments) {
  tavix::apl::WinView::MouseEventArg arg;
  arg.m_point = tavix::base::Point2<int>(3, 4);
  // Empty: nothing happens, and the ones with a result give false.
  gui::FrontEndCallbacks::UpdateMenu();
  gui::FrontEndCallbacks::ResetParameterTarget();
  gui::FrontEndCallbacks::ShowContextMenu(nullptr, arg);
  gui::FrontEndCallbacks::ReportBreakpoint(true, "p", 1);
  gui::FrontEndCallbacks::ToolTipMove(nullptr, arg);
  EXPECT_FALSE(gui::FrontEndCallbacks::RenameDocument("a", "b", false));
  EXPECT_FALSE(gui::FrontEndCallbacks::ShowPartParameter(nullptr, arg));
  EXPECT_FALSE(gui::FrontEndCallbacks::SaveTask(boost::shared_ptr<hst::TaskForm>()));

  std::vector<std::string> log;
  gui::FrontEndCallbacks& table = gui::FrontEndCallbacks::Instance();
  table.update_menu = [&] { log.push_back("menu"); };
  table.reset_parameter_target = [&] { log.push_back("reset"); };
  table.rename_document = [&](const std::string& a, const std::string& b, bool clear) {
    log.push_back("rename " + a + " " + b + (clear ? " clear" : ""));
    return true;
  };
  table.show_context_menu = [&](tavix::apl::WinView*, const tavix::apl::WinView::MouseEventArg& a) {
    log.push_back("menu at " + std::to_string(a.m_point.x) + "," + std::to_string(a.m_point.y));
  };
  table.show_part_parameter = [&](tavix::apl::WinView*, const tavix::apl::WinView::MouseEventArg&) {
    log.push_back("parameter");
    return true;
  };
  table.report_breakpoint = [&](bool checked, const std::string& path, int id) {
    log.push_back(std::string(checked ? "B " : "C ") + path + " " + std::to_string(id));
  };
  table.tool_tip_move = [&](tavix::apl::WinView*, const tavix::apl::WinView::MouseEventArg&) {
    log.push_back("tip");
  };
  table.save_task = [&](const boost::shared_ptr<hst::TaskForm>&) {
    log.push_back("save");
    return true;
  };
  gui::FrontEndCallbacks::UpdateMenu();
  gui::FrontEndCallbacks::ResetParameterTarget();
  EXPECT_TRUE(gui::FrontEndCallbacks::RenameDocument("a", "b", true));
  gui::FrontEndCallbacks::ShowContextMenu(nullptr, arg);
  EXPECT_TRUE(gui::FrontEndCallbacks::ShowPartParameter(nullptr, arg));
  gui::FrontEndCallbacks::ReportBreakpoint(false, "p", 7);
  gui::FrontEndCallbacks::ToolTipMove(nullptr, arg);
  EXPECT_TRUE(gui::FrontEndCallbacks::SaveTask(boost::shared_ptr<hst::TaskForm>()));
  EXPECT_EQ((std::vector<std::string>{"menu", "reset", "rename a b clear", "menu at 3,4", "parameter",
                                      "C p 7", "tip", "save"}),
            log);
}

}  // namespace
