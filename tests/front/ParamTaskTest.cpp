// The program's own editor in the task panel of the standard form, with the editor started on the host
// model, and the program lists it and the subroutine and flow parts use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListenerFixture.h"
#include "ParamWiring.h"
#include "fixtures/HeldElsewhere.h"
#include "gui/FrontEndHelpers.h"
#include "gui/ParameterListener.h"
#include "gui/pld/ParamTask.h"
#include "gui/pld/TaskNames.h"
#include "hst/Resources.h"
#include "ldr/Api.h"
#include "tavix/base/FileInfo.h"

namespace {

using gui::pld::ParamTask;
using tavix::apl::TaskInfo;

class ParamTaskTest : public tavix::test::ListenerFixture {
 protected:
  hst::ParameterForm& Form() { return *m_main->parameter_form; }
  hst::ParameterTaskControl& Panel() { return *Form().task_control; }

  // The standard form shown as the menu shows it, then refreshed as after that input: the parameter
  // listener's task editor of the active task window.
  boost::shared_ptr<ParamTask> Open() {
    if (!Form().Visible())
      Form().Show(m_main);
    gui::FrontEndCallbacks::UpdateMenu();
    const boost::shared_ptr<ParamTask> editor = boost::dynamic_pointer_cast<ParamTask>(
        gui::EventListener::Instance().GetParameterListener()->GetActiveTarget());
    EXPECT_TRUE(editor) << "the task editor";
    return editor;
  }

  bool Enabled() {
    EXPECT_EQ(Form().button1->Enabled(), Form().button3->Enabled());
    return Form().button1->Enabled() && Form().button3->Enabled();
  }

