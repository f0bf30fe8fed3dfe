// The part editors' builders: the editor class and rows that a part of each kind gets, the unit and time
// suffixes of its labels, and an edit through the rows applied as one undoable command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParamFixture.h"
#include "gui/GeneratePartInfo.h"
#include "gui/pld/GenerateParam.h"
#include "tavix/apl/ad/PresetInfo.h"
#include "tavix/apl/axis/SingleAxisOutputInfo.h"
#include "tavix/apl/io/BitOutputInfo.h"
#include "tavix/apl/operation/RshiftInfo.h"

namespace {

using namespace gui::pld;
using tavix::apl::PartType;

class GenerateParamTest : public tavix::test::ParamFixture {
 protected:
  // The editor that the builder of the record's category gives a part of the record.
  boost::shared_ptr<ParamBase> Build(const boost::shared_ptr<tavix::apl::PartInfo>& info) {
    const boost::shared_ptr<tavix::apl::Part> part = AddPart(info);
    m_parts.push_back(part);
    return gui::GeneratePartParam(m_main->parameter_form, m_main->parameter_form_Axis,
                                  m_main->parameter_form_calcexp, part.get());
  }

  // The rows of the shown editor as "label: kind", kind text, number, combo or check.
  std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const std::string& row : Rows())
      labels.push_back(row.substr(0, row.find(' ', row.find(": ") + 2)));
    return labels;
  }

  std::vector<boost::shared_ptr<tavix::apl::Part> > m_parts;
};

TEST_F(GenerateParamTest, EachKindGetsTheEditorOfItsClassWithItsRows) {
  const struct {
    PartType::Value type;
    std::vector<std::string> rows;
  } cases[] = {
      {PartType::PT_IO_BIT_OUTPUT,
       {"IDS_BIT_NAME: combo", "IDS_OUTPUTSTATE_MODE: combo", "IDS_OUTPUTSTATE: combo"}},
      {PartType::PT_IO_BRINK_OUTPUT,
       {"IDS_BIT_NAME: combo", "IDS_BEHAVIOR_MODE: combo", "IDS_BEHAVIOR: combo", "IDS_ONTIME_MODE: combo",
        "IDS_ONTIME[msec]: number", "IDS_OFFTIME_MODE: combo", "IDS_OFFTIME[msec]: number"}},
      // An axis output part of a subclass: the axis and the output state.
      {PartType::PT_AXIS_BREAK_RELEASE_OUTPUT,
       {"IDS_AXIS_SELECTION: combo", "IDS_OUTPUTSTATE_MODE: combo", "IDS_OUTPUTSTATE: combo"}},
      {PartType::PT_AXIS_SPEED_OVERRIDE,
       {"IDS_AXIS_SELECTION: combo", "IDS_SPEED_MODE: combo", "IDS_SPEED[/sec]: number"}},
      {PartType::PT_AXIS_POSITION,
       {"IDS_AXIS_SELECTION: combo", "IDS_JUDGE: combo", "IDS_COUNTER_SELECTION: combo",
        "IDS_POSITION_MODE: combo", "IDS_POSITION[]: number"}},
      {PartType::PT_OPERATION_PLUS,
       {"IDS_MODE: combo", "IDS_STORED_UM: combo", "IDS_VALUE1_MODE: combo", "IDS_VALUE1: number",
        "IDS_VALUE2_MODE: combo", "IDS_VALUE2: number"}},
      {PartType::PT_OTHER_TIMER,
       {"IDS_TIMER_SELECTION: combo", "IDS_JUDGE: combo", "IDS_JUDGE_VALUE_MODE: combo",
        "IDS_JUDGE_VALUE[msec]: number"}},
      {PartType::PT_SCI_SEND, {"IDS_CH_NAME: combo", "IDS_SCI_DATA_MODE: combo", "IDS_SCI_SEND_DATA: text"}},
      {PartType::PT_OTHER_START, {}},
  };
  for (const auto& c : cases) {
    const boost::shared_ptr<ParamBase> editor = Build(gui::GeneratePartInfo(c.type));
    ASSERT_TRUE(editor) << c.type;
    editor->UpdateControl();
    EXPECT_EQ(c.rows, Labels()) << c.type;
  }
}

TEST_F(GenerateParamTest, ARecordWhoseCategoryDoesNotFitItsClassGetsNoEditor) {
  boost::shared_ptr<tavix::apl::PartInfo> info = gui::GeneratePartInfo(PartType::PT_IO_BIT_OUTPUT);
  info->m_ctype = tavix::apl::CategoryType::CT_AXIS;
  EXPECT_FALSE(Build(info));
  info->m_ctype = tavix::apl::CategoryType::CT_STRING;
  EXPECT_FALSE(Build(info));
}

TEST_F(GenerateParamTest, TheShiftCountOffersOneToThirtyOne) {
  const boost::shared_ptr<ParamBase> editor = Build(gui::GeneratePartInfo(PartType::PT_OPERATION_RSHIFT));
  ASSERT_TRUE(dynamic_cast<ParamRows<tavix::apl::operation::RshiftInfo>*>(editor.get()));
  editor->UpdateControl();
  ASSERT_EQ(6, Grid().RowCount());
  EXPECT_EQ("IDS_SHIFT_NUM", Grid().Cell(5, 0)->FormattedValue());
  const auto cell = boost::dynamic_pointer_cast<hst::DataGridViewComboBoxCell>(Grid().Cell(5, 1));
  ASSERT_TRUE(cell);
  std::vector<std::string> numbers;
  for (int n = 1; n <= 31; ++n)
    numbers.push_back(std::to_string(n));
  EXPECT_EQ(numbers, cell->Items());
  // The shift target stays a number cell.
  EXPECT_TRUE(boost::dynamic_pointer_cast<hst::DataGridViewNVCell>(Grid().Cell(3, 1)));
}

