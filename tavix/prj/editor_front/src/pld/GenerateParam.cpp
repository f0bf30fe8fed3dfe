#include "gui/pld/GenerateParam.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>

#include "gui/FrontEndHelpers.h"
#include "gui/ParameterDisplay.h"
#include "gui/pld/GridComponents.h"
#include "gui/pld/ParamFlowOperation.h"
#include "gui/pld/ParamMultiAxis.h"
#include "gui/pld/ParamRows.h"
#include "gui/pld/TaskNames.h"
#include "tavix/apl/InputString.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/ad/AdInfos.h"
#include "tavix/apl/axis/AxisInfos.h"
#include "tavix/apl/counter/CounterInfos.h"
#include "tavix/apl/da/DaInfos.h"
#include "tavix/apl/io/IoInfos.h"
#include "tavix/apl/operation/OperationInfos.h"
#include "tavix/apl/other/OtherInfos.h"
#include "tavix/apl/sci/SciInfos.h"
#include "tavix/apl/string/StringInfos.h"
#include "tavix/os/Text.h"

namespace gui {

namespace {

using namespace tavix::apl;
using pld::GridComponent;
using pld::ParamRows;
typedef std::vector<boost::shared_ptr<GridComponent> > Rows;
typedef boost::shared_ptr<GridComponent> Row;

std::string L(const char* key) {
  return LoadString2(key);
}

std::string Msec(const char* key) {
  return L(key) + "[msec]";
}

template <class T>
bool Is(Part* part) {
  return part && dynamic_cast<T*>(part->GetPartInfo().get()) != nullptr;
}

// The editor of the part's record as a T, with the rows that fill gives for its copy.
template <class T, class Form, class Fill>
ParamEditor Editor(const boost::shared_ptr<Form>& form, Part* part, Fill fill) {
  const boost::shared_ptr<ParamRows<T> > editor = ParamRows<T>::New(form, part);
  editor->SetGrid(fill(editor->GetClone()));
  return editor;
}

template <class T>
ParamEditor NoRows(const boost::shared_ptr<hst::ParameterForm>& form, Part* part) {
  return Editor<T>(form, part, [](T&) { return Rows(); });
}

// Component makers, labels given as keys.
Row Name(const char* key, InputType::Value type, IniValue& value) {
  return boost::make_shared<pld::InputComboRow>(L(key), type, value);
}
Row Um(const char* key, IniValue& value) {
  return Name(key, InputType::USER_MEMORY, value);
}
Row UmKind(const char* key, int& kind) {
  return boost::make_shared<pld::InputComboRow2>(L(key), InputType::USER_MEMORY, kind);
}
Row MmKind(const char* key, int& kind) {
  return boost::make_shared<pld::InputComboRowMM>(L(key), InputType::STRING_MEMORY, kind);
}
Row MmName(const char* key, IniValue& value) {
  return boost::make_shared<pld::InputComboRowMM2>(L(key), InputType::STRING_MEMORY, value);
}
Row Numeric(const char* kind_key, const std::string& label, IUMValue& value, int& kind) {
  return boost::make_shared<pld::NumericOrUM2>(L(kind_key), label, value, kind);
}
Row Text(const char* kind_key, const char* key, IMMValue& value, int& kind) {
  return boost::make_shared<pld::NumericOrMM>(L(kind_key), L(key), value, kind);
}
Row Binary(const char* kind_key, const char* key, const char* on, const char* off, IUMValue& value,
           int& kind) {
  return boost::make_shared<pld::BinaryOrUM2>(L(kind_key), L(key), L(on), L(off), kind, value);
}
Row OnOff(const char* kind_key, const char* key, IUMValue& value, int& kind) {
  return Binary(kind_key, key, "IDS_ON", "IDS_OFF", value, kind);
}
Row Working(IUMValue& value, int& kind) {
  return Binary("IDS_BEHAVIOR_STATE_MODE", "IDS_BEHAVIOR_STATE", "IDS_WORKING", "IDS_UNDER_SUSPENSION", value,
                kind);
}
Row Choice(const char* key, const std::vector<std::string>& items, int& value) {
  return boost::make_shared<pld::ComboRow0>(L(key), items, value);
}
Row Judge(int& value) {
  return Choice("IDS_JUDGE", CompareSigns(), value);
}

// "IDS_MODE" kind and "IDS_STORED_UM" memory: where a value is stored.
Rows StoredUm(int& kind, IniValue& um) {
  return {UmKind("IDS_MODE", kind), Um("IDS_STORED_UM", um)};
}
Rows StoredMm(const char* kind_key, const char* key, int& kind, IniValue& mm) {
  return {MmKind(kind_key, kind), MmName(key, mm)};
}

Rows operator+(Rows a, const Rows& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The unit of the axis-unit list at the position of the axis in the axis-name list; "" when none.
std::string AxisUnit(const IniValue& axis) {
  std::vector<IniValue> names;
  std::vector<IniValue> units;
  if (!GetInputString(InputType::AXIS_NAME, names) || !GetInputString(InputType::AXIS_UNIT, units))
    return std::string();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i].GetValue() == axis.GetValue())
      return i < units.size() ? tavix::os::SystemToUtf8(units[i].GetValue()) : std::string();
  return std::string();
}

std::string PerSecond(const char* key, const IniValue& axis) {
  return L(key) + "[" + AxisUnit(axis) + "/sec]";
}
std::string InUnit(const char* key, const IniValue& axis) {
  return L(key) + "[" + AxisUnit(axis) + "]";
}
Row Axis(IniValue& axis) {
  return Name("IDS_AXIS_SELECTION", InputType::AXIS_NAME, axis);
}
Row CounterChoice(bool& feedback) {
  return boost::make_shared<pld::ComboRow2>(L("IDS_COUNTER_SELECTION"), L("IDS_COMMAND"), L("IDS_FEEDBACK"),
                                            feedback);
}

// A value label followed by the channel's unit ("" without one).
std::string WithUnit(const char* key, InputType::Value unit_type, const IniValue& ch) {
  return L(key) + GetDispUnitString(unit_type, ch.m_key);
}

}  // namespace

