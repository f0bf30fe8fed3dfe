#include "tavix/apl/PartType.h"

#include <array>
#include <iterator>

namespace tavix {
namespace apl {

namespace {

const PartTypeRow s_rows[] = {
    // clang-format off
    {PartType::PT_IO_BIT_OUTPUT, "PT_IO_BIT_OUTPUT", "tavix::apl::io::BitOutputInfo", 0, 1, 1, "IDS_BIT_OUTPUT", true},
    {PartType::PT_IO_PORT_OUTPUT, "PT_IO_PORT_OUTPUT", "tavix::apl::io::PortOutputInfo", 0, 1, 2, "IDS_PORT_OUTPUT", true},
    {PartType::PT_IO_BRINK_OUTPUT, "PT_IO_BRINK_OUTPUT", "tavix::apl::io::BrinkOutputInfo", 0, 1, 3, "IDS_BRINK_OUTPUT", true},
    {PartType::PT_IO_INPUTPORT_GET, "PT_IO_INPUTPORT_GET", "tavix::apl::io::InputportGetInfo", 0, 1, 4, "IDS_INPUTPORT_GET", true},
    {PartType::PT_IO_OUTPUTPORT_GET, "PT_IO_OUTPUTPORT_GET", "tavix::apl::io::OutputportGetInfo", 0, 1, 5, "IDS_OUTPUTPORT_GET", true},
    {PartType::PT_IO_INPUT_BIT, "PT_IO_INPUT_BIT", "tavix::apl::io::InputBitInfo", 0, 3, 6, "IDS_INPUT_BIT", true},
    {PartType::PT_IO_OUTPUT_BIT, "PT_IO_OUTPUT_BIT", "tavix::apl::io::OutputBitInfo", 0, 3, 7, "IDS_OUTPUT_BIT", true},
    {PartType::PT_IO_BRINK_STATUS, "PT_IO_BRINK_STATUS", "tavix::apl::io::BrinkStatusInfo", 0, 3, 8, "IDS_BRINK_STATUS", true},
    {PartType::PT_AXIS_JOG_DRIVE, "PT_AXIS_JOG_DRIVE", "tavix::apl::axis::JogDriveInfo", 2, 1, 10, "IDS_AXIS_JOG_DRIVE", true},
    {PartType::PT_AXIS_INCH_DRIVE, "PT_AXIS_INCH_DRIVE", "tavix::apl::axis::InchDriveInfo", 2, 1, 11, "IDS_AXIS_INCH_DRIVE", true},
    {PartType::PT_AXIS_ABS_DRIVE, "PT_AXIS_ABS_DRIVE", "tavix::apl::axis::ABSDriveInfo", 2, 1, 12, "IDS_AXIS_ABS_DRIVE", true},
    {PartType::PT_AXIS_ORG_DRIVE, "PT_AXIS_ORG_DRIVE", "tavix::apl::axis::ORGDriveInfo", 2, 1, 13, "IDS_AXIS_ORG_DRIVE", true},
    {PartType::PT_AXIS_INTERPOLATE_DRIVE, "PT_AXIS_INTERPOLATE_DRIVE", nullptr, -1, -1, 14, "IDS_AXIS_INTERPOLATE_DRIVE", false},
    {PartType::PT_AXIS_ABORT, "PT_AXIS_ABORT", "tavix::apl::axis::AbortInfo", 2, 1, 15, "IDS_AXIS_ABORT", true},
    {PartType::PT_AXIS_SPEED_OVERRIDE, "PT_AXIS_SPEED_OVERRIDE", "tavix::apl::axis::SpeedOverrideInfo", 2, 1, 16, "IDS_AXIS_SPEED_OVERRIDE", true},
    {PartType::PT_AXIS_POSITION_OVERRIDE, "PT_AXIS_POSITION_OVERRIDE", "tavix::apl::axis::PositionOverrideInfo", 2, 1, 17, "IDS_AXIS_POSITION_OVERRIDE", true},
    {PartType::PT_AXIS_CURRENT_VALUE_WRITE, "PT_AXIS_CURRENT_VALUE_WRITE", "tavix::apl::axis::CurrentValueWriteInfo", 2, 1, 18, "IDS_AXIS_CURRENTVALUE_WRITE", true},
    {PartType::PT_AXIS_ALM_CLEAR_OUTPUT, "PT_AXIS_ALM_CLEAR_OUTPUT", "tavix::apl::axis::ALMClearOutputInfo", 2, 1, 19, "IDS_AXIS_ALM_CLEAR_OUTPUT", true},
    {PartType::PT_AXIS_SERVO_ON_OUTPUT, "PT_AXIS_SERVO_ON_OUTPUT", "tavix::apl::axis::ServoOnOutputInfo", 2, 1, 20, "IDS_AXIS_SERVO_ON_OUTPUT", true},
    {PartType::PT_AXIS_BREAK_RELEASE_OUTPUT, "PT_AXIS_BREAK_RELEASE_OUTPUT", "tavix::apl::axis::BreakReleaseOutputInfo", 2, 1, 21, "IDS_AXIS_BRAKE_RELEASE_OUTPUT", true},
    {PartType::PT_AXIS_DEVIATION_CLEAR_OUTPUT, "PT_AXIS_DEVIATION_CLEAR_OUTPUT", "tavix::apl::axis::DeviationClearOutputInfo", 2, 1, 22, "IDS_AXIS_DEVIATION_CLEAR_OUTPUT", true},
    {PartType::PT_AXIS_POSITION_GET, "PT_AXIS_POSITION_GET", "tavix::apl::axis::AxisPositionGetInfo", 2, 1, 23, "IDS_AXIS_AXISPOSITION_GET", true},
    {PartType::PT_AXIS_BEHAVIOR_STATE, "PT_AXIS_BEHAVIOR_STATE", "tavix::apl::axis::AxisBehaviorStateInfo", 2, 3, 24, "IDS_AXIS_AXISBEHAVIOR_STATE", true},
    {PartType::PT_AXIS_POSITION, "PT_AXIS_POSITION", "tavix::apl::axis::AxisPositionInfo", 2, 3, 25, "IDS_AXIS_AXISPOSITION", true},
    {PartType::PT_AXIS_ALM, "PT_AXIS_ALM", "tavix::apl::axis::ALMInfo", 2, 3, 26, "IDS_AXIS_ALM", true},
    {PartType::PT_AXIS_EL_PLUS, "PT_AXIS_EL_PLUS", "tavix::apl::axis::ELPlusInfo", 2, 3, 27, "IDS_AXIS_EL_PLUS", true},
    {PartType::PT_AXIS_EL_MINUS, "PT_AXIS_EL_MINUS", "tavix::apl::axis::ELMinusInfo", 2, 3, 28, "IDS_AXIS_EL_MINUS", true},
    {PartType::PT_AXIS_ORG, "PT_AXIS_ORG", "tavix::apl::axis::ORGInfo", 2, 3, 29, "IDS_AXIS_ORG", true},
    {PartType::PT_AXIS_INP, "PT_AXIS_INP", "tavix::apl::axis::INPInfo", 2, 3, 30, "IDS_AXIS_INP", true},
    {PartType::PT_AXIS_ALM_CLEAR, "PT_AXIS_ALM_CLEAR", "tavix::apl::axis::ALMClearInfo", 2, 3, 31, "IDS_AXIS_ALM_CLEAR", true},
    {PartType::PT_AXIS_SERVO_ON, "PT_AXIS_SERVO_ON", "tavix::apl::axis::ServoOnInfo", 2, 3, 32, "IDS_AXIS_SERVO_ON", true},
    {PartType::PT_AXIS_BREAK_RELEASE, "PT_AXIS_BREAK_RELEASE", "tavix::apl::axis::BreakReleaseInfo", 2, 3, 33, "IDS_AXIS_BRAKE_RELEASE", true},
    {PartType::PT_AXIS_DEVIATION_CLEAR, "PT_AXIS_DEVIATION_CLEAR", "tavix::apl::axis::DeviationClearInfo", 2, 3, 34, "IDS_AXIS_DEVIATION_CLEAR", true},
    {PartType::PT_AXIS_ORG_ING, "PT_AXIS_ORG_ING", "tavix::apl::axis::ORGIngInfo", 2, 3, 35, "IDS_ORG_ING", true},
    {PartType::PT_AD_PRESET, "PT_AD_PRESET", "tavix::apl::ad::PresetInfo", 3, 1, 40, "IDS_AD_PRESET", true},
    {PartType::PT_AD_VALUE_GET, "PT_AD_VALUE_GET", "tavix::apl::ad::ADValueGetInfo", 3, 1, 41, "IDS_AD_VALUE_GET", true},
    {PartType::PT_AD_VALUE, "PT_AD_VALUE", "tavix::apl::ad::ADValueInfo", 3, 3, 42, "IDS_AD_VALUE", true},
    {PartType::PT_DA_SPECIFIED_OUTPUT, "PT_DA_SPECIFIED_OUTPUT", "tavix::apl::da::SpecifiedOutputInfo", 4, 1, 50, "IDS_DA_SPECIFIED_OUTPUT", true},
    {PartType::PT_DA_SLOPE_OUTPUT, "PT_DA_SLOPE_OUTPUT", "tavix::apl::da::SlopeOutputInfo", 4, 1, 51, "IDS_DA_SLOPE_OUTPUT", true},
    {PartType::PT_DA_SLOPE_STOP, "PT_DA_SLOPE_STOP", "tavix::apl::da::SlopeStopInfo", 4, 1, 54, "IDS_DA_SLOPE_STOP", true},
    {PartType::PT_DA_VALUE_GET, "PT_DA_VALUE_GET", "tavix::apl::da::DAValueGetInfo", 4, 1, 52, "IDS_DA_VALUE_GET", true},
    {PartType::PT_DA_VALUE, "PT_DA_VALUE", "tavix::apl::da::DAValueInfo", 4, 3, 53, "IDS_DA_VALUE", true},
    {PartType::PT_COUNTER_VALUE_WRITE, "PT_COUNTER_VALUE_WRITE", "tavix::apl::counter::ValueWriteInfo", 5, 1, 60, "IDS_COUNTER_VALUE_WRITE", true},
    {PartType::PT_COUNTER_VALUE_GET, "PT_COUNTER_VALUE_GET", "tavix::apl::counter::CounterValueGetInfo", 5, 1, 61, "IDS_COUNTER_VALUE_GET", true},
    {PartType::PT_COUNTER_VALUE, "PT_COUNTER_VALUE", "tavix::apl::counter::CounterValueInfo", 5, 3, 62, "IDS_COUNTER_VALUE", true},
    {PartType::PT_OPERATION_PLUS, "PT_OPERATION_PLUS", "tavix::apl::operation::PlusInfo", 6, 1, 70, "IDS_OPERATION_PLUS", true},
    {PartType::PT_OPERATION_MINUS, "PT_OPERATION_MINUS", "tavix::apl::operation::MinusInfo", 6, 1, 71, "IDS_OPERATION_MINUS", true},
    {PartType::PT_OPERATION_TIMES, "PT_OPERATION_TIMES", "tavix::apl::operation::TimesInfo", 6, 1, 72, "IDS_OPERATION_TIMES", true},
    {PartType::PT_OPERATION_DIVISION, "PT_OPERATION_DIVISION", "tavix::apl::operation::DivisionInfo", 6, 1, 73, "IDS_OPERATION_DIVISION", true},
    {PartType::PT_OPERATION_MOD, "PT_OPERATION_MOD", "tavix::apl::operation::MODInfo", 6, 1, 74, "IDS_OPERATION_MOD", true},
    {PartType::PT_OPERATION_ABS, "PT_OPERATION_ABS", "tavix::apl::operation::ABSInfo", 6, 1, 75, "IDS_OPERATION_ABS", true},
    {PartType::PT_OPERATION_SQRT, "PT_OPERATION_SQRT", "tavix::apl::operation::SQRTInfo", 6, 1, 76, "IDS_OPERATION_SQRT", true},
    {PartType::PT_OPERATION_SIN, "PT_OPERATION_SIN", "tavix::apl::operation::SinInfo", 6, 1, 77, "IDS_OPERATION_SIN", true},
    {PartType::PT_OPERATION_COS, "PT_OPERATION_COS", "tavix::apl::operation::CosInfo", 6, 1, 78, "IDS_OPERATION_COS", true},
    {PartType::PT_OPERATION_TAN, "PT_OPERATION_TAN", "tavix::apl::operation::TanInfo", 6, 1, 79, "IDS_OPERATION_TAN", true},
    {PartType::PT_OPERATION_ASIN, "PT_OPERATION_ASIN", "tavix::apl::operation::AsinInfo", 6, 1, 80, "IDS_OPERATION_ASIN", true},
    {PartType::PT_OPERATION_ACOS, "PT_OPERATION_ACOS", "tavix::apl::operation::AcosInfo", 6, 1, 81, "IDS_OPERATION_ACOS", true},
    {PartType::PT_OPERATION_ATAN, "PT_OPERATION_ATAN", "tavix::apl::operation::AtanInfo", 6, 1, 82, "IDS_OPERATION_ATAN", true},
    {PartType::PT_OPERATION_AND, "PT_OPERATION_AND", "tavix::apl::operation::ANDInfo", 6, 1, 83, "IDS_OPERATION_AND", true},
    {PartType::PT_OPERATION_OR, "PT_OPERATION_OR", "tavix::apl::operation::ORInfo", 6, 1, 84, "IDS_OPERATION_OR", true},
    {PartType::PT_OPERATION_NOT, "PT_OPERATION_NOT", "tavix::apl::operation::NOTInfo", 6, 1, 85, "IDS_OPERATION_NOT", true},
    {PartType::PT_OPERATION_XOR, "PT_OPERATION_XOR", "tavix::apl::operation::XORInfo", 6, 1, 86, "IDS_OPERATION_XOR", true},
    {PartType::PT_OPERATION_RSHIFT, "PT_OPERATION_RSHIFT", "tavix::apl::operation::RshiftInfo", 6, 1, 87, "IDS_OPERATION_R_SHIFT", true},
    {PartType::PT_OPERATION_LSHIFT, "PT_OPERATION_LSHIFT", "tavix::apl::operation::LshiftInfo", 6, 1, 88, "IDS_OPERATION_L_SHIFT", true},
    {PartType::PT_OPERATION_ASSIGN, "PT_OPERATION_ASSIGN", "tavix::apl::operation::AssignInfo", 6, 1, 89, "IDS_OPERATION_ASSIGN", true},
    {PartType::PT_OPERATION_MIN, "PT_OPERATION_MIN", "tavix::apl::operation::MINInfo", -1, -1, 90, "IDS_OPERATION_MIN", false},
    {PartType::PT_OPERATION_MAX, "PT_OPERATION_MAX", "tavix::apl::operation::MAXInfo", -1, -1, 91, "IDS_OPERATION_MAX", false},
    {PartType::PT_OPERATION_AVG, "PT_OPERATION_AVG", "tavix::apl::operation::AVGInfo", -1, -1, 92, "IDS_OPERATION_AVG", false},
    {PartType::PT_OPERATION_UM, "PT_OPERATION_UM", "tavix::apl::operation::UMInfo", 6, 3, 93, "IDS_OPERATION_UM", true},
    {PartType::PT_OPERATION_CALC_EXP, "PT_OPERATION_CALC_EXP", "tavix::apl::operation::CalcExpInfo", 6, 1, 94, "IDS_OPERATION_CALCEXP", true},
    {PartType::PT_OTHER_TIMER_OPERATION, "PT_OTHER_TIMER_OPERATION", "tavix::apl::other::TimerOperationInfo", 1, 1, 100, "IDS_OTHER_TIMER_OPERATION", true},
    {PartType::PT_OTHER_UM_COPY, "PT_OTHER_UM_COPY", "tavix::apl::other::UMCopyInfo", 1, 1, 101, "IDS_OTHER_UM_COPY", true},
    {PartType::PT_OTHER_UM_SET, "PT_OTHER_UM_SET", nullptr, -1, -1, 102, "IDS_OTHER_UM_SET", false},
    {PartType::PT_OTHER_TP_DATA_WRITE, "PT_OTHER_TP_DATA_WRITE", "tavix::apl::other::TPDataWriteInfo", 1, 1, 103, "IDS_OTHER_TPDATA_WRITE", true},
    {PartType::PT_OTHER_TP_DATA_GET, "PT_OTHER_TP_DATA_GET", "tavix::apl::other::TPDataGetInfo", 1, 1, 104, "IDS_OTHER_TPDATA_GET", true},
    {PartType::PT_OTHER_FLOW_OPERATION, "PT_OTHER_FLOW_OPERATION", "tavix::apl::other::FlowOperationInfo", 1, 1, 105, "IDS_OTHER_FLOW_OPERATION", true},
    {PartType::PT_OTHER_SUBROUTINE, "PT_OTHER_SUBROUTINE", "tavix::apl::other::SubroutineInfo", 1, 2, 106, "IDS_SUBROUTINE", true},
    {PartType::PT_OTHER_EMERGENCY_STOP_STATE_GET, "PT_OTHER_EMERGENCY_STOP_STATE_GET", "tavix::apl::other::EmergencyStopStateGetInfo", 1, 1, 107, "IDS_OTHER_EMERGENCY_STOP_STATE_GET", true},
    {PartType::PT_OTHER_CLEAR_EMERGENCY, "PT_OTHER_CLEAR_EMERGENCY", "tavix::apl::other::ClearEmergencyInfo", 1, 1, 108, "IDS_OTHER_CLEAR_EMERGENCY", true},
    {PartType::PT_OTHER_TIMER, "PT_OTHER_TIMER", "tavix::apl::other::TimerInfo", 1, 3, 109, "IDS_OTHER_TIMER", true},
    {PartType::PT_OTHER_FLOW_STATE, "PT_OTHER_FLOW_STATE", "tavix::apl::other::FlowStateInfo", 1, 3, 110, "IDS_OTHER_FLOW_STATE", true},
    {PartType::PT_OTHER_TP_DATA_STATE, "PT_OTHER_TP_DATA_STATE", "tavix::apl::other::TPDataStateInfo", 1, 3, 111, "IDS_OTHER_TPDATA_STATE", true},
    {PartType::PT_OTHER_EMERGENCY_STOP_STATE, "PT_OTHER_EMERGENCY_STOP_STATE", "tavix::apl::other::EmergencyStopStateInfo", 1, 3, 112, "IDS_OTHER_EMERGENCY_STOP_STATE", true},
    {PartType::PT_OTHER_CLEAR_EMERGENCY_ENABLE, "PT_OTHER_CLEAR_EMERGENCY_ENABLE", "tavix::apl::other::ClearEmergencyEnableInfo", 1, 3, 113, "IDS_OTHER_CLEAR_EMERGENCY_ENABLE", true},
    {PartType::PT_OTHER_START, "PT_OTHER_START", "tavix::apl::other::StartInfo", 1, 0, 0, "IDS_START", true},
    {PartType::PT_OTHER_END, "PT_OTHER_END", "tavix::apl::other::EndInfo", 1, 0, 999, "IDS_END", true},
    {PartType::PT_OTHER_TIMER_DWELL, "PT_OTHER_TIMER_DWELL", "tavix::apl::other::TimerDwellInfo", 1, 1, 114, "IDS_OTHER_TIMER_DWELL", true},
    {PartType::PT_OTHER_GET_TIMER_VALUE, "PT_OTHER_GET_TIMER_VALUE", "tavix::apl::other::GetTimerValueInfo", 1, 1, 115, "IDS_OTHER_GET_TIMER_VALUE", true},
    {PartType::PT_OTHER_TP_DATA_C_WRITE, "PT_OTHER_TP_DATA_C_WRITE", "tavix::apl::other::TPDataCWriteInfo", 1, 1, 116, "IDS_OTHER_TPDATA_CWRITE", true},
    {PartType::PT_OTHER_TP_DATA_C_GET, "PT_OTHER_TP_DATA_C_GET", "tavix::apl::other::TPDataCGetInfo", 1, 1, 117, "IDS_OTHER_TPDATA_CGET", true},
    {PartType::PT_SCI_SEND, "PT_SCI_SEND", "tavix::apl::sci::SendInfo", 7, 1, 120, "IDS_SCI_SEND", true},
    {PartType::PT_SCI_GET_DATA, "PT_SCI_GET_DATA", "tavix::apl::sci::GetDataInfo", 7, 1, 121, "IDS_SCI_GETDATA", true},
    {PartType::PT_SCI_DATA_CLEAR, "PT_SCI_DATA_CLEAR", "tavix::apl::sci::DataClearInfo", 7, 1, 122, "IDS_SCI_DATACLR", true},
    {PartType::PT_SCI_GET_DATA_LEN, "PT_SCI_GET_DATA_LEN", "tavix::apl::sci::GetDataLenInfo", 7, 1, 123, "IDS_SCI_GETDATALEN", true},
    {PartType::PT_SCI_GET_ERROR, "PT_SCI_GET_ERROR", "tavix::apl::sci::GetErrorInfo", 7, 1, 126, "IDS_SCI_GETERROR", true},
    {PartType::PT_SCI_CHECK_DATA_LEN, "PT_SCI_CHECK_DATA_LEN", "tavix::apl::sci::CheckDataLenInfo", 7, 3, 124, "IDS_DATA_NUM", true},
    {PartType::PT_SCI_CHECK_ERROR, "PT_SCI_CHECK_ERROR", "tavix::apl::sci::CheckErrorInfo", 7, 3, 125, "IDS_SCI_ERROR", true},
    {PartType::PT_SCI_SEND_COMP, "PT_SCI_SEND_COMP", "tavix::apl::sci::SendCompInfo", 7, 3, 127, "IDS_SCI_SEND_COMP", true},
    {PartType::PT_STRING_APPEND, "PT_STRING_APPEND", "tavix::apl::string::AppendInfo", 8, 1, 130, "IDS_STR_APPEND", true},
    {PartType::PT_STRING_CUT, "PT_STRING_CUT", "tavix::apl::string::CutInfo", 8, 1, 131, "IDS_STR_CUT", true},
    {PartType::PT_STRING_ATOI, "PT_STRING_ATOI", "tavix::apl::string::AtoIInfo", 8, 1, 132, "IDS_STR_ATOI", true},
    {PartType::PT_STRING_ITOA, "PT_STRING_ITOA", "tavix::apl::string::ItoAInfo", 8, 1, 133, "IDS_STR_ITOA", true},
    {PartType::PT_STRING_GET_STRING_LENGTH, "PT_STRING_GET_STRING_LENGTH", "tavix::apl::string::GetStringLengthInfo", 8, 1, 134, "IDS_STR_GETLEN", true},
    {PartType::PT_STRING_FIND_STRING, "PT_STRING_FIND_STRING", "tavix::apl::string::FindStringInfo", 8, 1, 136, "IDS_STR_FIND", true},
    {PartType::PT_STRING_COPY, "PT_STRING_COPY", "tavix::apl::string::CopyInfo", 8, 1, 137, "IDS_STR_COPY", true},
    {PartType::PT_STRING_SET, "PT_STRING_SET", "tavix::apl::string::SetInfo", 8, 1, 138, "IDS_STR_SET", true},
    {PartType::PT_STRING_CHECK_STRING, "PT_STRING_CHECK_STRING", "tavix::apl::string::CheckStringInfo", 8, 3, 135, "IDS_STR_CHECK", true},
    {PartType::PT_SCI_ERROR_CLEAR, "PT_SCI_ERROR_CLEAR", "tavix::apl::sci::ErrorClearInfo", 7, 1, 128, "IDS_SCI_ERRCLR", true},
    {PartType::PT_OTHER_READ_CPU_MEMORY, "PT_OTHER_READ_CPU_MEMORY", "tavix::apl::other::ReadCPUMemoryInfo", 1, 1, 201, "IDS_OTHER_READ_CPU_MEMORY", true},
    {PartType::PT_OTHER_WRITE_CPU_MEMORY, "PT_OTHER_WRITE_CPU_MEMORY", "tavix::apl::other::WriteCPUMemoryInfo", 1, 1, 200, "IDS_OTHER_WRITE_CPU_MEMORY", true},
    // clang-format on
};

// Part number by type value, -1 where no row exists.
std::array<int, kMaxPartType + 1> BuildPartNumbers() {
  std::array<int, kMaxPartType + 1> numbers;
  numbers.fill(-1);
  for (const PartTypeRow& row : s_rows)
    numbers[row.type] = row.part_no;
  return numbers;
}

const std::array<int, kMaxPartType + 1>& PartNumbers() {
  static const std::array<int, kMaxPartType + 1> s_numbers = BuildPartNumbers();
  return s_numbers;
}

}  // namespace

const PartTypeRow* GetPartTypeTable() {
  return s_rows;
}

std::size_t GetPartTypeCount() {
  return std::size(s_rows);
}

const PartTypeRow* FindPartType(int type) {
  for (const PartTypeRow& row : s_rows)
    if (row.type == type)
      return &row;
  return nullptr;
}

int GetPartNo(PartType::Value type) {
  const unsigned int index = static_cast<unsigned int>(type);
  if (index > static_cast<unsigned int>(kMaxPartType))
    return -1;
  return PartNumbers()[index];
}

bool IsStoredPartType(int value) {
  return value == PartType::PT_UNKNOWN || (value >= 0 && value <= kMaxPartType && PartNumbers()[value] != -1);
}

bool IsStoredCategoryType(int value) {
  return value >= CategoryType::CT_UNKNOWN && value <= CategoryType::CT_STRING;
}

bool IsStoredImageType(int value) {
  return value >= ImageType::IT_UNKNOWN && value <= ImageType::IT_DECISION;
}

}  // namespace apl
}  // namespace tavix
