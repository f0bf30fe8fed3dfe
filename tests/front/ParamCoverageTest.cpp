// Which editor every part type gets and the rows it shows: a default record of each of the 108 part
// types with a record class, in a part, through the builder of its category, against a table typed from
// the rows each editor is to show.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "ParamFixture.h"
#include "fixtures/PartTypeRows.h"
#include "gui/GeneratePartInfo.h"
#include "gui/pld/GenerateParam.h"
#include "tavix/apl/operation/AVGInfo.h"
#include "tavix/apl/operation/MAXInfo.h"
#include "tavix/apl/operation/MINInfo.h"

namespace {

using tavix::apl::PartType;
typedef std::vector<std::string> Lines;

// Kind rows.
const std::string K3 = "combo{Numeric|UM|UM indirect}";
const std::string KB = "combo{Selection|UM|UM indirect}";
const std::string K2 = "combo{UM|UM indirect}";
const std::string KS = "combo{String|MM|UM indirect}";
const std::string KM = "combo{MM|UM indirect}";
// Names of the fixture's "input.txt".
const std::string UM = "combo{[0000001]Count|[0000002]Total|[0000005]Speed}";
const std::string USM = "combo{[0000001]Message|[0000002]Reply}";
const std::string OUT_BITS = "combo{Lamp|Buzzer}";
const std::string IN_BITS = "combo{Start switch}";
const std::string PORTS = "combo{Port A}";
const std::string AXES = "combo{X axis|Y axis}";
const std::string AD = "combo{Pressure}";
const std::string NONE = "combo{}";
const std::string SCI = "combo{Serial 1}";
const std::string TIMERS = "combo{Cycle}";
const std::string PANELS = "combo{Panel 1|Panel 2}";
// Choice lists.
const std::string ON_OFF = "combo{On|Off}";
const std::string WORKING = "combo{IDS_WORKING|IDS_UNDER_SUSPENSION}";
const std::string SIGNS =
    "combo{IDS_SIGN_EQUALS|IDS_SIGN_NOT_EQUALTO|IDS_SIGN_GREATERTHAN|IDS_SIGN_GREATERTHAN_EQUALTO|"
    "IDS_SIGN_LESSTHAN|IDS_SIGN_LESSTHAN_EQUALTO}";
const std::string SIGNS2 = "combo{IDS_SIGN_EQUALS|IDS_SIGN_NOT_EQUALTO}";
const std::string BASES = "combo{IDS_CARDINAL_NUM_10|IDS_CARDINAL_NUM_16}";
const std::string COUNTER2 = "combo{IDS_COMMAND|IDS_FEEDBACK}";

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Lines STORED_UM = {"IDS_MODE " + K2, "IDS_STORED_UM " + UM};
Lines Channel(const std::string& names) {
  return {"IDS_CH_NAME " + names};
}
Lines Judged(const std::string& names, const std::string& value_label) {
  return Channel(names) + Lines{"IDS_JUDGE " + SIGNS, "IDS_JUDGE_VALUE_MODE " + K3, value_label + " number"};
}

const Lines kAxisOutput = {"IDS_AXIS_SELECTION " + AXES, "IDS_OUTPUTSTATE_MODE " + KB,
                           "IDS_OUTPUTSTATE " + ON_OFF};
const Lines kAxisInput = {"IDS_AXIS_SELECTION " + AXES, "IDS_INPUTSTATE_MODE " + KB,
                          "IDS_INPUTSTATE " + ON_OFF};
const Lines kAxisState = {"IDS_AXIS_SELECTION " + AXES, "IDS_BEHAVIOR_STATE_MODE " + KB,
                          "IDS_BEHAVIOR_STATE " + WORKING};
const Lines kType0 = STORED_UM + Lines{"IDS_VALUE1_MODE " + K3, "IDS_VALUE1 number", "IDS_VALUE2_MODE " + K3,
                                       "IDS_VALUE2 number"};
const Lines kType1 = STORED_UM + Lines{"IDS_VALUE_MODE " + K3, "IDS_VALUE number"};
const Lines kType2 =
    STORED_UM + Lines{"IDS_BEGINNING_UM " + UM, "IDS_DATA_SIZE_MODE " + K3, "IDS_DATA_SIZE number"};
const Lines kShift =
    STORED_UM + Lines{"IDS_SHIFT_TARGET_MODE " + K3, "IDS_SHIFT_TARGET number", "IDS_SHIFT_NUM_MODE " + K3,
                      "IDS_SHIFT_NUM combo{1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|"
                      "21|22|23|24|25|26|27|28|29|30|31}"};
const Lines kStringType0 = {"IDS_MODE " + KM, "IDS_STORED_MM " + USM, "IDS_STR1_MODE " + KS,
                            "IDS_STR1 text",  "IDS_STR2_MODE " + KS,  "IDS_STR2 text"};
const Lines kStringJudge = {"IDS_VALUE1_MODE " + KS, "IDS_VALUE1 text", "IDS_JUDGE " + SIGNS2,
                            "IDS_VALUE2_MODE " + KS, "IDS_VALUE2 text"};
// The rows of one axis of the drives; the axis list holds both axes, and no axis unit is known yet.
Lines Drive(const std::string& mode, const std::string& kinds, const std::string& value) {
  return {"IDS_ONOFF check",
          mode + " " + kinds,
          value,
          "IDS_INITSPEED_MODE " + K3,
          "IDS_INITSPEED[/sec] number",
          "IDS_SPEED_MODE " + K3,
          "IDS_SPEED[/sec] number",
          "IDS_ACCEL_MODE combo{IDS_LINE|IDS_STIME}",
          "IDS_ACCEL_SET_MODE combo{IDS_TIME|IDS_RATE}",
          "IDS_ACCEL_TIME_RATE_MODE " + K3,
          "IDS_ACCEL_TIME_RATE[msec] number"};
}
const Lines kDirection =
    Drive("IDS_BEHAVIOR_DIRECTION_MODE", KB, "IDS_BEHAVIOR_DIRECTION combo{IDS_SIGN_PLUS|IDS_SIGN_MINUS}");

std::string Rowed(const char* cls) {
  return std::string("gui::pld::ParamRows<tavix::apl::") + cls + ">";
}

struct Expected {
  std::string editor;
  Lines rows;
};

// By part type.
const std::map<int, Expected>& Table() {
  static const std::map<int, Expected> table = {
      {0,
       {Rowed("io::BitOutputInfo"),
        {"IDS_BIT_NAME " + OUT_BITS, "IDS_OUTPUTSTATE_MODE " + KB, "IDS_OUTPUTSTATE " + ON_OFF}}},
      {1,
       {Rowed("io::PortOutputInfo"),
        {"IDS_PORT_NAME " + PORTS, "IDS_OUTPUTVALUE_MODE " + K3, "IDS_OUTPUTVALUE number"}}},
      {2,
       {Rowed("io::BrinkOutputInfo"),
        {"IDS_BIT_NAME " + OUT_BITS, "IDS_BEHAVIOR_MODE " + KB,
         "IDS_BEHAVIOR combo{IDS_PARAM3_START|IDS_PARAM3_STOP}", "IDS_ONTIME_MODE " + K3,
         "IDS_ONTIME[msec] number", "IDS_OFFTIME_MODE " + K3, "IDS_OFFTIME[msec] number"}}},
      {3, {Rowed("io::InputportGetInfo"), Lines{"IDS_PORT_NAME " + PORTS} + STORED_UM}},
      {4, {Rowed("io::OutputportGetInfo"), Lines{"IDS_PORT_NAME " + PORTS} + STORED_UM}},
      {5,
       {Rowed("io::InputBitInfo"),
        {"IDS_BIT_NAME " + IN_BITS, "IDS_INPUTSTATE_MODE " + KB, "IDS_INPUTSTATE " + ON_OFF}}},
      {6,
       {Rowed("io::OutputBitInfo"),
        {"IDS_BIT_NAME " + OUT_BITS, "IDS_OUTPUTSTATE_MODE " + KB, "IDS_OUTPUTSTATE " + ON_OFF}}},
      {7,
       {Rowed("io::BrinkStatusInfo"),
        {"IDS_BIT_NAME " + OUT_BITS, "IDS_BRINK_STATUS_MODE " + KB, "IDS_BRINK_STATUS " + ON_OFF}}},
      {20, {"gui::pld::axis::ParamJogDrive", kDirection}},
      {21,
       {"gui::pld::axis::ParamInchDrive", Drive("IDS_DISPLACEMENT_MODE", K3, "IDS_DISPLACEMENT[] number")}},
      {22, {"gui::pld::axis::ParamABSDrive", Drive("IDS_POSITION_MODE", K3, "IDS_POSITION[] number")}},
      {23, {"gui::pld::axis::ParamORGDrive", kDirection}},
      {25,
       {"gui::pld::axis::ParamAbort",
        {"IDS_ONOFF check", "IDS_STOP_PROCEDURES combo{IDS_DOWN_STOP|IDS_FAST_STOP}"}}},
      {26,
       {Rowed("axis::SpeedOverrideInfo"),
        {"IDS_AXIS_SELECTION " + AXES, "IDS_SPEED_MODE " + K3, "IDS_SPEED[/sec] number"}}},
      {27,
       {Rowed("axis::PositionOverrideInfo"),
        {"IDS_AXIS_SELECTION " + AXES, "INC/ABS combo{INC|ABS}", "IDS_POSITION_MODE " + K3,
         "IDS_POSITION[] number"}}},
      {28,
       {Rowed("axis::CurrentValueWriteInfo"),
        {"IDS_AXIS_SELECTION " + AXES, "IDS_COUNTER_SELECTION combo{IDS_COMMAND|IDS_FEEDBACK|IDS_TWO_SIDES}",
         "IDS_POSITION_MODE " + K3, "IDS_POSITION[] number"}}},
      {29, {Rowed("axis::SingleAxisOutputInfo"), kAxisOutput}},
      {30, {Rowed("axis::SingleAxisOutputInfo"), kAxisOutput}},
      {31, {Rowed("axis::SingleAxisOutputInfo"), kAxisOutput}},
      {32, {Rowed("axis::SingleAxisOutputInfo"), kAxisOutput}},
      {33,
       {Rowed("axis::AxisPositionGetInfo"),
        Lines{"IDS_AXIS_SELECTION " + AXES, "IDS_COUNTER_SELECTION " + COUNTER2} + STORED_UM}},
      {34, {Rowed("axis::AxisBehaviorStateInfo"), kAxisState}},
      {35,
       {Rowed("axis::AxisPositionInfo"),
        {"IDS_AXIS_SELECTION " + AXES, "IDS_JUDGE " + SIGNS, "IDS_COUNTER_SELECTION " + COUNTER2,
         "IDS_POSITION_MODE " + K3, "IDS_POSITION[] number"}}},
      {36, {Rowed("axis::SingleAxisInputInfo"), kAxisInput}},
      {37, {Rowed("axis::SingleAxisInputInfo"), kAxisInput}},
      {38, {Rowed("axis::SingleAxisInputInfo"), kAxisInput}},
      {39, {Rowed("axis::SingleAxisInputInfo"), kAxisInput}},
      {40, {Rowed("axis::SingleAxisInputInfo"), kAxisInput}},
      {41, {Rowed("axis::SingleAxisOutputInfo"), kAxisOutput}},
      {42, {Rowed("axis::SingleAxisOutputInfo"), kAxisOutput}},
      {43, {Rowed("axis::SingleAxisOutputInfo"), kAxisOutput}},
      {44, {Rowed("axis::SingleAxisOutputInfo"), kAxisOutput}},
      {45, {Rowed("axis::ORGIngInfo"), kAxisState}},
      {60,
       {Rowed("ad::PresetInfo"),
        Channel(AD) + Lines{"IDS_AD_PRESET_MODE " + K3, "IDS_AD_PRESET_VAL number"}}},
      {61, {Rowed("ad::ADValueGetInfo"), Channel(AD) + STORED_UM}},
      {62, {Rowed("ad::ADValueInfo"), Judged(AD, "IDS_JUDGE_VALUE")}},
      {70,
       {Rowed("da::SpecifiedOutputInfo"),
        Channel(NONE) + Lines{"IDS_OUTPUTVALUE_MODE " + K3, "IDS_OUTPUTVALUE number"}}},
      {71,
       {Rowed("da::SlopeOutputInfo"),
        Channel(NONE) + Lines{"IDS_TARGET_VALUE_MODE " + K3, "IDS_TARGET_VALUE number",
                              "IDS_ARRIVAL_TIME_MODE " + K3, "IDS_ARRIVAL_TIME[msec] number"}}},
      {72, {Rowed("da::SlopeStopInfo"), Channel(NONE)}},
      {73, {Rowed("da::DAValueGetInfo"), Channel(NONE) + STORED_UM}},
      {74, {Rowed("da::DAValueInfo"), Judged(NONE, "IDS_JUDGE_VALUE")}},
      {80,
       {Rowed("counter::ValueWriteInfo"),
        Channel(NONE) + Lines{"IDS_CNT_SET_VAL_MODE " + K3, "IDS_CNT_SET_VAL number"}}},
      {81, {Rowed("counter::CounterValueGetInfo"), Channel(NONE) + STORED_UM}},
      {82, {Rowed("counter::CounterValueInfo"), Judged(NONE, "IDS_JUDGE_VALUE")}},
      {90, {Rowed("operation::Type0Info"), kType0}},
      {91, {Rowed("operation::Type0Info"), kType0}},
      {92, {Rowed("operation::Type0Info"), kType0}},
      {93, {Rowed("operation::Type0Info"), kType0}},
      {94, {Rowed("operation::Type0Info"), kType0}},
      {95, {Rowed("operation::Type1Info"), kType1}},
      {96, {Rowed("operation::Type1Info"), kType1}},
      {97, {Rowed("operation::Type1Info"), kType1}},
      {98, {Rowed("operation::Type1Info"), kType1}},
      {99, {Rowed("operation::Type1Info"), kType1}},
      {100, {Rowed("operation::Type1Info"), kType1}},
      {101, {Rowed("operation::Type1Info"), kType1}},
      {102, {Rowed("operation::Type1Info"), kType1}},
      {103, {Rowed("operation::Type0Info"), kType0}},
      {104, {Rowed("operation::Type0Info"), kType0}},
      {105, {Rowed("operation::Type1Info"), kType1}},
      {106, {Rowed("operation::Type0Info"), kType0}},
      {107, {Rowed("operation::RshiftInfo"), kShift}},
      {108, {Rowed("operation::LshiftInfo"), kShift}},
      {109, {Rowed("operation::Type1Info"), kType1}},
      {110, {Rowed("operation::Type2Info"), kType2}},
      {111, {Rowed("operation::Type2Info"), kType2}},
      {112, {Rowed("operation::Type2Info"), kType2}},
      {113,
       {Rowed("operation::UMInfo"),
        {"IDS_UM_MODE " + K2, "UM " + UM, "IDS_JUDGE " + SIGNS, "IDS_JUDGE_VALUE_MODE " + K3,
         "IDS_JUDGE_VALUE number"}}},
      // Edited in the calculation-expression form.
      {114, {Rowed("operation::CalcExpInfo"), {}}},
      {130,
       {Rowed("other::TimerOperationInfo"),
        {"IDS_TIMER_SELECTION " + TIMERS, "IDS_BEHAVIOR_SELECTION combo{Start|IDS_STOP|IDS_TEMP_STOP}"}}},
      {131,
       {Rowed("other::UMCopyInfo"),
        {"IDS_STORED_MODE " + K2, "IDS_STORED " + UM, "IDS_STR_COPYSTR_TOP_MODE " + K2,
         "IDS_STR_COPYSTR_TOP " + UM, "IDS_NUM_MODE " + K3, "IDS_DATA_COUNT number"}}},
      {133,
       {Rowed("other::TPDataWriteInfo"),
        {"IDS_TOUCHPANEL_SELECTION " + PANELS, "IDS_MEMORY_SELECTION " + NONE, "IDS_VALUE_MODE " + K3,
         "IDS_VALUE number"}}},
      {134,
       {Rowed("other::TPDataGetInfo"),
        {"IDS_TOUCHPANEL_SELECTION " + PANELS, "IDS_MODE " + K2, "IDS_STORED_UM " + UM,
         "IDS_MEMORY_SELECTION " + NONE}}},
      // The programs that are not subroutines: the chart's own.
      {135,
       {"gui::pld::ParamFlowOperation",
        {"IDS_FLOW_OPE_TARGET check", "IDS_OPERATION_SELECTION combo{Start|IDS_STOP}"}}},
      // The other subroutines: none.
      {136, {Rowed("other::SubroutineInfo"), {"IDS_SUBROUTINE_SELECTION " + NONE}}},
      {137, {Rowed("other::EmergencyStopStateGetInfo"), STORED_UM}},
      {138, {Rowed("other::ClearEmergencyInfo"), {}}},
      {139,
       {Rowed("other::TimerInfo"),
        {"IDS_TIMER_SELECTION " + TIMERS, "IDS_JUDGE " + SIGNS, "IDS_JUDGE_VALUE_MODE " + K3,
         "IDS_JUDGE_VALUE[msec] number"}}},
      {140,
       {Rowed("other::FlowStateInfo"),
        {"IDS_FLOW_SELECTION combo{main}", "IDS_BEHAVIOR_STATE_MODE " + KB,
         "IDS_BEHAVIOR_STATE " + WORKING}}},
      {141,
       {Rowed("other::TPDataStateInfo"),
        {"IDS_TOUCHPANEL_SELECTION " + PANELS, "IDS_MEMORY_SELECTION " + NONE, "IDS_JUDGE " + SIGNS,
         "IDS_JUDGE_VALUE_MODE " + K3, "IDS_JUDGE_VALUE number"}}},
      {142, {Rowed("other::EmergencyStopStateInfo"), {"IDS_STATE_MODE " + KB, "IDS_STATE " + ON_OFF}}},
      {143, {Rowed("other::ClearEmergencyEnableInfo"), {}}},
      {144, {Rowed("other::StartInfo"), {}}},
      {145, {Rowed("other::EndInfo"), {}}},
      {146, {Rowed("other::TimerDwellInfo"), {"IDS_DWELL_TIME_MODE " + K3, "IDS_DWELL_TIME[msec] number"}}},
      {147, {Rowed("other::GetTimerValueInfo"), STORED_UM + Lines{"IDS_TIMER_SELECTION " + TIMERS}}},
      {148,
       {Rowed("other::TPDataCWriteInfo"),
        {"IDS_TOUCHPANEL_SELECTION " + PANELS, "IDS_MEMORY_SELECTION_TOP " + NONE,
         "IDS_WRITE_VALUE_MODE " + K2, "IDS_WRITE_VALUE " + UM, "IDS_DATA_COUNT text"}}},
      {149,
       {Rowed("other::TPDataCGetInfo"),
        {"IDS_TOUCHPANEL_SELECTION " + PANELS, "IDS_MODE " + K2, "IDS_STORED_UM_TOP " + UM,
         "IDS_MEMORY_SELECTION_TOP " + NONE, "IDS_DATA_COUNT text"}}},
      {150,
       {Rowed("sci::SendInfo"), Channel(SCI) + Lines{"IDS_SCI_DATA_MODE " + KS, "IDS_SCI_SEND_DATA text"}}},
      {151,
       {Rowed("sci::GetDataInfo"), Channel(SCI) + Lines{"IDS_SCI_DATA_MODE " + KM, "IDS_STORED_MM " + USM,
                                                        "IDS_SCI_DATA_MODE " + K3, "IDS_DATA_NUM number"}}},
      {152, {Rowed("sci::DataClearInfo"), Channel(SCI)}},
      {153, {Rowed("sci::GetDataLenInfo"), Channel(SCI) + STORED_UM}},
      {154, {Rowed("sci::GetErrorInfo"), Channel(SCI) + STORED_UM}},
      {155, {Rowed("sci::CheckDataLenInfo"), Judged(SCI, "IDS_JUDGE_VALUE")}},
      {156, {Rowed("sci::CheckErrorInfo"), Channel(SCI)}},
      {157, {Rowed("sci::SendCompInfo"), Channel(SCI)}},
      {158, {Rowed("string::Type0Info"), kStringType0}},
      {159,
       {Rowed("string::CutInfo"),
        {"IDS_MODE " + KM, "IDS_STORED_MM " + USM, "IDS_STR_MODE " + KM, "String " + USM,
         "IDS_STR_STARTPOS_MODE " + K3, "IDS_STR_STARTPOS number", "IDS_STR_NUM_MODE " + K3,
         "IDS_STR_NUM number"}}},
      {160,
       {Rowed("string::AtoIInfo"),
        STORED_UM + Lines{"IDS_STR_CHANGESTR_MODE " + KM, "String " + USM, "IDS_CARDINAL_NUM " + BASES}}},
      {161,
       {Rowed("string::ItoAInfo"),
        {"IDS_MODE " + KM, "IDS_STORED_MM " + USM, "IDS_VALUE_MODE " + K2, "IDS_VALUE " + UM,
         "IDS_CARDINAL_NUM " + BASES}}},
      {162, {Rowed("string::GetStringLengthInfo"), STORED_UM + Lines{"IDS_STR_MODE " + KM, "String " + USM}}},
      {163,
       {Rowed("string::FindStringInfo"),
        STORED_UM + Lines{"IDS_STR_FIND_SPECIFY_MODE " + KM, "IDS_STR_FIND_SPECIFY " + USM,
                          "IDS_STR_FINDSTR_MODE " + KS, "IDS_STR_FINDSTR text",
                          "IDS_STR_FINDDIR combo{IDS_DIR_FRONT|IDS_DIR_REAR}",
                          "IDS_STR_FINDSTARTPOS_MODE " + K3, "IDS_STR_FINDSTARTPOS number"}}},
      {164,
       {Rowed("string::CopyInfo"),
        {"IDS_STORED_MODE " + KM, "IDS_STORED " + USM, "IDS_STR_COPYSTR_TOP_MODE " + KM,
         "IDS_STR_COPYSTR_TOP " + USM, "IDS_NUM_MODE " + K3, "IDS_NUM number"}}},
      {165,
       {Rowed("string::SetInfo"),
        {"IDS_STORED_MODE " + KM, "IDS_STORED " + USM, "IDS_STR_COPYSTR_MODE " + KS, "IDS_STR_COPYSTR text",
         "IDS_NUM_MODE " + K3, "IDS_NUM number"}}},
      {166, {Rowed("string::TypeJudgeInfo"), kStringJudge}},
      {200, {Rowed("sci::ErrorClearInfo"), Channel(SCI)}},
      {300,
       {Rowed("other::ReadCPUMemoryInfo"),
        {"IDS_MODE " + K2, "IDS_STORED_UM_TOP " + UM, "IDS_READ_MODE " + K3, "IDS_READ_ADR_TOP number",
         "IDS_NUM_MODE " + K3, "IDS_DATA_COUNT number"}}},
      {301,
       {Rowed("other::WriteCPUMemoryInfo"),
        {"IDS_MODE " + K3, "IDS_STORED_ADR_TOP number", "IDS_WRITE_VALUE_MODE " + K2, "IDS_WRITE_VALUE " + UM,
         "IDS_NUM_MODE " + K3, "IDS_DATA_COUNT number"}}},
  };
  return table;
}

std::string Demangled(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  const std::string text = status == 0 && name ? name : type.name();
  std::free(name);
  return text;
}

class ParamCoverageTest : public tavix::test::ParamFixture {
 protected:
  // A record of the type as a stored file holds it: the generator's, else the class's default with the
  // type and the category of its class.
  static boost::shared_ptr<tavix::apl::PartInfo> Record(const tavix::test::TypedPartType& row) {
    boost::shared_ptr<tavix::apl::PartInfo> info;
    if (row.generated) {
      info = gui::GeneratePartInfo(static_cast<PartType::Value>(row.type));
    } else {
      if (row.type == 110)
        info = boost::make_shared<tavix::apl::operation::MINInfo>();
      else if (row.type == 111)
        info = boost::make_shared<tavix::apl::operation::MAXInfo>();
      else if (row.type == 112)
        info = boost::make_shared<tavix::apl::operation::AVGInfo>();
      if (info) {
        info->m_ptype = static_cast<PartType::Value>(row.type);
        info->m_ctype = tavix::apl::CategoryType::CT_OPERATION;
      }
    }
    return info;
  }

