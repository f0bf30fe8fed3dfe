// The axis-drive editors on the axis form, wired as the parameter listener wires them: the axis list,
// elements for axes the part lacks, colours, edits of several axes in one command, and the kind rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParamFixture.h"
#include "gui/GeneratePartInfo.h"
#include "gui/pld/GenerateParam.h"
#include "gui/pld/ParamMultiAxis.h"

namespace {

using namespace gui::pld::axis;
using tavix::apl::PartType;
using tavix::apl::axis::JogDriveInfo;

class ParamMultiAxisTest : public tavix::test::ParamFixture {
 protected:
  ParamMultiAxisTest() { ShowAxisForm(); }

  // A jog part whose only element is the X axis's, not ticked, moving at speed 10.
  boost::shared_ptr<tavix::apl::Part> JogPart() {
    boost::shared_ptr<JogDriveInfo> info =
        boost::dynamic_pointer_cast<JogDriveInfo>(gui::GeneratePartInfo(PartType::PT_AXIS_JOG_DRIVE));
    info->m_singles.clear();
    JogDriveInfo::Single x;
    x.m_axis = Entry("Axis_1_1_1", "Name", "X axis");
    x.m_speed = tavix::apl::IUMValue(std::string("10"));
    info->m_singles.push_back(x);
    return AddPart(info);
  }

  // The builder's editor, wired to the axis form and shown.
  boost::shared_ptr<gui::pld::ParamBase> Open(const boost::shared_ptr<tavix::apl::Part>& part) {
    const boost::shared_ptr<gui::pld::ParamBase> editor =
        gui::GenerateAxis(m_main->parameter_form, m_main->parameter_form_Axis, part.get());
    ActivateAxis(editor);
    return editor;
  }

