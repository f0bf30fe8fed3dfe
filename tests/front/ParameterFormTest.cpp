#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front/MenuFixture.h"
#include "gui/ParameterListener.h"
#include "hst/Button.h"
#include "hst/DataGridView.h"
#include "hst/MainForm.h"
#include "hst/ParameterForms.h"
#include "tavix/core/Repository.h"

namespace {

using tavix::base::Point2;
using tavix::test::MenuFixture;

// Two channels with units of each kind whose unit labels follow the channel.
const char kChannels[] =
    "[AD_1_1]\nch1Name=Pressure\nch1DispUnit=kPa\nch2Name=Level\nch2DispUnit=mm\n"
    "[DA_1_1]\nch1Name=Valve\nch1DispUnit=V\nch2Name=Pump\nch2DispUnit=mA\n"
    "[CNT_1_1]\nch1Name=Encoder\nch1DispUnit=pulse\nch2Name=Meter\nch2DispUnit=m\n";

class ParameterFormTest : public MenuFixture {
 protected:
  void SetUp() override {
    tavix::test::WriteText(m_project / "input.txt", kChannels);
    StartEditor();
    OpenProgram();
    // The standard form open, as after the menu's "IDS_PARAMETER".
    m_main->parameter_form->Show(m_main);
  }
  void TearDown() override { Manager()->SetDebugging(false); }

  boost::shared_ptr<tavix::apl::Part> AddType(int type, int x = 300, int y = 100) {
    return AddInfoPart(tavix::apl::GeneratePartInfo(static_cast<tavix::apl::PartType::Value>(type)), x, y);
  }
  // A new selection, refreshed as after the input that made it.
  void Choose(const std::vector<boost::shared_ptr<tavix::apl::PlanarObject> >& objects) {
    Select(objects);
    gui::FrontEndCallbacks::UpdateMenu();
  }
  hst::ParameterForm& Standard() { return *m_main->parameter_form; }
  hst::ParameterPartDetailControl& Detail() { return *Standard().part_control->detail_control; }
  hst::DataGridView& Grid() { return *Detail().dataGridView1; }
  int RowNamed(const std::string& name) {
    for (int r = 0; r < Grid().RowCount(); ++r)
      if (Grid().Cell(r, 0)->FormattedValue() == name)
        return r;
    return -1;
  }
  // Which form shows: "standard", "axis", "calc" or "none".
  std::string Shown() {
    std::string shown;
    if (Standard().Visible())
      shown += "standard";
    if (m_main->parameter_form_Axis->Visible())
      shown += "axis";
    if (m_main->parameter_form_calcexp->Visible())
      shown += "calc";
    return shown.empty() ? "none" : shown;
  }
};

TEST_F(ParameterFormTest, EachSelectionGetsItsEditorOnTheFormOfItsKind) {
  struct Case {
    const char* name;
    int type;
    const char* form;
    const char* caption;  // the standard form's: the type's display name
  };
  const std::vector<Case> cases = {
      {"io", 0, "standard", "IDS_BIT_OUTPUT"},
      {"other: a subroutine", 136, "standard", "IDS_SUBROUTINE"},
      {"other: the flow operation", 135, "axis", ""},
      {"axis: a jog drive", 20, "axis", ""},
      {"axis: a speed override", 26, "standard", "IDS_AXIS_SPEED_OVERRIDE"},
      {"ad", 60, "standard", "IDS_AD_PRESET"},
      {"da", 70, "standard", "IDS_DA_SPECIFIED_OUTPUT"},
      {"counter", 80, "standard", "IDS_COUNTER_VALUE_WRITE"},
      {"operation", 90, "standard", "IDS_OPERATION_PLUS"},
      {"operation: the calculation", 114, "calc", ""},
      {"sci", 150, "standard", "IDS_SCI_SEND"},
      {"string", 158, "standard", "IDS_STR_APPEND"},
  };
  gui::ParameterListener* listener = gui::EventListener::Instance().GetParameterListener();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<tavix::apl::Part> part = AddType(c.type);
    Choose({part});
    EXPECT_EQ(c.form, Shown());
    ASSERT_TRUE(listener->GetActiveTarget()) << "an editor of the part";
    if (std::string(c.form) == "standard") {
      EXPECT_TRUE(Standard().part_control->Visible());
      EXPECT_EQ(c.caption, Standard().Text());
    }
    // Nothing selected: the program's editor on the standard form.
    Choose({});
    EXPECT_EQ("standard", Shown());
    EXPECT_TRUE(Standard().task_control->Visible());
    EXPECT_FALSE(Standard().part_control->Visible());
  }
  // A connector, or two entities: no editor, the empty standard form.
  boost::shared_ptr<tavix::apl::Part> a = AddType(0, 300, 20);
  boost::shared_ptr<tavix::apl::Part> b = AddType(0, 300, 140);
  boost::shared_ptr<tavix::apl::Connector> c = AddConnector(a, b);
  for (const auto& selection :
       std::vector<std::vector<boost::shared_ptr<tavix::apl::PlanarObject> > >{{c}, {a, b}}) {
    Choose(selection);
    EXPECT_EQ("standard", Shown());
    EXPECT_FALSE(listener->GetActiveTarget());
    EXPECT_EQ("IDS_PARAMETER", Standard().Text());
    EXPECT_FALSE(Standard().task_control->Visible());
    EXPECT_FALSE(Standard().part_control->Visible());
  }
}