  // Each row of a grid as "label kind", with "{items}" after a combo.
  static Lines Describe(const hst::DataGridView& grid) {
    Lines rows;
    for (int r = 0; r < grid.RowCount(); ++r) {
      const boost::shared_ptr<hst::DataGridViewCell> cell = grid.Cell(r, 1);
      std::string kind = "text";
      if (const auto combo = boost::dynamic_pointer_cast<hst::DataGridViewComboBoxCell>(cell)) {
        kind = "combo{";
        for (std::size_t i = 0; i < combo->Items().size(); ++i)
          kind += (i ? "|" : "") + combo->Items()[i];
        kind += "}";
      } else if (boost::dynamic_pointer_cast<hst::DataGridViewNVCell>(cell)) {
        kind = "number";
      } else if (boost::dynamic_pointer_cast<hst::DataGridViewCheckBoxCell>(cell)) {
        kind = "check";
      }
      rows.push_back(grid.Cell(r, 0)->FormattedValue() + " " + kind);
    }
    return rows;
  }

  // The editor's rows: on the axis form for the editors of that form, else on the standard form.
  Lines Shown(gui::pld::ParamBase& editor, bool axis_form) {
    if (axis_form) {
      editor.UpdateControl_Axis();
      return Describe(*m_main->parameter_form_Axis->dataGridView1);
    }
    editor.UpdateControl();
    return Describe(Grid());
  }