ParamEditor GenerateIO(const boost::shared_ptr<hst::ParameterForm>& form, Part* part) {
  if (Is<io::BitOutputInfo>(part))
    return Editor<io::BitOutputInfo>(form, part, [](io::BitOutputInfo& c) {
      return Rows{Name("IDS_BIT_NAME", InputType::OUTPUT_BIT, c.m_bit),
                  OnOff("IDS_OUTPUTSTATE_MODE", "IDS_OUTPUTSTATE", c.m_output, c.m_valueSel)};
    });
  if (Is<io::PortOutputInfo>(part))
    return Editor<io::PortOutputInfo>(form, part, [](io::PortOutputInfo& c) {
      return Rows{Name("IDS_PORT_NAME", InputType::IO_PORT, c.m_port),
                  Numeric("IDS_OUTPUTVALUE_MODE", L("IDS_OUTPUTVALUE"), c.m_data, c.m_valueSel)};
    });
  if (Is<io::BrinkOutputInfo>(part))
    return Editor<io::BrinkOutputInfo>(form, part, [](io::BrinkOutputInfo& c) {
      return Rows{Name("IDS_BIT_NAME", InputType::OUTPUT_BIT, c.m_bit),
                  Binary("IDS_BEHAVIOR_MODE", "IDS_BEHAVIOR", "IDS_PARAM3_START", "IDS_PARAM3_STOP",
                         c.m_state, c.m_stateSel),
                  Numeric("IDS_ONTIME_MODE", Msec("IDS_ONTIME"), c.m_on_time, c.m_on_timeSel),
                  Numeric("IDS_OFFTIME_MODE", Msec("IDS_OFFTIME"), c.m_off_time, c.m_off_timeSel)};
    });
  if (Is<io::InputportGetInfo>(part))
    return Editor<io::InputportGetInfo>(form, part, [](io::InputportGetInfo& c) {
      return Rows{Name("IDS_PORT_NAME", InputType::IO_PORT, c.m_port)} + StoredUm(c.m_sel, c.m_um);
    });
  if (Is<io::OutputportGetInfo>(part))
    return Editor<io::OutputportGetInfo>(form, part, [](io::OutputportGetInfo& c) {
      return Rows{Name("IDS_PORT_NAME", InputType::IO_PORT, c.m_port)} + StoredUm(c.m_sel, c.m_um);
    });
  if (Is<io::InputBitInfo>(part))
    return Editor<io::InputBitInfo>(form, part, [](io::InputBitInfo& c) {
      return Rows{Name("IDS_BIT_NAME", InputType::INPUT_BIT, c.m_bit),
                  OnOff("IDS_INPUTSTATE_MODE", "IDS_INPUTSTATE", c.m_input, c.m_valueSel)};
    });
  if (Is<io::OutputBitInfo>(part))
    return Editor<io::OutputBitInfo>(form, part, [](io::OutputBitInfo& c) {
      return Rows{Name("IDS_BIT_NAME", InputType::OUTPUT_BIT, c.m_bit),
                  OnOff("IDS_OUTPUTSTATE_MODE", "IDS_OUTPUTSTATE", c.m_output, c.m_valueSel)};
    });
  if (Is<io::BrinkStatusInfo>(part))
    return Editor<io::BrinkStatusInfo>(form, part, [](io::BrinkStatusInfo& c) {
      return Rows{Name("IDS_BIT_NAME", InputType::OUTPUT_BIT, c.m_bit),
                  OnOff("IDS_BRINK_STATUS_MODE", "IDS_BRINK_STATUS", c.m_status, c.m_valueSel)};
    });
  return ParamEditor();
}

namespace {

// The unit of the axis chosen in the axis form's list, else of the axis chosen in the detail control;
// the name of that axis.
std::pair<std::string, std::string> ChosenAxis(const boost::shared_ptr<hst::ParameterForm>& form,
                                               const boost::shared_ptr<hst::ParameterForm_Axis>& axis_form) {
  auto at = [](const std::vector<std::string>& items, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size()
               ? items[static_cast<std::size_t>(index)]
               : std::string();
  };
  const hst::DataGridView& list = *axis_form->dataGridView2;
  const int row = list.CurrentRowIndex();
  const std::vector<std::string>& units = axis_form->comboBox2->Items();
  if (row >= 0 && static_cast<std::size_t>(row) < units.size())
    return {units[static_cast<std::size_t>(row)], list.Cell(row, 0)->FormattedValue()};
  if (!form)
    return {std::string(), std::string()};
  const hst::ParameterPartDetailControl& detail = *form->part_control->detail_control;
  const int chosen = detail.comboBox1->SelectedIndex();
  return {at(detail.comboBox2->Items(), chosen), at(detail.comboBox1->Items(), chosen)};
}

// The labels of a drive's rows: direction (jog and origin return), travel or position.
template <class T>
std::vector<std::string> DriveLabels(const boost::shared_ptr<hst::ParameterForm>& form,
                                     const boost::shared_ptr<hst::ParameterForm_Axis>& axis_form, Part* part,
                                     const char* mode_key, const char* value_key, bool in_unit) {
  const std::pair<std::string, std::string> axis = ChosenAxis(form, axis_form);
  const std::string& unit = axis.first;
  T& info = dynamic_cast<T&>(*part->GetPartInfo());
  const auto* single = axis::MultiAxisInfo::Find(ConvertString(axis.second), info.m_singles);
  const std::string accel = single && single->m_accel_set_mode ? "[" + unit + "/sec^2]" : "[msec]";
  return {L("IDS_ONOFF"),
          L(mode_key),
          in_unit ? L(value_key) + "[" + unit + "]" : L(value_key),
          L("IDS_INITSPEED_MODE"),
          L("IDS_INITSPEED") + "[" + unit + "/sec]",
          L("IDS_SPEED_MODE"),
          L("IDS_SPEED") + "[" + unit + "/sec]",
          L("IDS_ACCEL_MODE"),
          L("IDS_ACCEL_SET_MODE"),
          L("IDS_ACCEL_TIME_RATE_MODE"),
          L("IDS_ACCEL_TIME_RATE") + accel};
}

}  // namespace