TEST_F(ParameterFormTest, ReselectingKeepsTheInputAndOkAddsAnUndoEntryOnlyForAChange) {
  boost::shared_ptr<tavix::apl::Part> a = AddType(0, 300, 20);
  boost::shared_ptr<tavix::apl::Part> b = AddType(0, 300, 140);
  Choose({a});
  hst::TextBox& comment = *Standard().part_control->textBox_comment;
  const std::string stored = comment.Text();
  comment.SetText("typed, not applied");
  Choose({a});
  EXPECT_EQ("typed, not applied", comment.Text()) << "the same editor is kept";
  Choose({b});
  Choose({a});
  EXPECT_EQ(stored, comment.Text()) << "another part's editor came between";

  // OK without a change: the form closes and the history is as it was.
  const int modified = Modified(m_view);
  ASSERT_TRUE(hst::Input::Click(*Standard().button1));
  EXPECT_FALSE(Standard().Visible());
  EXPECT_EQ(modified, Modified(m_view));
  // The next action's undo takes back only that action.
  boost::shared_ptr<tavix::apl::Part> c = AddPart(m_view, 450, 20);
  ASSERT_TRUE(Command("undo"));
  EXPECT_EQ(-1, m_view->GetDocument()->GetRepository()->Find(c.get()));
  EXPECT_GE(m_view->GetDocument()->GetRepository()->Find(a.get()), 0);
  EXPECT_EQ(modified, Modified(m_view));

  // Apply with a change: one entry, and the comment reaches the saved controller program.
  Standard().Show(m_main);
  Choose({a});
  ASSERT_TRUE(hst::Input::Type(comment, "applied comment"));
  ASSERT_TRUE(hst::Input::Click(*Standard().button3));
  EXPECT_TRUE(Standard().Visible()) << "Apply keeps the form";
  EXPECT_EQ(modified + 1, Modified(m_view));
  EXPECT_NE(std::string::npos, a->GetPartInfo()->m_comment.find("applied comment"));
  ASSERT_TRUE(Command("save"));
  EXPECT_NE(std::string::npos, tavix::test::ReadText(OutputPath("menu")).find("applied comment"));
}