  void Rename(const std::string& text) { Panel().textBox_task_name->SetText(text); }
  static std::string Text(const char* key) { return hst::Resources::GetString(key); }
};

TEST_F(ParamTaskTest, ThePanelShowsTheProgramAndTheEditorListensToTheNameBoxOnlyWhileItLives) {
  StartEditor();
  NewProgram("main");
  Form().part_control->Show();
  hst::TextBox& box = *Panel().textBox_task_name;
  const int handlers = box.TextChanged.Count() + box.KeyPress.Count();
  const auto editor = Open();
  EXPECT_TRUE(Panel().Visible());
  EXPECT_FALSE(Form().part_control->Visible());
  EXPECT_EQ(Text("IDS_TS_NORMAL"), Panel().label_TaskType->Text());
  EXPECT_EQ(hst::TaskConfigForm::COMBOSU_STOP, Panel().comboBoxStartup->SelectedIndex());
  EXPECT_TRUE(Panel().comboBoxStartup->Enabled());
  EXPECT_EQ(hst::TaskConfigForm::COMBOEY_STOP, Panel().comboBoxEmergency->SelectedIndex());
  EXPECT_EQ("main", box.Text());
  EXPECT_EQ("main " + Text("IDS_PARAMETER"), Form().Text());
  EXPECT_TRUE(Enabled());
  // Filled again, it does not listen twice; disposed, it listens no more.
  editor->UpdateControl();
  EXPECT_EQ(handlers + 2, box.TextChanged.Count() + box.KeyPress.Count());
  // The key filter: a character that no program name holds is swallowed.
  box.SetText("");
  ASSERT_TRUE(hst::Input::Type(box, "a/b"));
  EXPECT_EQ("ab", box.Text());
  editor->Dispose();
  EXPECT_EQ(handlers, box.TextChanged.Count() + box.KeyPress.Count());
  box.SetText("a:b");
  EXPECT_TRUE(Enabled());

  // Another editor on the same view and an unchanged panel is the same; a typed name is not.
  const auto same = ParamTask::New(m_main->parameter_form);
  const auto shown = Open();
  EXPECT_TRUE(gui::pld::ParamBase::Equal(same.get(), shown.get()));
  Rename("other");
  EXPECT_FALSE(gui::pld::ParamBase::Equal(same.get(), shown.get()));
}

TEST_F(ParamTaskTest, TheNameMustBeShortNewOrItsOwnAndTheDebuggerLocksTheButtons) {
  StartEditor();
  NewProgram("pump");
  NewProgram("main");
  Open();
  ASSERT_TRUE(hst::Input::Type(*Panel().textBox_task_name, "x"));
  EXPECT_TRUE(Enabled());
  Rename("pump");
  EXPECT_FALSE(Enabled());
  Rename("main");
  EXPECT_TRUE(Enabled());
  Rename("");
  EXPECT_FALSE(Enabled());
  Rename("a.b");
  EXPECT_FALSE(Enabled());
  // The name limit counts characters; only a short directory keeps a path of 247 under 260.
  const std::string directory = Manager()->GetDirectory();
  Manager()->SetDirectory("/");
  Rename(std::string(247, 'n'));
  EXPECT_TRUE(Enabled());
  Rename(std::string(248, 'n'));
  EXPECT_FALSE(Enabled());
  Manager()->SetDirectory(directory);
  // In the project directory, the path decides: below 260 characters.
  const std::size_t around = gui::GeneratePathName("").size();
  ASSERT_GT(around, 12u);
  Rename(std::string(260 - around, 'n'));
  EXPECT_FALSE(Enabled());
  Rename(std::string(259 - around, 'n'));
  EXPECT_TRUE(Enabled());

  Manager()->SetDebugging(true);
  Rename("fresh");
  EXPECT_FALSE(Enabled());
  Open();
  EXPECT_FALSE(Enabled());
  EXPECT_FALSE(hst::Input::Click(*Form().button3));
  Manager()->SetDebugging(false);
}

TEST_F(ParamTaskTest, AStartUpValueOutsideTheChoicesIsShownEmptyAndKept) {
  StartEditor();
  tavix::apl::WinView* view = ViewOf(NewProgram("main"));
  TaskInfo info = view->GetDocument()->GetTaskInfo();
  info.m_sstate = static_cast<TaskInfo::Startup>(-1);
  view->GetDocument()->SetTaskInfo(info);
  Open();
  EXPECT_EQ(-1, Panel().comboBoxStartup->SelectedIndex());
  EXPECT_FALSE(Panel().comboBoxStartup->Enabled());
  EXPECT_TRUE(Panel().comboBoxEmergency->Enabled());
  ASSERT_TRUE(hst::Input::Choose(*Panel().comboBoxEmergency, hst::TaskConfigForm::COMBOEY_CONTINUE));
  ASSERT_TRUE(hst::Input::Click(*Form().button3));
  const TaskInfo applied = view->GetDocument()->GetTaskInfo();
  EXPECT_EQ(-1, applied.m_sstate);
  EXPECT_EQ(TaskInfo::EY_CONTINUE, applied.m_estate);
  EXPECT_EQ(1, Modified(view));
  Manager()->Undo();
  EXPECT_EQ(TaskInfo::EY_STOP, view->GetDocument()->GetTaskInfo().m_estate);
}

TEST_F(ParamTaskTest, OKAppliesTheStartUpAndTheNameAsOneUndoEntry) {
  StartEditor();
  tavix::apl::WinView* view = ViewOf(NewProgram("main"));
  Open();
  // Nothing changed: nothing is executed.
  ASSERT_TRUE(hst::Input::Click(*Form().button3));
  EXPECT_EQ(0, Modified(view));
  EXPECT_FALSE(Manager()->CanUndo());
  ASSERT_TRUE(hst::Input::Choose(*Panel().comboBoxStartup, hst::TaskConfigForm::COMBOSU_START));
  Rename("renamed");
  ASSERT_TRUE(hst::Input::Click(*Form().button1));
  EXPECT_FALSE(Form().Visible());
  EXPECT_EQ(TaskInfo::SU_START, view->GetDocument()->GetTaskInfo().m_sstate);
  EXPECT_EQ(DesignPath("renamed"), view->GetDocument()->GetPathName());
  EXPECT_TRUE(tavix::base::FileExists(DesignPath("renamed").c_str()));
  EXPECT_FALSE(tavix::base::FileExists(DesignPath("main").c_str()));
  EXPECT_EQ(1, Modified(view));
  Manager()->Undo();
  EXPECT_EQ(TaskInfo::SU_STOP, view->GetDocument()->GetTaskInfo().m_sstate);
  EXPECT_EQ(DesignPath("main"), view->GetDocument()->GetPathName());
  EXPECT_FALSE(Manager()->CanUndo());
}

TEST_F(ParamTaskTest, TheProgramListsComeFromTheProjectAndTheOpenPrograms) {
  StartEditor();
  ASSERT_TRUE(tavix::test::StoreProgram(DesignPath("stored_sub"), TaskInfo::TT_SUBROUTINE));
  ASSERT_TRUE(tavix::test::StoreProgram(DesignPath("stored"), TaskInfo::TT_NORMAL));
  ASSERT_TRUE(tavix::test::StoreProgram(DesignPath("busy"), TaskInfo::TT_SUBROUTINE));
  tavix::test::HeldElsewhere busy(DesignPath("busy"));
  ASSERT_TRUE(busy.ok());
  NewProgram("open_sub", hst::TaskConfigForm::COMBOTT_SUBROUTINE);
  const boost::shared_ptr<hst::TaskForm> main = NewProgram("main", hst::TaskConfigForm::COMBOTT_SUBROUTINE);
  NewProgram("normal");
  std::vector<std::string> names;
  main->Activate();
  // The open subroutine's file is locked: its information comes from its document.
  TaskInfo info;
  EXPECT_FALSE(ldr::Api::IsWritable(DesignPath("open_sub")));
  ASSERT_TRUE(gui::GetTaskInfo(DesignPath("open_sub"), info));
  EXPECT_EQ(TaskInfo::TT_SUBROUTINE, info.m_ttype);
  EXPECT_FALSE(gui::GetTaskInfo(DesignPath("busy"), info));
  EXPECT_FALSE(gui::GetTaskInfo(DesignPath("missing"), info));
  gui::GetSubroutineNames(names);
  EXPECT_EQ((std::vector<std::string>{"open_sub", "stored_sub"}), names);
  names.clear();
  gui::GetTaskNames(names);
  EXPECT_EQ((std::vector<std::string>{"normal", "stored"}), names);
}

}  // namespace