ParamEditor GenerateAxis(const boost::shared_ptr<hst::ParameterForm>& form,
                         const boost::shared_ptr<hst::ParameterForm_Axis>& axis_form, Part* part) {
  using namespace pld::axis;
  if (axis_form) {
    if (Is<axis::JogDriveInfo>(part))
      return ParamJogDrive::New(
          axis_form, part,
          DriveLabels<axis::JogDriveInfo>(form, axis_form, part, "IDS_BEHAVIOR_DIRECTION_MODE",
                                          "IDS_BEHAVIOR_DIRECTION", false));
    if (Is<axis::InchDriveInfo>(part))
      return ParamInchDrive::New(
          axis_form, part,
          DriveLabels<axis::InchDriveInfo>(form, axis_form, part, "IDS_DISPLACEMENT_MODE", "IDS_DISPLACEMENT",
                                           true));
    if (Is<axis::ABSDriveInfo>(part))
      return ParamABSDrive::New(
          axis_form, part,
          DriveLabels<axis::ABSDriveInfo>(form, axis_form, part, "IDS_POSITION_MODE", "IDS_POSITION", true));
    if (Is<axis::ORGDriveInfo>(part))
      return ParamORGDrive::New(
          axis_form, part,
          DriveLabels<axis::ORGDriveInfo>(form, axis_form, part, "IDS_BEHAVIOR_DIRECTION_MODE",
                                          "IDS_BEHAVIOR_DIRECTION", false));
    if (Is<axis::AbortInfo>(part))
      return ParamAbort::New(axis_form, part,
                             {L("IDS_ONOFF"), L("IDS_STOP_PROCEDURES"), L("IDS_SLOWDOWN_SET_MODE"),
                              L("IDS_SLOWDOWN_TIME_RATE_MODE"), L("IDS_SLOWDOWN_TIME_RATE")});
  }
  if (Is<axis::SpeedOverrideInfo>(part))
    return Editor<axis::SpeedOverrideInfo>(form, part, [](axis::SpeedOverrideInfo& c) {
      return Rows{Axis(c.m_axis),
                  Numeric("IDS_SPEED_MODE", PerSecond("IDS_SPEED", c.m_axis), c.m_speed, c.m_speedSel)};
    });
  if (Is<axis::PositionOverrideInfo>(part))
    return Editor<axis::PositionOverrideInfo>(form, part, [](axis::PositionOverrideInfo& c) {
      return Rows{
          Axis(c.m_axis), boost::make_shared<pld::ComboRow2>("INC/ABS", "INC", "ABS", c.m_abs_inc),
          Numeric("IDS_POSITION_MODE", InUnit("IDS_POSITION", c.m_axis), c.m_distance, c.m_distanceSel)};
    });
  if (Is<axis::CurrentValueWriteInfo>(part))
    return Editor<axis::CurrentValueWriteInfo>(form, part, [](axis::CurrentValueWriteInfo& c) {
      return Rows{Axis(c.m_axis),
                  Choice("IDS_COUNTER_SELECTION", {L("IDS_COMMAND"), L("IDS_FEEDBACK"), L("IDS_TWO_SIDES")},
                         c.m_counter_sel),
                  Numeric("IDS_POSITION_MODE", InUnit("IDS_POSITION", c.m_axis), c.m_position, c.m_posSel)};
    });
  if (Is<axis::SingleAxisOutputInfo>(part))
    return Editor<axis::SingleAxisOutputInfo>(form, part, [](axis::SingleAxisOutputInfo& c) {
      return Rows{Axis(c.m_axis),
                  OnOff("IDS_OUTPUTSTATE_MODE", "IDS_OUTPUTSTATE", c.m_output, c.m_outputSel)};
    });
  if (Is<axis::AxisPositionGetInfo>(part))
    return Editor<axis::AxisPositionGetInfo>(form, part, [](axis::AxisPositionGetInfo& c) {
      return Rows{Axis(c.m_axis), CounterChoice(c.m_counter_sel)} + StoredUm(c.m_sel, c.m_um);
    });
  if (Is<axis::AxisBehaviorStateInfo>(part))
    return Editor<axis::AxisBehaviorStateInfo>(form, part, [](axis::AxisBehaviorStateInfo& c) {
      return Rows{Axis(c.m_axis), Working(c.m_state, c.m_stateSel)};
    });
  if (Is<axis::ORGIngInfo>(part))
    return Editor<axis::ORGIngInfo>(form, part, [](axis::ORGIngInfo& c) {
      return Rows{Axis(c.m_axis), Working(c.m_state, c.m_stateSel)};
    });
  if (Is<axis::AxisPositionInfo>(part))
    return Editor<axis::AxisPositionInfo>(form, part, [](axis::AxisPositionInfo& c) {
      return Rows{Axis(c.m_axis), Judge(c.m_judge), CounterChoice(c.m_counter_sel),
                  Numeric("IDS_POSITION_MODE", InUnit("IDS_POSITION", c.m_axis), c.m_position, c.m_posSel)};
    });
  if (Is<axis::SingleAxisInputInfo>(part))
    return Editor<axis::SingleAxisInputInfo>(form, part, [](axis::SingleAxisInputInfo& c) {
      return Rows{Axis(c.m_axis), OnOff("IDS_INPUTSTATE_MODE", "IDS_INPUTSTATE", c.m_input, c.m_inputSel)};
    });
  return ParamEditor();
}

