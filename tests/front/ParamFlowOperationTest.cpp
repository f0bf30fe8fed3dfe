// The flow-operation editor on the axis form, used through the form as a user would: the programs it
// lists, the entries it drops, keeps and adds, colours, and apply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParamFixture.h"
#include "fixtures/HeldElsewhere.h"
#include "gui/GeneratePartInfo.h"
#include "gui/pld/GenerateParam.h"
#include "gui/pld/ParamFlowOperation.h"
#include "tavix/apl/other/FlowOperationInfo.h"

namespace {

using tavix::apl::TaskInfo;
using tavix::apl::other::FlowOperationInfo;

class ParamFlowOperationTest : public tavix::test::ParamFixture {
 protected:
  ParamFlowOperationTest() { ShowAxisForm(); }

  static FlowOperationInfo::Single Entry(const std::string& task, bool valid, bool start) {
    FlowOperationInfo::Single single;
    single.m_task = task;
    single.m_is_valid = valid;
    single.m_operation = start;
    return single;
  }

  boost::shared_ptr<tavix::apl::Part> FlowPart(const std::vector<FlowOperationInfo::Single>& singles) {
    boost::shared_ptr<FlowOperationInfo> info = boost::dynamic_pointer_cast<FlowOperationInfo>(
        gui::GeneratePartInfo(tavix::apl::PartType::PT_OTHER_FLOW_OPERATION));
    info->m_singles = singles;
    return AddPart(info);
  }

  boost::shared_ptr<gui::pld::ParamBase> Open(const boost::shared_ptr<tavix::apl::Part>& part) {
    const boost::shared_ptr<gui::pld::ParamBase> editor =
        gui::GenerateOther(m_main->parameter_form, m_main->parameter_form_Axis, part.get());
    ActivateAxis(editor);
    return editor;
  }

  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (int r = 0; r < AxisList().RowCount(); ++r)
      names.push_back(AxisList().Cell(r, 0)->FormattedValue());
    return names;
  }

  static std::vector<std::string> Tasks(const FlowOperationInfo& info) {
    std::vector<std::string> tasks;
    for (const FlowOperationInfo::Single& single : info.m_singles)
      tasks.push_back(single.m_task + (single.m_is_valid ? "+" : "-") +
                      (single.m_operation ? "start" : "stop"));
    return tasks;
  }
};

TEST_F(ParamFlowOperationTest, OnlyAGoneProgramLosesItsEntryAndANewOneGetsADefaultOne) {
  ASSERT_TRUE(tavix::test::StoreProgram(m_project / "pump.design", TaskInfo::TT_NORMAL));
  ASSERT_TRUE(tavix::test::StoreProgram(m_project / "sub.design", TaskInfo::TT_SUBROUTINE));
  ASSERT_TRUE(tavix::test::StoreProgram(m_project / "busy.design", TaskInfo::TT_NORMAL));
  tavix::test::HeldElsewhere busy(m_project / "busy.design");
  ASSERT_TRUE(busy.ok());
  const boost::shared_ptr<tavix::apl::Part> part =
      FlowPart({Entry("gone", true, true), Entry("busy", true, false), Entry("pump", true, true),
                Entry("sub", true, true)});
  const auto editor = Open(part);
  ASSERT_TRUE(dynamic_cast<gui::pld::ParamFlowOperation*>(editor.get()));
  // The readable programs that are not subroutines, in name order; the one held elsewhere is unreadable.
  EXPECT_EQ((std::vector<std::string>{"main", "pump"}), Listed());
  ASSERT_EQ(2, AxisGrid().RowCount());
  EXPECT_EQ("IDS_FLOW_OPE_TARGET", AxisGrid().Cell(0, 0)->FormattedValue());
  EXPECT_FALSE(boost::any_cast<bool>(AxisGrid().Cell(0, 1)->Value()));
  EXPECT_EQ("Start", AxisGrid().Cell(1, 1)->FormattedValue());
  // The new program's entry takes no part: light gray, gray when selected.
  EXPECT_EQ(hst::Color::FromArgb(211, 211, 211), AxisList().Row(0)->DefaultCellStyle().ForeColor);
  EXPECT_EQ(hst::Color::Gray(), AxisList().Row(0)->DefaultCellStyle().SelectionForeColor);
  EXPECT_EQ(hst::Color::Black(), AxisList().Row(1)->DefaultCellStyle().ForeColor);

  // Tick main and make it stop, then look at pump and apply.
  ASSERT_TRUE(hst::Input::ToggleCell(AxisGrid(), 0, 1));
  EXPECT_EQ(hst::Color::Black(), AxisList().Row(0)->DefaultCellStyle().ForeColor);
  const auto stop = boost::dynamic_pointer_cast<hst::DataGridViewComboBoxCell>(AxisGrid().Cell(1, 1));
  ASSERT_TRUE(stop);
  ASSERT_TRUE(hst::Input::ChooseCellItem(AxisGrid(), 1, 1, 1));
  ASSERT_TRUE(hst::Input::SelectRow(AxisList(), 1));
  EXPECT_EQ("Start", AxisGrid().Cell(1, 1)->FormattedValue());
  ASSERT_TRUE(hst::Input::Click(*AxisForm().button3));
  EXPECT_EQ(1, m_view->GetDocument()->GetModifiedCount());
  EXPECT_EQ((std::vector<std::string>{"busy+stop", "pump+start", "sub+start", "main+stop"}),
            Tasks(*Info<FlowOperationInfo>(part)));
  Manager()->Undo();
  EXPECT_EQ((std::vector<std::string>{"gone+start", "busy+stop", "pump+start", "sub+start"}),
            Tasks(*Info<FlowOperationInfo>(part)));
}

TEST_F(ParamFlowOperationTest, AnApplyThatChangesNothingExecutesNothing) {
  ASSERT_TRUE(tavix::test::StoreProgram(m_project / "pump.design", TaskInfo::TT_NORMAL));
  const boost::shared_ptr<tavix::apl::Part> part =
      FlowPart({Entry("main", false, true), Entry("pump", true, false)});
  Open(part);
  ASSERT_TRUE(hst::Input::SelectRow(AxisList(), 1));
  ASSERT_TRUE(hst::Input::Click(*AxisForm().button1));
  EXPECT_EQ(0, Manager()->GetSessionCommandCount());
  EXPECT_FALSE(Manager()->CanUndo());
  EXPECT_FALSE(AxisForm().Visible());
}

}  // namespace