  std::string Label(int row) { return AxisGrid().Cell(row, 0)->FormattedValue(); }
  std::string Shown(int row) { return AxisGrid().Cell(row, 1)->FormattedValue(); }
  void Pick(int row, const std::string& text) { Choose(AxisGrid(), row, text); }
};

TEST_F(ParamMultiAxisTest, AJogPartListsEveryAxisAndGetsAnElementForANewOne) {
  const boost::shared_ptr<tavix::apl::Part> part = JogPart();
  const auto editor = Open(part);
  ASSERT_TRUE(dynamic_cast<ParamJogDrive*>(editor.get()));
  hst::DataGridView& list = AxisList();
  ASSERT_EQ(2, list.RowCount());
  EXPECT_EQ("X axis", list.Cell(0, 0)->FormattedValue());
  EXPECT_EQ("Y axis", list.Cell(1, 0)->FormattedValue());
  EXPECT_EQ((std::vector<std::string>{"mm", "deg"}), AxisForm().comboBox2->Items());
  // The first axis is shown and active even though the list's current row did not change.
  EXPECT_EQ(0, dynamic_cast<ParamAxisForm&>(*editor).GetActiveIndex());
  ASSERT_EQ(11, AxisGrid().RowCount());
  const std::vector<std::string> labels = {"IDS_ONOFF",
                                           "IDS_BEHAVIOR_DIRECTION_MODE",
                                           "IDS_BEHAVIOR_DIRECTION",
                                           "IDS_INITSPEED_MODE",
                                           "IDS_INITSPEED[/sec]",
                                           "IDS_SPEED_MODE",
                                           "IDS_SPEED[/sec]",
                                           "IDS_ACCEL_MODE",
                                           "IDS_ACCEL_SET_MODE",
                                           "IDS_ACCEL_TIME_RATE_MODE",
                                           "IDS_ACCEL_TIME_RATE[msec]"};
  for (int r = 0; r < 11; ++r)
    EXPECT_EQ(labels[r], Label(r)) << r;
  EXPECT_EQ("Selection", Shown(1));
  EXPECT_EQ("IDS_SIGN_PLUS", Shown(2));
  EXPECT_EQ("10", Shown(6));
  EXPECT_EQ("1", AxisGrid().Cell(6, 2)->FormattedValue());
  // Unticked axes are gray; ticking shows black at once.
  EXPECT_EQ(hst::Color::Gray(), list.Row(0)->DefaultCellStyle().ForeColor);
  ASSERT_TRUE(hst::Input::ToggleCell(AxisGrid(), 0, 1));
  EXPECT_EQ(hst::Color::Black(), list.Row(0)->DefaultCellStyle().ForeColor);
  EXPECT_EQ(hst::Color::White(), list.Row(0)->DefaultCellStyle().SelectionForeColor);

  // Edits of both axes are one command; the new axis's element is stored.
  Pick(2, "IDS_SIGN_MINUS");
  ASSERT_TRUE(hst::Input::SelectRow(list, 1));
  EXPECT_EQ(1, dynamic_cast<ParamAxisForm&>(*editor).GetActiveIndex());
  ASSERT_TRUE(hst::Input::EditCell(AxisGrid(), 6, 1, "25"));
  ASSERT_TRUE(editor->UpdateValue());
  EXPECT_EQ(1, Manager()->GetSessionCommandCount());
  const auto after = Info<JogDriveInfo>(part);
  ASSERT_EQ(2u, after->m_singles.size());
  EXPECT_TRUE(after->m_singles[0].m_is_valid);
  EXPECT_EQ("-1", after->m_singles[0].m_dir.GetValue());
  EXPECT_EQ("Y axis", after->m_singles[1].m_axis.GetValue());
  EXPECT_EQ("25", after->m_singles[1].m_speed.GetValue());
}

TEST_F(ParamMultiAxisTest, AnApplyWithoutAChangeExecutesNothing) {
  boost::shared_ptr<JogDriveInfo> info =
      boost::dynamic_pointer_cast<JogDriveInfo>(gui::GeneratePartInfo(PartType::PT_AXIS_JOG_DRIVE));
  info->m_singles.clear();
  for (const char* name : {"X axis", "Y axis"}) {
    JogDriveInfo::Single s;
    s.m_axis = Entry("Axis_1_1_1", "Name", name);
    info->m_singles.push_back(s);
  }
  const auto editor = Open(AddPart(info));
  EXPECT_FALSE(editor->UpdateValue());
  EXPECT_EQ(0, Manager()->GetSessionCommandCount());
}

TEST_F(ParamMultiAxisTest, AMemoryKindWithoutAMemoryChosenKeepsTheFields) {
  const boost::shared_ptr<tavix::apl::Part> part = JogPart();
  const auto editor = Open(part);
  Pick(3, "UM");
  EXPECT_TRUE(boost::dynamic_pointer_cast<hst::DataGridViewComboBoxCell>(AxisGrid().Cell(4, 1)));
  EXPECT_EQ("", Shown(4));
  // The axis list's second row is still new: its element is the change.
  ASSERT_TRUE(editor->UpdateValue());
  const auto after = Info<JogDriveInfo>(part);
  EXPECT_EQ(0, after->m_singles[0].m_initSpeedSel);
  EXPECT_EQ("0", after->m_singles[0].m_initSpeed.GetValue());
  EXPECT_FALSE(after->m_singles[0].m_initSpeed.m_is_um);
}

TEST_F(ParamMultiAxisTest, TheAccelerationLabelFollowsTheElementOfTheChosenAxisByName) {
  boost::shared_ptr<JogDriveInfo> info =
      boost::dynamic_pointer_cast<JogDriveInfo>(gui::GeneratePartInfo(PartType::PT_AXIS_JOG_DRIVE));
  info->m_singles.clear();
  // Elements in the other order than the list; only Y sets a rate.
  for (const char* name : {"Y axis", "X axis"}) {
    JogDriveInfo::Single s;
    s.m_axis = Entry("Axis_1_1_1", "Name", name);
    s.m_accel_set_mode = std::string(name) == "Y axis";
    info->m_singles.push_back(s);
  }
  const boost::shared_ptr<tavix::apl::Part> part = AddPart(info);
  Open(part);
  ASSERT_TRUE(hst::Input::SelectRow(AxisList(), 1));
  Open(part);
  EXPECT_EQ("IDS_ACCEL_TIME_RATE[deg/sec^2]", Label(10));
  EXPECT_EQ("IDS_SPEED[deg/sec]", Label(6));
}

TEST_F(ParamMultiAxisTest, AnAbortPartHasTheCheckAndTheStopProcedure) {
  const boost::shared_ptr<tavix::apl::Part> part = AddPart(gui::GeneratePartInfo(PartType::PT_AXIS_ABORT));
  const auto editor = Open(part);
  ASSERT_TRUE(dynamic_cast<ParamAbort*>(editor.get()));
  ASSERT_EQ(2, AxisGrid().RowCount());
  EXPECT_EQ("IDS_STOP_PROCEDURES", Label(1));
  Pick(1, "IDS_FAST_STOP");
  ASSERT_TRUE(editor->UpdateValue());
  const auto after = Info<tavix::apl::axis::AbortInfo>(part);
  ASSERT_EQ(2u, after->m_singles.size());
  EXPECT_TRUE(after->m_singles[0].m_stop_kind);
  EXPECT_FALSE(after->m_singles[1].m_stop_kind);
}

}  // namespace