ParamEditor GenerateAD(const boost::shared_ptr<hst::ParameterForm>& form, Part* part) {
  const InputType::Value ch = InputType::AD_CH_NAME;
  const InputType::Value unit = InputType::AD_CH_UNIT;
  if (Is<ad::PresetInfo>(part))
    return Editor<ad::PresetInfo>(form, part, [=](ad::PresetInfo& c) {
      return Rows{Name("IDS_CH_NAME", ch, c.m_ch),
                  Numeric("IDS_AD_PRESET_MODE", WithUnit("IDS_AD_PRESET_VAL", unit, c.m_ch), c.m_value,
                          c.m_valueSel)};
    });
  if (Is<ad::ADValueGetInfo>(part))
    return Editor<ad::ADValueGetInfo>(form, part, [=](ad::ADValueGetInfo& c) {
      return Rows{Name("IDS_CH_NAME", ch, c.m_ch)} + StoredUm(c.m_sel, c.m_um);
    });
  if (Is<ad::ADValueInfo>(part))
    return Editor<ad::ADValueInfo>(form, part, [=](ad::ADValueInfo& c) {
      return Rows{Name("IDS_CH_NAME", ch, c.m_ch), Judge(c.m_judge),
                  Numeric("IDS_JUDGE_VALUE_MODE", WithUnit("IDS_JUDGE_VALUE", unit, c.m_ch), c.m_value,
                          c.m_valueSel)};
    });
  return ParamEditor();
}

ParamEditor GenerateDA(const boost::shared_ptr<hst::ParameterForm>& form, Part* part) {
  const InputType::Value ch = InputType::DA_CH_NAME;
  const InputType::Value unit = InputType::DA_CH_UNIT;
  if (Is<da::SpecifiedOutputInfo>(part))
    return Editor<da::SpecifiedOutputInfo>(form, part, [=](da::SpecifiedOutputInfo& c) {
      return Rows{Name("IDS_CH_NAME", ch, c.m_ch),
                  Numeric("IDS_OUTPUTVALUE_MODE", WithUnit("IDS_OUTPUTVALUE", unit, c.m_ch), c.m_value,
                          c.m_valueSel)};
    });
  if (Is<da::SlopeOutputInfo>(part))
    return Editor<da::SlopeOutputInfo>(form, part, [=](da::SlopeOutputInfo& c) {
      return Rows{Name("IDS_CH_NAME", ch, c.m_ch),
                  Numeric("IDS_TARGET_VALUE_MODE", WithUnit("IDS_TARGET_VALUE", unit, c.m_ch), c.m_value,
                          c.m_valueSel),
                  Numeric("IDS_ARRIVAL_TIME_MODE", Msec("IDS_ARRIVAL_TIME"), c.m_time, c.m_timeSel)};
    });
  if (Is<da::SlopeStopInfo>(part))
    return Editor<da::SlopeStopInfo>(
        form, part, [=](da::SlopeStopInfo& c) { return Rows{Name("IDS_CH_NAME", ch, c.m_ch)}; });
  if (Is<da::DAValueGetInfo>(part))
    return Editor<da::DAValueGetInfo>(form, part, [=](da::DAValueGetInfo& c) {
      return Rows{Name("IDS_CH_NAME", ch, c.m_ch)} + StoredUm(c.m_sel, c.m_um);
    });
  if (Is<da::DAValueInfo>(part))
    return Editor<da::DAValueInfo>(form, part, [=](da::DAValueInfo& c) {
      return Rows{Name("IDS_CH_NAME", ch, c.m_ch), Judge(c.m_judge),
                  Numeric("IDS_JUDGE_VALUE_MODE", WithUnit("IDS_JUDGE_VALUE", unit, c.m_ch), c.m_value,
                          c.m_valueSel)};
    });
  return ParamEditor();
}

ParamEditor GenerateCounter(const boost::shared_ptr<hst::ParameterForm>& form, Part* part) {
  const InputType::Value ch = InputType::COUNTER_CH_NAME;
  const InputType::Value unit = InputType::COUNTER_CH_UNIT;
  if (Is<counter::ValueWriteInfo>(part))
    return Editor<counter::ValueWriteInfo>(form, part, [=](counter::ValueWriteInfo& c) {
      return Rows{Name("IDS_CH_NAME", ch, c.m_ch),
                  Numeric("IDS_CNT_SET_VAL_MODE", WithUnit("IDS_CNT_SET_VAL", unit, c.m_ch), c.m_value,
                          c.m_valueSel)};
    });
  if (Is<counter::CounterValueGetInfo>(part))
    return Editor<counter::CounterValueGetInfo>(form, part, [=](counter::CounterValueGetInfo& c) {
      return Rows{Name("IDS_CH_NAME", ch, c.m_ch)} + StoredUm(c.m_sel, c.m_um);
    });
  if (Is<counter::CounterValueInfo>(part))
    return Editor<counter::CounterValueInfo>(form, part, [=](counter::CounterValueInfo& c) {
      return Rows{Name("IDS_CH_NAME", ch, c.m_ch), Judge(c.m_judge),
                  Numeric("IDS_JUDGE_VALUE_MODE", WithUnit("IDS_JUDGE_VALUE", unit, c.m_ch), c.m_value,
                          c.m_valueSel)};
    });
  return ParamEditor();
}