  void Forget() {
    // The labels of an axis drive follow the axis chosen when it is built: none here.
    m_main->parameter_form_Axis->dataGridView2->ClearRows();
    m_main->parameter_form_Axis->dataGridView1->ClearRows();
    Grid().ClearRows();
    Detail().comboBox1->ClearItems();
  }
};

TEST_F(ParamCoverageTest, EveryPartTypeGetsTheEditorAndRowsOfItsClass) {
  int types = 0;
  std::map<std::string, int> editors;
  for (const tavix::test::TypedPartType& row : tavix::test::kTypedPartTypes) {
    if (!row.class_name)
      continue;
    ++types;
    SCOPED_TRACE(row.enumerator);
    const auto expected = Table().find(row.type);
    ASSERT_NE(Table().end(), expected);
    const boost::shared_ptr<tavix::apl::PartInfo> info = Record(row);
    ASSERT_TRUE(info);
    Forget();
    const boost::shared_ptr<tavix::apl::Part> part = AddPart(info);
    const gui::ParamEditor editor = gui::GeneratePartParam(
        m_main->parameter_form, m_main->parameter_form_Axis, m_main->parameter_form_calcexp, part.get());
    ASSERT_TRUE(editor);
    const std::string name = Demangled(typeid(*editor));
    EXPECT_EQ(expected->second.editor, name);
    ++editors[name];
    const bool axis_form = name.find("ParamRows") == std::string::npos;
    EXPECT_EQ(expected->second.rows, Shown(*editor, axis_form));
    editor->Dispose();
  }
  EXPECT_EQ(108, types);
  // 73 row editors, the five drives and the flow operation.
  EXPECT_EQ(79u, editors.size());
  int row_editors = 0;
  for (const auto& entry : editors)
    row_editors += entry.first.find("ParamRows") != std::string::npos;
  EXPECT_EQ(73, row_editors);
}

TEST_F(ParamCoverageTest, TheDrivesListEveryAxisAndTheFlowOperationEveryProgram) {
  const struct {
    int type;
    std::vector<std::string> listed;
  } cases[] = {{20, {"X axis", "Y axis"}}, {25, {"X axis", "Y axis"}}, {135, {"main"}}};
  for (const auto& c : cases) {
    Forget();
    const boost::shared_ptr<tavix::apl::Part> part = AddPart(Record(*tavix::test::FindTypedPartType(c.type)));
    const gui::ParamEditor editor = gui::GeneratePartParam(
        m_main->parameter_form, m_main->parameter_form_Axis, m_main->parameter_form_calcexp, part.get());
    ASSERT_TRUE(editor) << c.type;
    editor->UpdateControl_Axis();
    const hst::DataGridView& list = *m_main->parameter_form_Axis->dataGridView2;
    std::vector<std::string> listed;
    for (int r = 0; r < list.RowCount(); ++r)
      listed.push_back(list.Cell(r, 0)->FormattedValue());
    EXPECT_EQ(c.listed, listed) << c.type;
    editor->Dispose();
  }
}

}  // namespace
