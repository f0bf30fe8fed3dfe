// The parameter editors' framework: the form an editor fills, applying with and without a change, undo,
// an editor reset by its own command, equality, drop-down widths and the calculation-expression form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParamFixture.h"
#include "tavix/apl/io/PortOutputInfo.h"
#include "tavix/apl/operation/CalcExpInfo.h"
#include "tavix/apl/other/StartInfo.h"
#include "tavix/apl/other/TPDataWriteInfo.h"

namespace {

using namespace gui::pld;
using tavix::apl::IUMValue;
using tavix::apl::io::PortOutputInfo;
typedef std::vector<boost::shared_ptr<GridComponent> > C;

class ParamEditorTest : public tavix::test::ParamFixture {
 protected:
  boost::shared_ptr<tavix::apl::Part> PortPart(const std::string& comment) {
    boost::shared_ptr<PortOutputInfo> info = boost::make_shared<PortOutputInfo>();
    info->m_ptype = tavix::apl::PartType::PT_IO_BIT_OUTPUT;
    info->m_itype = tavix::apl::ImageType::IT_PROCESS;
    info->m_comment = comment;
    info->m_data = IUMValue("7");
    return AddPart(info);
  }

  // The editor of the port part with its value rows, active and shown.
  boost::shared_ptr<ParamRows<PortOutputInfo> > PortEditor(const boost::shared_ptr<tavix::apl::Part>& part) {
    const boost::shared_ptr<ParamRows<PortOutputInfo> > editor =
        ParamRows<PortOutputInfo>::New(m_main->parameter_form, part.get());
    PortOutputInfo& clone = editor->GetClone();
    editor->SetGrid(C{boost::make_shared<NumericOrUM2>("Mode", "Value", clone.m_data, clone.m_valueSel)});
    Activate(editor);
    editor->UpdateControl();
    return editor;
  }
};

// A non-part editor.
class OtherEditor : public ParamBase {
 public:
  explicit OtherEditor(const boost::shared_ptr<hst::ParameterForm>& form) : ParamBase(form) {}
  bool UpdateValue() override { return false; }
};

TEST_F(ParamEditorTest, UpdateControlFillsThePartControl) {
  Grid().AddRow();
  Detail().comboBox1->SetEnabled(true);
  m_main->parameter_form->task_control->Show();
  const boost::shared_ptr<tavix::apl::Part> part = PortPart("first line\r\nsecond");
  const auto editor = PortEditor(part);
  hst::ParameterForm& form = *m_main->parameter_form;
  EXPECT_FALSE(form.task_control->Visible());
  EXPECT_TRUE(form.part_control->Visible());
  EXPECT_TRUE(form.part_control->panel_detail->Visible());
  EXPECT_EQ("Bit output", form.Text());
  EXPECT_EQ("first line\r\nsecond", form.part_control->textBox_comment->Text());
  EXPECT_EQ((std::vector<std::string>{"Mode: combo Numeric {Numeric|UM|UM indirect}", "Value: number 7"}),
            Rows());
  EXPECT_EQ("0", Grid().Cell(1, 2)->FormattedValue());
  EXPECT_EQ(hst::DataGridViewContentAlignment::MiddleRight, Grid().Cell(1, 1)->Style().Alignment);
  EXPECT_FALSE(Detail().comboBox1->Enabled());
  EXPECT_FALSE(Detail().comboBox2->Enabled());

  // A record without rows shows only its comment.
  boost::shared_ptr<tavix::apl::other::StartInfo> start = boost::make_shared<tavix::apl::other::StartInfo>();
  start->m_ptype = tavix::apl::PartType::PT_OTHER_START;
  const auto start_editor =
      ParamRows<tavix::apl::other::StartInfo>::New(m_main->parameter_form, AddPart(start).get());
  start_editor->UpdateControl();
  EXPECT_EQ("Start", form.Text());
  EXPECT_EQ(0, Grid().RowCount());
  EXPECT_FALSE(form.part_control->panel_detail->Visible());
  EXPECT_TRUE(form.part_control->textBox_comment->Visible());
}

TEST_F(ParamEditorTest, ApplyingWithoutAChangeExecutesNothing) {
  const boost::shared_ptr<tavix::apl::Part> part = PortPart("note");
  const auto editor = PortEditor(part);
  EXPECT_FALSE(editor->UpdateValue());
  EXPECT_EQ(0, Manager()->GetSessionCommandCount());
  EXPECT_FALSE(Manager()->CanUndo());
  // The next user action's undo entry holds only its own command.
  gui::Translate(part, tavix::test::V(5, 0));
  EXPECT_EQ(1, Manager()->GetSessionCommandCount());
}

TEST_F(ParamEditorTest, ApplyingAChangeIsOneUndoEntryThatUndoRestores) {
  const boost::shared_ptr<tavix::apl::Part> part = PortPart("note");
  const boost::shared_ptr<tavix::apl::PartInfo> before = part->GetPartInfo();
  PortEditor(part);
  Type(1, "42");
  m_main->parameter_form->part_control->textBox_comment->SetText("changed");
  m_main->parameter_form->Hide();
  m_main->parameter_form->Show(m_main);
  ASSERT_TRUE(m_editor->UpdateValue());
  EXPECT_EQ(1, Manager()->GetSessionCommandCount());
  Manager()->CommitCommand();
  EXPECT_TRUE(Manager()->CanUndo());
  EXPECT_EQ("42", Info<PortOutputInfo>(part)->m_data.m_input);
  EXPECT_EQ("changed", part->GetPartInfo()->m_comment);
  EXPECT_NE(before, part->GetPartInfo());

  m_main->parameter_form->Hide();
  Selector()->Clear(false);
  Manager()->Undo();
  EXPECT_EQ("7", Info<PortOutputInfo>(part)->m_data.m_input);
  EXPECT_EQ("note", part->GetPartInfo()->m_comment);
  EXPECT_FALSE(Manager()->CanUndo());
  // Undo selects the part and shows its form again.
  EXPECT_EQ(std::vector<int>{Id(m_view, part)}, SelectedIds(m_view));
  EXPECT_TRUE(m_main->parameter_form->Visible());
}

TEST_F(ParamEditorTest, AnEditorResetByItsOwnCommandIsNotUsedAgain) {
  const boost::shared_ptr<tavix::apl::Part> part = PortPart("note");
  boost::weak_ptr<ParamBase> weak;
  {
    const auto editor = PortEditor(part);
    weak = editor;
  }
  Type(1, "42");
  // The caller holds the editor while it applies; the command's refresh disposes it.
  const boost::shared_ptr<ParamBase> held = m_editor;
  EXPECT_TRUE(held->UpdateValue());
  EXPECT_FALSE(m_editor);
  EXPECT_TRUE(held->IsDisposed());
  Manager()->CommitCommand();
  EXPECT_EQ("42", Info<PortOutputInfo>(part)->m_data.m_input);
  // A disposed editor does nothing: no rows, no command; its wired handler ignores a choice.
  held->UpdateControl();
  EXPECT_FALSE(held->UpdateValue());
  EXPECT_EQ(0, Manager()->GetSessionCommandCount());
  ASSERT_EQ(2, Grid().RowCount());
  Choose(0, "UM");
  EXPECT_EQ("Value: number 42", Rows()[1]);
  EXPECT_FALSE(gui::pld::ParamBase::Equal(held.get(), held.get()));
}

TEST_F(ParamEditorTest, EqualEditorsShowTheSamePart) {
  const boost::shared_ptr<tavix::apl::Part> a = PortPart("a");
  const boost::shared_ptr<tavix::apl::Part> b = PortPart("b");
  const auto on_a = ParamRows<PortOutputInfo>::New(m_main->parameter_form, a.get());
  const auto again_a = ParamRows<PortOutputInfo>::New(m_main->parameter_form, a.get());
  const auto on_b = ParamRows<PortOutputInfo>::New(m_main->parameter_form, b.get());
  const OtherEditor other(m_main->parameter_form);
  const struct {
    const ParamBase* x;
    const ParamBase* y;
    bool equal;
  } rows[] = {{nullptr, nullptr, true},        {on_a.get(), again_a.get(), true},
              {on_a.get(), on_b.get(), false}, {on_a.get(), &other, false},
              {&other, on_a.get(), false},     {nullptr, on_a.get(), false},
              {on_a.get(), nullptr, false},    {&other, &other, false}};
  for (const auto& row : rows)
    EXPECT_EQ(row.equal, ParamBase::Equal(row.x, row.y)) << (&row - rows);
}

TEST_F(ParamEditorTest, DropDownsAreAsWideAsTheWidestItemAndNeverNarrower) {
  boost::shared_ptr<tavix::apl::other::TPDataWriteInfo> info =
      boost::make_shared<tavix::apl::other::TPDataWriteInfo>();
  info->m_tp = Entry("TP_1_1", "tpName", "Panel 1");
  const boost::shared_ptr<tavix::apl::Part> part = AddPart(info);
  const auto editor = ParamRows<tavix::apl::other::TPDataWriteInfo>::New(m_main->parameter_form, part.get());
  auto& clone = editor->GetClone();
  editor->SetGrid(C{boost::make_shared<TPMemory>("Panel", "Memory", clone.m_tp, clone.m_memory),
                    boost::make_shared<NumericOrUM2>("Mode", "Value", clone.m_value, clone.m_valueSel)});
  Activate(editor);
  editor->UpdateControl();
  auto width = [this](int row) {
    return boost::dynamic_pointer_cast<hst::DataGridViewComboBoxCell>(Grid().Cell(row, 1))->DropDownWidth();
  };
  const int w = hst::TextRenderer::s_char_width;
  EXPECT_EQ(7 * w + 50, width(0));   // "Panel 1"
  EXPECT_EQ(13 * w + 50, width(1));  // "[00000]Target"
  EXPECT_EQ(11 * w + 50, width(2));  // "UM indirect"
  Choose(0, "Panel 2");              // memories: "[00003]Mode"
  EXPECT_EQ(13 * w + 50, width(1));
  Choose(2, "UM");  // a user-memory combo: "[0000002]Total"
  EXPECT_EQ(14 * w + 50, width(3));
}

TEST_F(ParamEditorTest, TheCalculationFormShowsAndAppliesTheFormula) {
  boost::shared_ptr<tavix::apl::operation::CalcExpInfo> info =
      boost::make_shared<tavix::apl::operation::CalcExpInfo>();
  info->m_ptype = tavix::apl::PartType::PT_OPERATION_CALC_EXP;
  info->m_um = Entry("UM", "um00001Name", "[0000001]Count");
  info->m_sel = 2;
  info->m_numFormula = "a+b";
  info->m_comment = "sum";
  const boost::shared_ptr<tavix::apl::Part> part = AddPart(info);
  hst::ParameterForm_CalcExp& form = *m_main->parameter_form_calcexp;
  form.Show(m_main);
  const auto editor =
      ParamRows<tavix::apl::operation::CalcExpInfo>::New(m_main->parameter_form_calcexp, part.get());
  Activate(editor);
  editor->UpdateControl_CalcExp(info->m_um);
  EXPECT_EQ(std::vector<std::string>{"[0000001]Count"}, form.listBox1->Items());
  EXPECT_EQ("[0000001]Count", form.comboBox1->Text());
  EXPECT_EQ(1, form.comboBox2->SelectedIndex());
  EXPECT_EQ("a+b", form.textBox1->Text());
  EXPECT_EQ("sum", form.textBox_comment->Text());
  // Nothing changed: no command.
  EXPECT_FALSE(editor->UpdateValue_CalcExp());
  EXPECT_EQ(0, Manager()->GetSessionCommandCount());

  form.comboBox1->SetText("[0000002]Total");
  form.comboBox2->SetSelectedIndex(0);
  form.textBox1->SetText("a*b\r\n+c");
  EXPECT_TRUE(editor->UpdateValue_CalcExp());
  EXPECT_EQ(1, Manager()->GetSessionCommandCount());
  const auto after = Info<tavix::apl::operation::CalcExpInfo>(part);
  EXPECT_FALSE(after->m_um != Entry("UM", "um00002Name", "[0000002]Total"));
  EXPECT_EQ(1, after->m_sel);
  EXPECT_EQ("a*b\r\n+c", after->m_numFormula);
  EXPECT_EQ("sum", after->m_comment);
}

}  // namespace