ParamEditor GenerateSCI(const boost::shared_ptr<hst::ParameterForm>& form, Part* part) {
  const InputType::Value ch = InputType::SCI_CH;
  if (Is<sci::SendInfo>(part))
    return Editor<sci::SendInfo>(form, part, [=](sci::SendInfo& c) {
      return Rows{Name("IDS_CH_NAME", ch, c.m_ch),
                  Text("IDS_SCI_DATA_MODE", "IDS_SCI_SEND_DATA", c.m_value, c.m_valueSel)};
    });
  if (Is<sci::GetDataInfo>(part))
    return Editor<sci::GetDataInfo>(form, part, [=](sci::GetDataInfo& c) {
      return Rows{Name("IDS_CH_NAME", ch, c.m_ch)} +
             StoredMm("IDS_SCI_DATA_MODE", "IDS_STORED_MM", c.m_sel, c.m_mm) +
             Rows{Numeric("IDS_SCI_DATA_MODE", L("IDS_DATA_NUM"), c.m_um, c.m_umsel)};
    });
  if (Is<sci::DataClearInfo>(part))
    return Editor<sci::DataClearInfo>(
        form, part, [=](sci::DataClearInfo& c) { return Rows{Name("IDS_CH_NAME", ch, c.m_ch)}; });
  if (Is<sci::GetDataLenInfo>(part))
    return Editor<sci::GetDataLenInfo>(form, part, [=](sci::GetDataLenInfo& c) {
      return Rows{Name("IDS_CH_NAME", ch, c.m_ch)} + StoredUm(c.m_sel, c.m_um);
    });
  if (Is<sci::CheckDataLenInfo>(part))
    return Editor<sci::CheckDataLenInfo>(form, part, [=](sci::CheckDataLenInfo& c) {
      return Rows{Name("IDS_CH_NAME", ch, c.m_ch), Judge(c.m_judge),
                  Numeric("IDS_JUDGE_VALUE_MODE", L("IDS_JUDGE_VALUE"), c.m_value, c.m_valueSel)};
    });
  if (Is<sci::CheckErrorInfo>(part))
    return Editor<sci::CheckErrorInfo>(
        form, part, [=](sci::CheckErrorInfo& c) { return Rows{Name("IDS_CH_NAME", ch, c.m_ch)}; });
  if (Is<sci::GetErrorInfo>(part))
    return Editor<sci::GetErrorInfo>(form, part, [=](sci::GetErrorInfo& c) {
      return Rows{Name("IDS_CH_NAME", ch, c.m_ch)} + StoredUm(c.m_sel, c.m_um);
    });
  if (Is<sci::SendCompInfo>(part))
    return Editor<sci::SendCompInfo>(
        form, part, [=](sci::SendCompInfo& c) { return Rows{Name("IDS_CH_NAME", ch, c.m_ch)}; });
  if (Is<sci::ErrorClearInfo>(part))
    return Editor<sci::ErrorClearInfo>(
        form, part, [=](sci::ErrorClearInfo& c) { return Rows{Name("IDS_CH_NAME", ch, c.m_ch)}; });
  return ParamEditor();
}

ParamEditor GenerateString(const boost::shared_ptr<hst::ParameterForm>& form, Part* part) {
  if (Is<string::Type0Info>(part))
    return Editor<string::Type0Info>(form, part, [](string::Type0Info& c) {
      return StoredMm("IDS_MODE", "IDS_STORED_MM", c.m_sel, c.m_mm) +
             Rows{Text("IDS_STR1_MODE", "IDS_STR1", c.m_value0, c.m_value0Sel),
                  Text("IDS_STR2_MODE", "IDS_STR2", c.m_value1, c.m_value1Sel)};
    });
  if (Is<string::TypeJudgeInfo>(part))
    return Editor<string::TypeJudgeInfo>(form, part, [](string::TypeJudgeInfo& c) {
      return Rows{Text("IDS_VALUE1_MODE", "IDS_VALUE1", c.m_value0, c.m_value0Sel),
                  Choice("IDS_JUDGE", CompareSigns2(), c.m_judge),
                  Text("IDS_VALUE2_MODE", "IDS_VALUE2", c.m_value1, c.m_value1Sel)};
    });
  if (Is<string::CutInfo>(part))
    return Editor<string::CutInfo>(form, part, [](string::CutInfo& c) {
      return StoredMm("IDS_MODE", "IDS_STORED_MM", c.m_sel, c.m_mm) +
             StoredMm("IDS_STR_MODE", "IDS_STR", c.m_mmSpecifySel, c.m_mmSpecify) +
             Rows{Numeric("IDS_STR_STARTPOS_MODE", L("IDS_STR_STARTPOS"), c.m_startPos, c.m_startPosSel),
                  Numeric("IDS_STR_NUM_MODE", L("IDS_STR_NUM"), c.m_num, c.m_numSel)};
    });
  if (Is<string::AtoIInfo>(part))
    return Editor<string::AtoIInfo>(form, part, [](string::AtoIInfo& c) {
      return StoredUm(c.m_sel, c.m_um) +
             StoredMm("IDS_STR_CHANGESTR_MODE", "IDS_STR", c.m_mmSpecifySel, c.m_mmSpecify) +
             Rows{Choice("IDS_CARDINAL_NUM", CardinalNum(), c.m_cardinalNum)};
    });
  if (Is<string::ItoAInfo>(part))
    return Editor<string::ItoAInfo>(form, part, [](string::ItoAInfo& c) {
      return StoredMm("IDS_MODE", "IDS_STORED_MM", c.m_sel, c.m_mm) +
             Rows{UmKind("IDS_VALUE_MODE", c.m_umSpecifySel), Um("IDS_VALUE", c.m_umSpecify),
                  Choice("IDS_CARDINAL_NUM", CardinalNum(), c.m_cardinalNum)};
    });
  if (Is<string::GetStringLengthInfo>(part))
    return Editor<string::GetStringLengthInfo>(form, part, [](string::GetStringLengthInfo& c) {
      return StoredUm(c.m_sel, c.m_um) + StoredMm("IDS_STR_MODE", "IDS_STR", c.m_mmSpecifySel, c.m_mmSpecify);
    });
  if (Is<string::FindStringInfo>(part))
    return Editor<string::FindStringInfo>(form, part, [](string::FindStringInfo& c) {
      return StoredUm(c.m_sel, c.m_um) +
             StoredMm("IDS_STR_FIND_SPECIFY_MODE", "IDS_STR_FIND_SPECIFY", c.m_mmSpecifySel, c.m_mmSpecify) +
             Rows{Text("IDS_STR_FINDSTR_MODE", "IDS_STR_FINDSTR", c.m_mmFind, c.m_mmFindSel),
                  Choice("IDS_STR_FINDDIR", Dir(), c.m_dirSel),
                  Numeric("IDS_STR_FINDSTARTPOS_MODE", L("IDS_STR_FINDSTARTPOS"), c.m_startPos,
                          c.m_startPosSel)};
    });
  if (Is<string::CopyInfo>(part))
    return Editor<string::CopyInfo>(form, part, [](string::CopyInfo& c) {
      return StoredMm("IDS_STORED_MODE", "IDS_STORED", c.m_sel, c.m_mm) +
             StoredMm("IDS_STR_COPYSTR_TOP_MODE", "IDS_STR_COPYSTR_TOP", c.m_mmSpecifySel, c.m_mmSpecify) +
             Rows{Numeric("IDS_NUM_MODE", L("IDS_NUM"), c.m_num, c.m_numSel)};
    });
  if (Is<string::SetInfo>(part))
    return Editor<string::SetInfo>(form, part, [](string::SetInfo& c) {
      return StoredMm("IDS_STORED_MODE", "IDS_STORED", c.m_sel, c.m_mm) +
             Rows{Text("IDS_STR_COPYSTR_MODE", "IDS_STR_COPYSTR", c.m_mmSpecify, c.m_mmSpecifySel),
                  Numeric("IDS_NUM_MODE", L("IDS_NUM"), c.m_num, c.m_numSel)};
    });
  return ParamEditor();
}