TEST_F(GenerateParamTest, AnADPresetLabelEndsInItsChannelsUnitWhenThereIsOne) {
  boost::shared_ptr<tavix::apl::PartInfo> info = gui::GeneratePartInfo(PartType::PT_AD_PRESET);
  const auto with_unit = boost::dynamic_pointer_cast<tavix::apl::ad::PresetInfo>(info);
  ASSERT_TRUE(with_unit);
  // Channel 1 has the unit "kPa"; channel 2 has none.
  with_unit->m_ch = Entry("AD_1_1", "ch1Name", "Pressure");
  Build(info)->UpdateControl();
  EXPECT_EQ("IDS_AD_PRESET_VAL[kPa]", Grid().Cell(2, 0)->FormattedValue());
  boost::shared_ptr<tavix::apl::PartInfo> other = gui::GeneratePartInfo(PartType::PT_AD_PRESET);
  boost::dynamic_pointer_cast<tavix::apl::ad::PresetInfo>(other)->m_ch = Entry("AD_1_1", "ch2Name", "Flow");
  Build(other)->UpdateControl();
  EXPECT_EQ("IDS_AD_PRESET_VAL", Grid().Cell(2, 0)->FormattedValue());
}

TEST_F(GenerateParamTest, AnAxisLabelTakesTheUnitOfThePartsAxis) {
  boost::shared_ptr<tavix::apl::PartInfo> info = gui::GeneratePartInfo(PartType::PT_AXIS_POSITION_OVERRIDE);
  boost::dynamic_pointer_cast<tavix::apl::axis::SingleAxisInfo>(info)->m_axis =
      Entry("Axis_1_1_2", "Name", "Y axis");
  Build(info)->UpdateControl();
  EXPECT_EQ("IDS_POSITION[deg]", Grid().Cell(3, 0)->FormattedValue());
}

TEST_F(GenerateParamTest, AnOutputBitSetToAMemoryIsOneCommandThatUndoRestores) {
  boost::shared_ptr<tavix::apl::PartInfo> info = gui::GeneratePartInfo(PartType::PT_IO_BIT_OUTPUT);
  const boost::shared_ptr<ParamBase> editor = Build(info);
  const boost::shared_ptr<tavix::apl::Part> part = m_parts.back();
  Activate(editor);
  editor->UpdateControl();
  const auto before = *Info<tavix::apl::io::BitOutputInfo>(part);
  Choose(0, "Lamp");
  Choose(1, "UM");
  ASSERT_TRUE(boost::dynamic_pointer_cast<hst::DataGridViewComboBoxCell>(Grid().Cell(2, 1)));
  Choose(2, "[0000002]Total");
  ASSERT_TRUE(m_editor->UpdateValue());
  EXPECT_EQ(1, Manager()->GetSessionCommandCount());
  Manager()->CommitCommand();
  const auto after = Info<tavix::apl::io::BitOutputInfo>(part);
  EXPECT_EQ("Lamp", after->m_bit.GetValue());
  EXPECT_EQ(1, after->m_valueSel);
  EXPECT_TRUE(after->m_output.m_is_um);
  EXPECT_EQ("[0000002]Total", after->m_output.GetValue());
  Manager()->Undo();
  const auto undone = Info<tavix::apl::io::BitOutputInfo>(part);
  EXPECT_FALSE(undone->m_bit != before.m_bit);
  EXPECT_EQ(before.m_valueSel, undone->m_valueSel);
  EXPECT_FALSE(undone->m_output != before.m_output);
}

TEST_F(GenerateParamTest, AnotherAxisInRowZeroRelabelsTheSpeedRowBeforeApply) {
  boost::shared_ptr<tavix::apl::PartInfo> info = gui::GeneratePartInfo(PartType::PT_AXIS_SPEED_OVERRIDE);
  boost::dynamic_pointer_cast<tavix::apl::axis::SingleAxisInfo>(info)->m_axis =
      Entry("Axis_1_1_1", "Name", "X axis");
  const boost::shared_ptr<ParamBase> editor = Build(info);
  const boost::shared_ptr<tavix::apl::Part> part = m_parts.back();
  Activate(editor);
  editor->UpdateControl();
  EXPECT_EQ("IDS_SPEED[mm/sec]", Grid().Cell(2, 0)->FormattedValue());
  Choose(0, "Y axis");
  gui::SetParamName(m_main->parameter_form, m_main->parameter_form_Axis, part.get(), editor);
  EXPECT_EQ("IDS_SPEED[deg/sec]", Grid().Cell(2, 0)->FormattedValue());
  EXPECT_EQ("X axis", Info<tavix::apl::axis::SingleAxisInfo>(part)->m_axis.GetValue());
  // A part without a unit label is left alone.
  const boost::shared_ptr<ParamBase> output = Build(gui::GeneratePartInfo(PartType::PT_AXIS_SERVO_ON));
  output->UpdateControl();
  const std::vector<std::string> rows = Rows();
  gui::SetParamName(m_main->parameter_form, m_main->parameter_form_Axis, m_parts.back().get(), output);
  EXPECT_EQ(rows, Rows());
}

}  // namespace
