#include <sys/stat.h>
#include <unistd.h>

#include "HostFixture.h"
#include "fixtures/TempDir.h"
#include "hst/ProgramForms.h"
#include "hst/Resources.h"

namespace tavix {
namespace test {
namespace {

using ProgramFormTest = HostTest;

TEST_F(ProgramFormTest, ASaveClickHandlerThatResetsTheResultKeepsTheFormOpen) {
  UseResponder();
  boost::shared_ptr<hst::SaveTaskForm> form = hst::SaveTaskForm::New("/prj/a.design");
  EXPECT_EQ("/prj/a.design", form->current_pathname);
  int loads = 0;
  form->Load.Add([&](hst::Component&, hst::EventArgs&) { ++loads; });
  bool ask_again = true;
  form->button1->Click.Add([&](hst::Component&, hst::EventArgs&) {
    if (ask_again)
      form->SetDialogResult(hst::DialogResult::None);
  });
  bool open_after_first = false;
  responder->QueueDialog(
      [&](hst::Form&) {
        hst::Input::Type(*form->textBox1, "b");
        hst::Input::Click(*form->button1);
        open_after_first = form->Visible() && form->GetDialogResult() == hst::DialogResult::None;
        ask_again = false;
        hst::Input::Click(*form->button1);
      },
      hst::DialogResult::None);
  EXPECT_EQ(hst::DialogResult::OK, form->ShowDialog(hst::Form::New()));
  EXPECT_TRUE(open_after_first);
  EXPECT_EQ("b", form->textBox1->Text());
  // A responder that stops while the handler keeps the form open gives Cancel; Load came once.
  ask_again = true;
  responder->QueueDialog([&](hst::Form&) { hst::Input::Click(*form->button1); }, hst::DialogResult::None);
  EXPECT_EQ(hst::DialogResult::Cancel, form->ShowDialog(hst::Form::New()));
  EXPECT_EQ(1, loads);
  // The list's own menu opens on a right click.
  form->listBox1->AddItem("a");
  responder->QueueDialog(
      [&](hst::Form&) { EXPECT_TRUE(hst::Input::OpenContextMenu(*form->listBox1, hst::Point(3, 4))); },
      hst::DialogResult::None);
  form->ShowDialog(hst::Form::New());
  ASSERT_EQ(4u, responder->Calls().size());
  EXPECT_EQ("menu", responder->Calls()[3].kind);
  EXPECT_EQ("listBox1_menu", responder->Calls()[3].menu_name);
  EXPECT_EQ(form->listBox1->Handle(), responder->Calls()[3].control_handle);
  EXPECT_FALSE(hst::Input::OpenContextMenu(*form->textBox1, hst::Point()));
  form->Dispose();
}

TEST_F(ProgramFormTest, TheOpenFormsListsSelectSeveralAndReportTheirChanges) {
  UseResponder();
  boost::shared_ptr<hst::OpenTaskForm> form = hst::OpenTaskForm::New(true);
  EXPECT_TRUE(form->Debugging());
  EXPECT_FALSE(form->ProgramSelectChangeF);
  form->listBox1->AddItem("a");
  form->listBox1->AddItem("b");
  form->listBox2->AddItem("s");
  form->listBox3->AddItem("e");
  EXPECT_EQ(std::vector<std::string>({"a", "b", "s", "e"}), form->GetProgramNames());
  std::vector<std::string> log;
  for (const auto& list : {form->listBox1, form->listBox2, form->listBox3}) {
    list->SelectedValueChanged.Add(
        [&log](hst::Component& s, hst::EventArgs&) { log.push_back("value:" + s.Name()); });
    list->Enter.Add([&log](hst::Component& s, hst::EventArgs&) { log.push_back("enter:" + s.Name()); });
    list->Leave.Add([&log](hst::Component& s, hst::EventArgs&) { log.push_back("leave:" + s.Name()); });
    EXPECT_NE(nullptr, list->GetContextMenuStrip());
  }
  EXPECT_NE(form->listBox1->GetContextMenuStrip(), form->listBox2->GetContextMenuStrip());
  // The first list has the focus when the form is shown; Tab and clicks move it.
  responder->QueueDialog(
      [&](hst::Form&) {
        EXPECT_TRUE(hst::Input::ChooseMany(*form->listBox1, {0, 1}));
        EXPECT_TRUE(hst::Input::KeyDown(*form->listBox1, hst::Keys_Tab));
        EXPECT_TRUE(hst::Input::Choose(*form->listBox3, 0));
        hst::Input::Click(*form->button1);
      },
      hst::DialogResult::None);
  EXPECT_EQ(hst::DialogResult::OK, form->ShowDialog(hst::Form::New()));
  EXPECT_EQ(
      std::vector<std::string>({"enter:listBox1", "value:listBox1", "leave:listBox1", "enter:listBox2",
                                "leave:listBox2", "enter:listBox3", "value:listBox3", "leave:listBox3"}),
      log);
  EXPECT_EQ(std::vector<std::string>({"a", "b"}), form->listBox1->SelectedItems());
  // The task list form of an import gives the selections of its three lists in order.
  boost::shared_ptr<hst::FormTaskList> list = hst::FormTaskList::New();
  list->ExistTaskName = {"a"};
  list->listBox1->AddItem("x");
  list->listBox2->AddItem("y");
  list->listBox2->AddItem("z");
  list->listBox3->AddItem("w");
  responder->QueueDialog(
      [&](hst::Form&) {
        hst::Input::ChooseMany(*list->listBox2, {1});
        hst::Input::ChooseMany(*list->listBox3, {0});
        hst::Input::ChooseMany(*list->listBox1, {0});
        hst::Input::Click(*list->button1);
      },
      hst::DialogResult::None);
  EXPECT_EQ(hst::DialogResult::OK, list->ShowDialog(form));
  EXPECT_EQ(std::vector<std::string>({"x", "z", "w"}), list->GetSelectedStrings());
  form->Dispose();
  list->Dispose();
}

TEST_F(ProgramFormTest, RenameAndNewProgramFormsStartFromTheirArguments) {
  hst::Resources::LoadTableText(
      "IDS_NEW_TASK_NAME=task\nIDS_TS_NORMAL=N\nIDS_TS_EMERGENCY_STOP=E\nIDS_TS_SUBROUTINE=S\nIDS_STOP=stop\n"
      "IDS_START=start\nIDS_CONTINUE=cont\n");
  boost::shared_ptr<hst::RenameTaskForm> rename = hst::RenameTaskForm::New("old");
  EXPECT_EQ("old", rename->textBox_old_name->Text());
  EXPECT_TRUE(rename->textBox_old_name->ReadOnly());
  rename->Show();
  hst::Input::Type(*rename->textBox_old_name, "x");
  hst::Input::Type(*rename->textBox_new_name, "new");
  EXPECT_EQ("old", rename->textBox_old_name->Text());
  EXPECT_EQ("new", rename->textBox_new_name->Text());

  boost::shared_ptr<hst::TaskConfigForm> config = hst::TaskConfigForm::New("/prj");
  EXPECT_EQ("/prj", config->ProjectDirectory());
  EXPECT_EQ("task", config->textBox1->Text());
  EXPECT_EQ(std::vector<std::string>({"N", "E", "S"}), config->comboBoxTaskType->Items());
  EXPECT_EQ("E", config->comboBoxTaskType->Items()[hst::TaskConfigForm::COMBOTT_EMARGENCY_STOP]);
  EXPECT_EQ("S", config->comboBoxTaskType->Items()[hst::TaskConfigForm::COMBOTT_SUBROUTINE]);
  EXPECT_EQ("start", config->comboBoxStartup->Items()[hst::TaskConfigForm::COMBOSU_START]);
  EXPECT_EQ("stop", config->comboBoxStartup->Items()[hst::TaskConfigForm::COMBOSU_STOP]);
  EXPECT_EQ("cont", config->comboBoxEmergency->Items()[hst::TaskConfigForm::COMBOEY_CONTINUE]);
  EXPECT_EQ("stop", config->comboBoxEmergency->Items()[hst::TaskConfigForm::COMBOEY_STOP]);
  EXPECT_EQ(-1, config->comboBoxTaskType->SelectedIndex());
  // The shipped table proposes "task".
  hst::Resources::ClearTable();
  hst::Resources::LoadTable(std::string(HST_RESOURCES_DIR) + "/strings_en.txt");
  EXPECT_EQ("task", hst::TaskConfigForm::New("/prj")->textBox1->Text());
  rename->Dispose();
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

TEST_F(ProgramFormTest, AnImportCopiesOnlyRegularFilesAndDeletesOnlyItsOwnCopy) {
  TempDir tmp;
  const std::string project = tmp.path() + "/other";
  const std::string folder = project + "/FlowChart";
  ASSERT_EQ(0, ::mkdir(project.c_str(), 0755));
  ASSERT_EQ(0, ::mkdir(folder.c_str(), 0755));
  WriteFile(folder + "/a.design", "<design/>");
  WriteFile(folder + "/a.prg", "prg");
  WriteFile(tmp.path() + "/secret", "secret");
  ASSERT_EQ(0, ::symlink((tmp.path() + "/secret").c_str(), (folder + "/b.design").c_str()));
  ASSERT_EQ(0, ::mkdir((folder + "/sub").c_str(), 0755));
  WriteFile(folder + "/sub/c.design", "c");

  const std::string copy = hst::OpenTaskForm::OpenProject(project);
  ASSERT_FALSE(copy.empty());
  EXPECT_NE(project, copy);
  EXPECT_EQ("<design/>", ReadFile(copy + "/FlowChart/a.design"));
  EXPECT_EQ("prg", ReadFile(copy + "/FlowChart/a.prg"));
  EXPECT_FALSE(Exists(copy + "/FlowChart/b.design"));
  EXPECT_FALSE(Exists(copy + "/FlowChart/sub"));

  // Only the copy can be deleted: the chosen project, or any other directory, is refused and kept.
  EXPECT_FALSE(hst::OpenTaskForm::DeleteProject(project));
  EXPECT_FALSE(hst::OpenTaskForm::DeleteProject(copy + "/"));
  EXPECT_FALSE(hst::OpenTaskForm::DeleteProject(tmp.path()));
  EXPECT_TRUE(hst::OpenTaskForm::DeleteProject(copy));
  EXPECT_FALSE(Exists(copy));
  EXPECT_FALSE(hst::OpenTaskForm::DeleteProject(copy));
  EXPECT_EQ("<design/>", ReadFile(folder + "/a.design"));
  EXPECT_EQ("secret", ReadFile(tmp.path() + "/secret"));
  EXPECT_TRUE(Exists(folder + "/b.design"));
}

TEST_F(ProgramFormTest, AnImportRefusesWhatIsNoPlainProjectOrTooLarge) {
  TempDir tmp;
  // No program folder, a file, a linked program folder, a linked project.
  const std::string empty = tmp.path() + "/empty";
  ASSERT_EQ(0, ::mkdir(empty.c_str(), 0755));
  WriteFile(tmp.path() + "/file", "x");
  const std::string linked = tmp.path() + "/linked";
  ASSERT_EQ(0, ::mkdir(linked.c_str(), 0755));
  const std::string real = tmp.path() + "/real";
  ASSERT_EQ(0, ::mkdir(real.c_str(), 0755));
  ASSERT_EQ(0, ::mkdir((real + "/FlowChart").c_str(), 0755));
  ASSERT_EQ(0, ::symlink((real + "/FlowChart").c_str(), (linked + "/FlowChart").c_str()));
  ASSERT_EQ(0, ::symlink(real.c_str(), (tmp.path() + "/alias").c_str()));
  for (const std::string& p :
       {empty, tmp.path() + "/file", linked, tmp.path() + "/alias", std::string(), tmp.path() + "/none"})
    EXPECT_EQ("", hst::OpenTaskForm::OpenProject(p)) << p;
  // More files than the bound: refused, and no copy is left behind.
  const std::string many = tmp.path() + "/many";
  ASSERT_EQ(0, ::mkdir(many.c_str(), 0755));
  ASSERT_EQ(0, ::mkdir((many + "/FlowChart").c_str(), 0755));
  for (std::size_t i = 0; i <= hst::OpenTaskForm::s_max_files; ++i)
    WriteFile(many + "/FlowChart/" + std::to_string(i) + ".design", "");
  EXPECT_EQ("", hst::OpenTaskForm::OpenProject(many));
  // At the bound it is taken.
  ASSERT_EQ(0, ::unlink((many + "/FlowChart/0.design").c_str()));
  const std::string copy = hst::OpenTaskForm::OpenProject(many);
  ASSERT_FALSE(copy.empty());
  EXPECT_TRUE(Exists(copy + "/FlowChart/4096.design"));
  EXPECT_TRUE(hst::OpenTaskForm::DeleteProject(copy));
}

}  // namespace
}  // namespace test
}  // namespace tavix