ParamEditor GenerateOperation(const boost::shared_ptr<hst::ParameterForm>& form,
                              const boost::shared_ptr<hst::ParameterForm_CalcExp>& calc_form, Part* part) {
  if (Is<operation::RshiftInfo>(part))
    return Editor<operation::RshiftInfo>(form, part, [](operation::RshiftInfo& c) {
      return StoredUm(c.m_sel, c.m_um) +
             Rows{Numeric("IDS_SHIFT_TARGET_MODE", L("IDS_SHIFT_TARGET"), c.m_value0, c.m_value0Sel),
                  boost::make_shared<pld::NumericOrUM3>(L("IDS_SHIFT_NUM_MODE"), L("IDS_SHIFT_NUM"),
                                                        c.m_value1, c.m_value1Sel)};
    });
  if (Is<operation::LshiftInfo>(part))
    return Editor<operation::LshiftInfo>(form, part, [](operation::LshiftInfo& c) {
      return StoredUm(c.m_sel, c.m_um) +
             Rows{Numeric("IDS_SHIFT_TARGET_MODE", L("IDS_SHIFT_TARGET"), c.m_value0, c.m_value0Sel),
                  boost::make_shared<pld::NumericOrUM3>(L("IDS_SHIFT_NUM_MODE"), L("IDS_SHIFT_NUM"),
                                                        c.m_value1, c.m_value1Sel)};
    });
  if (Is<operation::Type0Info>(part))
    return Editor<operation::Type0Info>(form, part, [](operation::Type0Info& c) {
      return StoredUm(c.m_sel, c.m_um) +
             Rows{Numeric("IDS_VALUE1_MODE", L("IDS_VALUE1"), c.m_value0, c.m_value0Sel),
                  Numeric("IDS_VALUE2_MODE", L("IDS_VALUE2"), c.m_value1, c.m_value1Sel)};
    });
  if (Is<operation::Type1Info>(part))
    return Editor<operation::Type1Info>(form, part, [](operation::Type1Info& c) {
      return StoredUm(c.m_sel, c.m_um) +
             Rows{Numeric("IDS_VALUE_MODE", L("IDS_VALUE"), c.m_value, c.m_valueSel)};
    });
  if (Is<operation::Type2Info>(part))
    return Editor<operation::Type2Info>(form, part, [](operation::Type2Info& c) {
      return StoredUm(c.m_sel, c.m_um) +
             Rows{Um("IDS_BEGINNING_UM", c.m_top_um),
                  Numeric("IDS_DATA_SIZE_MODE", L("IDS_DATA_SIZE"), c.m_value, c.m_valueSel)};
    });
  if (Is<operation::UMInfo>(part))
    return Editor<operation::UMInfo>(form, part, [](operation::UMInfo& c) {
      return Rows{UmKind("IDS_UM_MODE", c.m_sel), Um("IDS_UM", c.m_um), Judge(c.m_judge),
                  Numeric("IDS_JUDGE_VALUE_MODE", L("IDS_JUDGE_VALUE"), c.m_value, c.m_valueSel)};
    });
  if (Is<operation::CalcExpInfo>(part))
    return ParamRows<operation::CalcExpInfo>::New(calc_form, part);
  return ParamEditor();
}