// A design written elsewhere may hold bytes that are no text of the system code page (0xFF is none in
// any of them): both forms show each as U+FFFD, OK without a change keeps the stored bytes and adds no
// undo entry, a typed text replaces them.
TEST_F(ParameterFormTest, StoredBytesThatAreNoTextShowReplacedAndStayUntilChanged) {
  const std::string stored = std::string("ok") + '\xff' + "!";
  const std::string shown = "ok\xef\xbf\xbd!";
  const struct {
    const char* name;
    int type;
  } cases[] = {{"standard form", 0}, {"axis form", 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool axis = c.type == 20;
    hst::ToolForm& form = axis ? static_cast<hst::ToolForm&>(*m_main->parameter_form_Axis) : Standard();
    hst::TextBox& comment =
        axis ? *m_main->parameter_form_Axis->textBox_comment : *Standard().part_control->textBox_comment;
    boost::shared_ptr<tavix::apl::PartInfo> info =
        tavix::apl::GeneratePartInfo(static_cast<tavix::apl::PartType::Value>(c.type));
    info->m_comment = stored;
    boost::shared_ptr<tavix::apl::Part> part = AddInfoPart(info, 300, 100);
    Choose({part});
    ASSERT_TRUE(form.Visible());
    EXPECT_EQ(shown, comment.Text());

    const int modified = Modified(m_view);
    ASSERT_TRUE(hst::Input::Click(*form.button1));
    EXPECT_EQ(modified, Modified(m_view));
    EXPECT_EQ(stored, part->GetPartInfo()->m_comment);

    form.Show(m_main);
    Choose({});
    Choose({part});
    comment.SetText("");
    ASSERT_TRUE(hst::Input::Type(comment, "typed"));
    ASSERT_TRUE(hst::Input::Click(*form.button3));
    EXPECT_EQ(modified + 1, Modified(m_view));
    EXPECT_EQ("typed", part->GetPartInfo()->m_comment);
    form.Hide();
    Standard().Show(m_main);
  }
}

TEST_F(ParameterFormTest, TheButtonsAreOffWhileDebuggingAndADoubleClickOpensTheFormOfThePart) {
  Manager()->SetDebugging(true);
  gui::FrontEndCallbacks::UpdateMenu();
  for (hst::ToolForm* form :
       std::vector<hst::ToolForm*>{m_main->parameter_form.get(), m_main->parameter_form_calcexp.get(),
                                   m_main->parameter_form_Axis.get()}) {
    EXPECT_FALSE(form->button1->Enabled()) << form->Name();
    EXPECT_FALSE(form->button3->Enabled()) << form->Name();
  }
  EXPECT_TRUE(m_main->parameter_form_list->button1->Enabled()) << "the list form is not touched";
  Manager()->SetDebugging(false);
  gui::FrontEndCallbacks::UpdateMenu();
  EXPECT_TRUE(Standard().button1->Enabled());

  Standard().Hide();
  boost::shared_ptr<tavix::apl::Part> jog = AddType(20, 300, 100);
  m_view->Render();
  // On the breakpoint mark: nothing opens.
  const Point2<int> mark = m_view->GetSketchPlane()->ToScreen(jog->GetBreakmarkBox().center());
  hst::Input::DoubleClick(*m_task->panel1, hst::MouseButtons::Left, hst::Point(mark.x, mark.y));
  EXPECT_EQ("none", Shown());
  const Point2<int> body = m_view->GetSketchPlane()->ToScreen(jog->GetBox().center());
  hst::Input::DoubleClick(*m_task->panel1, hst::MouseButtons::Left, hst::Point(body.x, body.y));
  EXPECT_EQ("axis", Shown()) << "a jog drive's form";
}

TEST_F(ParameterFormTest, AChannelChoiceRelabelsTheValueRowWithTheChannelsUnit) {
  struct Case {
    int type;
    const char* label;
  };
  // By hand from the channels above: the second channel's unit.
  const std::vector<Case> cases = {
      {60, "IDS_AD_PRESET_VAL[mm]"}, {62, "IDS_JUDGE_VALUE[mm]"}, {70, "IDS_OUTPUTVALUE[mA]"},
      {74, "IDS_JUDGE_VALUE[mA]"},   {80, "IDS_CNT_SET_VAL[m]"},  {82, "IDS_JUDGE_VALUE[m]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    boost::shared_ptr<tavix::apl::Part> part = AddType(c.type);
    Choose({part});
    const int row = RowNamed("IDS_CH_NAME");
    ASSERT_GE(row, 0);
    ASSERT_TRUE(hst::Input::ChooseCellItem(Grid(), row, 1, 1));
    EXPECT_EQ(c.label, Grid().Cell(Grid().RowCount() - 1, 0)->FormattedValue());
  }
}

TEST_F(ParameterFormTest, AnAccelerationChoiceRelabelsTheRateRowOnlyWhenItsRowsAreThere) {
  // Two entities selected: no editor, so the grid holds only the rows given here.
  boost::shared_ptr<tavix::apl::Part> a = AddType(0, 300, 20);
  boost::shared_ptr<tavix::apl::Part> b = AddType(0, 300, 140);
  Choose({a, b});
  // The grid as a part editor shows it.
  Standard().part_control->Show();
  Standard().part_control->panel_detail->Show();
  Detail().Show();
  hst::DataGridView& grid = Grid();
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int item;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"time",
       {"IDS_SPEED[mm/sec]", "x", "IDS_ACCEL_SET_MODE", "y", "old"},
       0,
       {"IDS_SPEED[mm/sec]", "x", "IDS_ACCEL_SET_MODE", "y", "IDS_ACCEL_TIME_RATE[msec]"}},
      {"rate",
       {"IDS_SPEED[mm/sec]", "x", "IDS_ACCEL_SET_MODE", "y", "old"},
       1,
       {"IDS_SPEED[mm/sec]", "x", "IDS_ACCEL_SET_MODE", "y", "IDS_ACCEL_TIME_RATE[mm/sec^2]"}},
      {"rate without a unit above",
       {"IDS_SPEED", "x", "IDS_ACCEL_SET_MODE", "y", "old"},
       1,
       {"IDS_SPEED", "x", "IDS_ACCEL_SET_MODE", "y", "old"}},
      {"the mode row at the grid's end",
       {"IDS_SPEED[mm/sec]", "x", "IDS_ACCEL_SET_MODE"},
       1,
       {"IDS_SPEED[mm/sec]", "x", "IDS_ACCEL_SET_MODE"}},
      {"the mode row first", {"IDS_ACCEL_SET_MODE", "y", "old"}, 1, {"IDS_ACCEL_SET_MODE", "y", "old"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int mode = 0;
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      if (c.rows[i] == "IDS_ACCEL_SET_MODE")
        mode = static_cast<int>(i);
    grid.ClearRows();
    for (const std::string& name : c.rows)
      grid.Cell(grid.AddRow(), 0)->SetValue(name);
    boost::shared_ptr<hst::DataGridViewComboBoxCell> combo = hst::DataGridViewComboBoxCell::New();
    combo->Items() = {"IDS_TIME", "IDS_RATE"};
    grid.Row(mode)->SetCell(1, combo);
    ASSERT_TRUE(hst::Input::ChooseCellItem(grid, mode, 1, c.item));
    std::vector<std::string> names;
    for (int r = 0; r < grid.RowCount(); ++r)
      names.push_back(grid.Cell(r, 0)->FormattedValue());
    EXPECT_EQ(c.expected, names);
  }
}

}  // namespace
