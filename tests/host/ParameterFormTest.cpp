#include "HostFixture.h"
#include "hst/MainForm.h"
#include "hst/ParameterForms.h"
#include "hst/ProgramForms.h"
#include "hst/Resources.h"

namespace tavix {
namespace test {
namespace {

using ParameterFormTest = HostTest;

TEST_F(ParameterFormTest, TheMainFormOwnsFourToolFormsThatAUserClosingOnlyHides) {
  boost::shared_ptr<hst::MainForm> main = hst::MainForm::New();
  main->Show();
  const std::vector<boost::shared_ptr<hst::ToolForm>> forms = {
      main->parameter_form, main->parameter_form_Axis, main->parameter_form_calcexp,
      main->parameter_form_list};
  const std::vector<std::string> names = {"parameter_form", "parameter_form_Axis", "parameter_form_calcexp",
                                          "parameter_form_list"};
  std::vector<std::vector<std::string>> logs(forms.size());
  for (std::size_t i = 0; i < forms.size(); ++i) {
    const boost::shared_ptr<hst::ToolForm>& f = forms[i];
    ASSERT_TRUE(f);
    EXPECT_EQ(names[i], f->Name());
    EXPECT_FALSE(f->Visible());
    std::vector<std::string>& log = logs[i];
    f->button1->Click.Add([&](hst::Component&, hst::EventArgs&) { log.push_back("OK"); });
    f->button3->Click.Add([&](hst::Component&, hst::EventArgs&) { log.push_back("Apply"); });
    f->FormClosing.Add([&](hst::Component&, hst::FormClosingEventArgs&) { log.push_back("Closing"); });
    f->SetText("caption");
    f->Show(main);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(main, f->Owner());
    EXPECT_TRUE(hst::Input::Click(*f->button1));
    EXPECT_TRUE(hst::Input::Click(*f->button3));
    EXPECT_TRUE(hst::Input::Close(*f));
    EXPECT_EQ(std::vector<std::string>({"OK", "Apply", "Closing"}), log) << names[i];
    // Hidden, not disposed: it shows again with its caption.
    EXPECT_FALSE(f->Visible());
    EXPECT_FALSE(f->IsDisposed());
    f->Show(main);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ("caption", f->Text());
    f->Hide();
  }
  // A handler that cancels keeps the form shown.
  main->parameter_form->FormClosing.Add(
      [](hst::Component&, hst::FormClosingEventArgs& e) { e.Cancel = true; });
  main->parameter_form->Show(main);
  hst::Input::Close(*main->parameter_form);
  EXPECT_TRUE(main->parameter_form->Visible());
  main->Dispose();
  for (const auto& f : forms)
    EXPECT_TRUE(f->IsDisposed());
}

TEST_F(ParameterFormTest, TheStandardFormHoldsTheTaskAndPartControlsInItsPanel) {
  boost::shared_ptr<hst::ParameterForm> form = hst::ParameterForm::New();
  ASSERT_EQ(2u, form->panel1->Controls().size());
  EXPECT_EQ(form->task_control, form->panel1->Controls()[0]);
  EXPECT_EQ(form->part_control, form->panel1->Controls()[1]);
  EXPECT_EQ(form->part_control->detail_control, form->part_control->panel_detail->Controls().at(0));
  EXPECT_EQ(form, form->part_control->detail_control->dataGridView1->FindForm());
  EXPECT_EQ(3, form->part_control->detail_control->dataGridView1->ColumnCount());
  for (const boost::shared_ptr<hst::Control>& c :
       {boost::shared_ptr<hst::Control>(form->task_control->label_TaskType),
        boost::shared_ptr<hst::Control>(form->task_control->comboBoxStartup),
        boost::shared_ptr<hst::Control>(form->task_control->comboBoxEmergency),
        boost::shared_ptr<hst::Control>(form->task_control->textBox_task_name),
        boost::shared_ptr<hst::Control>(form->part_control->textBox_comment)})
    EXPECT_FALSE(c->Name().empty());
  form->Dispose();
}

TEST_F(ParameterFormTest, TheTaskControlsCombosHoldTheNewProgramFormsItemsAtTheIndexConstants) {
  boost::shared_ptr<hst::ParameterForm> form = hst::ParameterForm::New();
  boost::shared_ptr<hst::TaskConfigForm> config = hst::TaskConfigForm::New("/p");
  const boost::shared_ptr<hst::ParameterTaskControl>& task = form->task_control;
  EXPECT_EQ(config->comboBoxStartup->Items(), task->comboBoxStartup->Items());
  EXPECT_EQ(config->comboBoxEmergency->Items(), task->comboBoxEmergency->Items());
  const struct {
    boost::shared_ptr<hst::ComboBox> combo;
    int index;
    const char* key;
  } cases[] = {{task->comboBoxStartup, hst::TaskConfigForm::COMBOSU_STOP, "IDS_STOP"},
               {task->comboBoxStartup, hst::TaskConfigForm::COMBOSU_START, "IDS_START"},
               {task->comboBoxEmergency, hst::TaskConfigForm::COMBOEY_STOP, "IDS_STOP"},
               {task->comboBoxEmergency, hst::TaskConfigForm::COMBOEY_CONTINUE, "IDS_CONTINUE"}};
  for (const auto& c : cases) {
    ASSERT_EQ(2u, c.combo->Items().size());
    c.combo->SetSelectedIndex(c.index);
    EXPECT_EQ(hst::Resources::GetString(c.key), c.combo->SelectedItem()) << c.key;
    c.combo->SetSelectedIndex(-1);
  }
  config->Dispose();
  form->Dispose();
}

TEST_F(ParameterFormTest, TheAxisFormsGridsHaveTheDetailGridsColumnsAndOneAxisColumn) {
  boost::shared_ptr<hst::ParameterForm_Axis> form = hst::ParameterForm_Axis::New();
  form->Show();
  ASSERT_EQ(3, form->dataGridView1->ColumnCount());
  EXPECT_TRUE(form->dataGridView1->Column(0).ReadOnly);
  EXPECT_FALSE(form->dataGridView1->Column(1).ReadOnly);
  EXPECT_FALSE(form->dataGridView1->Column(2).ReadOnly);
  EXPECT_EQ(1, form->dataGridView2->ColumnCount());
  const int row = form->dataGridView1->AddRow();
  form->dataGridView1->Row(row)->SetCell(0, hst::DataGridViewTextBoxCell::New());
  EXPECT_FALSE(hst::Input::EditCell(*form->dataGridView1, row, 0, "x"));
  EXPECT_EQ(0, form->dataGridView2->AddRow());
  form->Dispose();
}

TEST_F(ParameterFormTest, AComboChoiceInTheDetailGridComesWithTheEditingComboAsSender) {
  boost::shared_ptr<hst::ParameterForm> form = hst::ParameterForm::New();
  form->Show();
  boost::shared_ptr<hst::ParameterPartDetailControl> detail = form->part_control->detail_control;
  boost::shared_ptr<hst::DataGridView> grid = detail->dataGridView1;
  const int r = grid->AddRow();
  boost::shared_ptr<hst::DataGridViewComboBoxCell> cell = hst::DataGridViewComboBoxCell::New();
  cell->Items() = {"numeric", "UM"};
  grid->Row(r)->SetCell(1, cell);
  std::vector<std::string> seen;
  detail->ComboSelectionChanged.Add([&](hst::Component& sender, hst::EventArgs&) {
    EXPECT_EQ(grid->EditingComboBox().get(), &sender);
    seen.push_back(static_cast<hst::ComboBox&>(sender).Text());
  });
  ASSERT_TRUE(hst::Input::ChooseCellItem(*grid, r, 1, 1));
  EXPECT_EQ(std::vector<std::string>({"UM"}), seen);
  // Column 0 holds the names and takes no edit.
  EXPECT_FALSE(hst::Input::EditCell(*grid, r, 0, "x"));
  // Hidden, the form takes no input.
  form->Hide();
  EXPECT_FALSE(hst::Input::ChooseCellItem(*grid, r, 1, 0));
  EXPECT_EQ(1u, seen.size());
}

TEST_F(ParameterFormTest, TheAxisFormReportsCheckTogglesAndComboChoicesOfBothGrids) {
  boost::shared_ptr<hst::ParameterForm_Axis> form = hst::ParameterForm_Axis::New();
  form->Show();
  std::vector<std::string> log;
  form->CheckBoxCheckChanged.Add(
      [&](hst::Component& s, hst::EventArgs&) { log.push_back("check:" + s.Name()); });
  form->ComboSelectionChanged.Add([&](hst::Component& s, hst::EventArgs&) {
    log.push_back("combo:" + static_cast<hst::ComboBox&>(s).Text());
  });
  for (const boost::shared_ptr<hst::DataGridView>& grid : {form->dataGridView1, form->dataGridView2}) {
    // The parameter grid's column 0 holds the read-only names.
    const int check = grid == form->dataGridView1 ? 1 : 0;
    while (grid->ColumnCount() < check + 2)
      grid->AddColumn("b", "B");
    grid->AddRow();
    grid->AddRow();
    grid->Row(0)->SetCell(check, hst::DataGridViewCheckBoxCell::New());
    boost::shared_ptr<hst::DataGridViewComboBoxCell> combo = hst::DataGridViewComboBoxCell::New();
    combo->Items() = {"X", "Y"};
    grid->Row(1)->SetCell(1, combo);
    ASSERT_TRUE(hst::Input::ToggleCell(*grid, 0, check));
    ASSERT_TRUE(hst::Input::ChooseCellItem(*grid, 1, 1, 1));
    // A text edit is no check toggle.
    ASSERT_TRUE(hst::Input::EditCell(*grid, 0, check + 1, "t"));
  }
  EXPECT_EQ(std::vector<std::string>({"check:dataGridView1", "combo:Y", "check:dataGridView2", "combo:Y"}),
            log);
  form->SetParamUnit("mm");
  EXPECT_EQ("mm", form->label_unit->Text());
  form->Dispose();
}

TEST_F(ParameterFormTest, TheCalculationFormAddsAUserMemoryOnceAndChoosesIt) {
  boost::shared_ptr<hst::ParameterForm_CalcExp> form = hst::ParameterForm_CalcExp::New();
  form->Show();
  form->AddUm_CalcExp("[1]a");
  form->AddUm_CalcExp("[2]b");
  form->AddUm_CalcExp("[1]a");
  EXPECT_EQ(std::vector<std::string>({"[1]a", "[2]b"}), form->listBox1->Items());
  EXPECT_EQ(std::vector<std::string>({"[1]a", "[2]b"}), form->comboBox1->Items());
  EXPECT_EQ("[1]a", form->comboBox1->Text());
  form->FormHide();
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(form->IsDisposed());
  form->Dispose();
}

// Answers file dialogs by choosing a file.
class FileChooser : public hst::Responder {
 public:
  std::string chosen;
  std::string title;
  std::string ext;
  std::string directory;
  hst::DialogResult ShowFileDialog(hst::FileDialog& d) override {
    title = d.Title;
    ext = d.DefaultExt;
    directory = d.InitialDirectory;
    if (chosen.empty())
      return hst::DialogResult::Cancel;
    d.FileName = chosen;
    return hst::DialogResult::OK;
  }
  hst::DialogResult ShowColorDialog(hst::ColorDialog& d) override {
    // Picks the last custom colour (0x00BBGGRR).
    const int c = d.CustomColors().back();
    d.SetColor(hst::Color::FromArgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    return hst::DialogResult::OK;
  }
};

TEST_F(ParameterFormTest, OpenFileAndColourDialogsGoThroughTheResponder) {
  boost::shared_ptr<hst::OpenFileDialog> open = hst::OpenFileDialog::New();
  EXPECT_FALSE(open->IsSaveDialog());
  open->Title = "pick";
  open->DefaultExt = "qpwz";
  open->InitialDirectory = "/p";
  EXPECT_EQ(hst::DialogResult::Cancel, open->ShowDialog());
  boost::shared_ptr<FileChooser> chooser(new FileChooser);
  hst::SetResponder(chooser);
  EXPECT_EQ(hst::DialogResult::Cancel, open->ShowDialog());
  EXPECT_EQ("pick|qpwz|/p", chooser->title + "|" + chooser->ext + "|" + chooser->directory);
  chooser->chosen = "/p/x.qpwz";
  EXPECT_EQ(hst::DialogResult::OK, open->ShowDialog());
  EXPECT_EQ("/p/x.qpwz", open->FileName);

  boost::shared_ptr<hst::ColorDialog> colour = hst::ColorDialog::New();
  // Blue 0x30, green 0x20, red 0x10: 0x30 * 65536 + 0x20 * 256 + 0x10.
  colour->SetCustomColors({0, 0x30 * 65536 + 0x20 * 256 + 0x10});
  EXPECT_EQ(hst::DialogResult::OK, colour->ShowDialog());
  EXPECT_EQ(hst::Color::FromArgb(0x10, 0x20, 0x30), colour->Color());
}

}  // namespace
}  // namespace test
}  // namespace tavix