ParamEditor GenerateOther(const boost::shared_ptr<hst::ParameterForm>& form,
                          const boost::shared_ptr<hst::ParameterForm_Axis>& axis_form, Part* part) {
  if (Is<other::StartInfo>(part))
    return NoRows<other::StartInfo>(form, part);
  if (Is<other::EndInfo>(part))
    return NoRows<other::EndInfo>(form, part);
  if (Is<other::SubroutineInfo>(part))
    return Editor<other::SubroutineInfo>(form, part, [](other::SubroutineInfo& c) {
      std::vector<std::string> names;
      GetSubroutineNames(names);
      return Rows{
          boost::make_shared<pld::ComboRow1>(L("IDS_SUBROUTINE_SELECTION"), ConvertStrings(names), c.m_name)};
    });
  if (Is<other::TimerOperationInfo>(part))
    return Editor<other::TimerOperationInfo>(form, part, [](other::TimerOperationInfo& c) {
      // Stored 1 start, 0 stop, 2 temporary stop.
      const std::map<int, int> items = {{1, 0}, {0, 1}, {2, 2}};
      return Rows{Name("IDS_TIMER_SELECTION", InputType::TIMER, c.m_timer),
                  boost::make_shared<pld::ComboRow0>(
                      L("IDS_BEHAVIOR_SELECTION"),
                      std::vector<std::string>{L("IDS_START"), L("IDS_STOP"), L("IDS_TEMP_STOP")}, items,
                      c.m_operation)};
    });
  if (Is<other::TimerDwellInfo>(part))
    return Editor<other::TimerDwellInfo>(form, part, [](other::TimerDwellInfo& c) {
      return Rows{Numeric("IDS_DWELL_TIME_MODE", Msec("IDS_DWELL_TIME"), c.m_value, c.m_valueSel)};
    });
  if (Is<other::GetTimerValueInfo>(part))
    return Editor<other::GetTimerValueInfo>(form, part, [](other::GetTimerValueInfo& c) {
      return StoredUm(c.m_sel, c.m_um) + Rows{Name("IDS_TIMER_SELECTION", InputType::TIMER, c.m_timer)};
    });
  if (Is<other::UMCopyInfo>(part))
    return Editor<other::UMCopyInfo>(form, part, [](other::UMCopyInfo& c) {
      return Rows{UmKind("IDS_STORED_MODE", c.m_dstSel), Um("IDS_STORED", c.m_dst),
                  UmKind("IDS_STR_COPYSTR_TOP_MODE", c.m_srcSel), Um("IDS_STR_COPYSTR_TOP", c.m_src),
                  Numeric("IDS_NUM_MODE", L("IDS_DATA_COUNT"), c.m_num, c.m_numSel)};
    });
  if (Is<other::TPDataWriteInfo>(part))
    return Editor<other::TPDataWriteInfo>(form, part, [](other::TPDataWriteInfo& c) {
      return Rows{boost::make_shared<pld::TPMemory>(L("IDS_TOUCHPANEL_SELECTION"), L("IDS_MEMORY_SELECTION"),
                                                    c.m_tp, c.m_memory),
                  Numeric("IDS_VALUE_MODE", L("IDS_VALUE"), c.m_value, c.m_valueSel)};
    });
  if (Is<other::TPDataGetInfo>(part))
    return Editor<other::TPDataGetInfo>(form, part, [](other::TPDataGetInfo& c) {
      return Rows{boost::make_shared<pld::TPMemory2>(
          std::array<std::string, 4>{L("IDS_TOUCHPANEL_SELECTION"), L("IDS_MODE"), L("IDS_STORED_UM"),
                                     L("IDS_MEMORY_SELECTION")},
          c.m_tp, c.m_sel, c.m_um, c.m_memory)};
    });
  if (Is<other::TPDataCWriteInfo>(part))
    return Editor<other::TPDataCWriteInfo>(form, part, [](other::TPDataCWriteInfo& c) {
      return Rows{boost::make_shared<pld::TPMemory>(L("IDS_TOUCHPANEL_SELECTION"),
                                                    L("IDS_MEMORY_SELECTION_TOP"), c.m_tp, c.m_memory),
                  UmKind("IDS_WRITE_VALUE_MODE", c.m_valueSel), Um("IDS_WRITE_VALUE", c.m_value),
                  boost::make_shared<pld::NumericOnly>(L("IDS_DATA_COUNT"), c.m_num)};
    });
  if (Is<other::TPDataCGetInfo>(part))
    return Editor<other::TPDataCGetInfo>(form, part, [](other::TPDataCGetInfo& c) {
      return Rows{boost::make_shared<pld::TPMemory2>(
                      std::array<std::string, 4>{L("IDS_TOUCHPANEL_SELECTION"), L("IDS_MODE"),
                                                 L("IDS_STORED_UM_TOP"), L("IDS_MEMORY_SELECTION_TOP")},
                      c.m_tp, c.m_sel, c.m_um, c.m_memory),
                  boost::make_shared<pld::NumericOnly>(L("IDS_DATA_COUNT"), c.m_num)};
    });
  if (Is<other::FlowOperationInfo>(part)) {
    if (!axis_form)
      return ParamEditor();
    std::vector<std::string> names;
    GetTaskNames(names);
    return pld::ParamFlowOperation::New(axis_form, part, names);
  }
  if (Is<other::EmergencyStopStateGetInfo>(part))
    return Editor<other::EmergencyStopStateGetInfo>(
        form, part, [](other::EmergencyStopStateGetInfo& c) { return StoredUm(c.m_sel, c.m_um); });
  if (Is<other::TimerInfo>(part))
    return Editor<other::TimerInfo>(form, part, [](other::TimerInfo& c) {
      return Rows{Name("IDS_TIMER_SELECTION", InputType::TIMER, c.m_timer), Judge(c.m_judge),
                  Numeric("IDS_JUDGE_VALUE_MODE", Msec("IDS_JUDGE_VALUE"), c.m_value, c.m_valueSel)};
    });
  if (Is<other::FlowStateInfo>(part))
    return Editor<other::FlowStateInfo>(form, part, [](other::FlowStateInfo& c) {
      std::vector<std::string> names;
      GetTaskNames(names);
      return Rows{
          boost::make_shared<pld::ComboRow1>(L("IDS_FLOW_SELECTION"), ConvertStrings(names), c.m_task),
          Working(c.m_state, c.m_stateSel)};
    });
  if (Is<other::TPDataStateInfo>(part))
    return Editor<other::TPDataStateInfo>(form, part, [](other::TPDataStateInfo& c) {
      return Rows{boost::make_shared<pld::TPMemory>(L("IDS_TOUCHPANEL_SELECTION"), L("IDS_MEMORY_SELECTION"),
                                                    c.m_tp, c.m_memory),
                  Judge(c.m_judge),
                  Numeric("IDS_JUDGE_VALUE_MODE", L("IDS_JUDGE_VALUE"), c.m_value, c.m_valueSel)};
    });
  if (Is<other::EmergencyStopStateInfo>(part))
    return Editor<other::EmergencyStopStateInfo>(form, part, [](other::EmergencyStopStateInfo& c) {
      return Rows{OnOff("IDS_STATE_MODE", "IDS_STATE", c.m_state, c.m_stateSel)};
    });
  if (Is<other::ClearEmergencyInfo>(part))
    return NoRows<other::ClearEmergencyInfo>(form, part);
  if (Is<other::ClearEmergencyEnableInfo>(part))
    return NoRows<other::ClearEmergencyEnableInfo>(form, part);
  if (Is<other::WriteCPUMemoryInfo>(part))
    return Editor<other::WriteCPUMemoryInfo>(form, part, [](other::WriteCPUMemoryInfo& c) {
      return Rows{Numeric("IDS_MODE", L("IDS_STORED_ADR_TOP"), c.m_memory, c.m_memorySel),
                  UmKind("IDS_WRITE_VALUE_MODE", c.m_umSel), Um("IDS_WRITE_VALUE", c.m_um),
                  Numeric("IDS_NUM_MODE", L("IDS_DATA_COUNT"), c.m_num, c.m_numSel)};
    });
  if (Is<other::ReadCPUMemoryInfo>(part))
    return Editor<other::ReadCPUMemoryInfo>(form, part, [](other::ReadCPUMemoryInfo& c) {
      return Rows{UmKind("IDS_MODE", c.m_umSel), Um("IDS_STORED_UM_TOP", c.m_um),
                  Numeric("IDS_READ_MODE", L("IDS_READ_ADR_TOP"), c.m_memory, c.m_memorySel),
                  Numeric("IDS_NUM_MODE", L("IDS_DATA_COUNT"), c.m_num, c.m_numSel)};
    });
  return ParamEditor();
}

ParamEditor GeneratePartParam(const boost::shared_ptr<hst::ParameterForm>& form,
                              const boost::shared_ptr<hst::ParameterForm_Axis>& axis_form,
                              const boost::shared_ptr<hst::ParameterForm_CalcExp>& calc_form, Part* part) {
  if (!part || !part->GetPartInfo())
    return ParamEditor();
  switch (part->GetPartInfo()->m_ctype) {
    case CategoryType::CT_IO:
      return GenerateIO(form, part);
    case CategoryType::CT_OTHER:
      return GenerateOther(form, axis_form, part);
    case CategoryType::CT_AXIS:
      return GenerateAxis(form, axis_form, part);
    case CategoryType::CT_AD:
      return GenerateAD(form, part);
    case CategoryType::CT_DA:
      return GenerateDA(form, part);
    case CategoryType::CT_COUNTER:
      return GenerateCounter(form, part);
    case CategoryType::CT_OPERATION:
      return GenerateOperation(form, calc_form, part);
    case CategoryType::CT_SCI:
      return GenerateSCI(form, part);
    case CategoryType::CT_STRING:
      return GenerateString(form, part);
    default:
      return ParamEditor();
  }
}

void SetParamName(const boost::shared_ptr<hst::ParameterForm>& form,
                  const boost::shared_ptr<hst::ParameterForm_Axis>&, Part* part, const ParamEditor&) {
  if (!form || !part)
    return;
  const char* key = nullptr;
  int row = -1;
  std::string suffix = "]";
  if (Is<axis::SpeedOverrideInfo>(part)) {
    key = "IDS_SPEED";
    row = 2;
    suffix = "/sec]";
  } else if (Is<axis::PositionOverrideInfo>(part) || Is<axis::CurrentValueWriteInfo>(part)) {
    key = "IDS_POSITION";
    row = 3;
  } else if (Is<axis::AxisPositionInfo>(part)) {
    key = "IDS_POSITION";
    row = 4;
  } else {
    return;
  }
  hst::ParameterPartDetailControl& detail = *form->part_control->detail_control;
  const std::vector<std::string>& names = detail.comboBox1->Items();
  const std::vector<std::string>& units = detail.comboBox2->Items();
  if (names.empty())
    return;
  auto unit_at = [&units](int index) {
    return index >= 0 && static_cast<std::size_t>(index) < units.size()
               ? units[static_cast<std::size_t>(index)]
               : std::string();
  };
  std::string unit = unit_at(detail.comboBox1->SelectedIndex());
  hst::DataGridView& grid = *detail.dataGridView1;
  if (row >= grid.RowCount())
    return;
  const auto axis = boost::dynamic_pointer_cast<hst::DataGridViewComboBoxCell>(grid.Cell(0, 1));
  if (axis && !axis->Value().empty()) {
    const int index = pld::ParamPart::IndexOf(axis->Items(), axis->FormattedValue());
    if (index >= 0 && static_cast<std::size_t>(index) < units.size())
      unit = units[static_cast<std::size_t>(index)];
  }
  grid.Cell(row, 0)->SetValue(L(key) + "[" + unit + suffix);
}

}  // namespace gui
