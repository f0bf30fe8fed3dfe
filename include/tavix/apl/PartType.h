#pragma once

// Classification of part-information records: part type, category and flowchart symbol, and the
// table of every part type with its class, part number and display key.

#include <cstddef>

namespace tavix {
namespace apl {

struct PartType {
  enum Value {
    PT_UNKNOWN = -1,
    PT_IO_BIT_OUTPUT = 0,
    PT_IO_PORT_OUTPUT = 1,
    PT_IO_BRINK_OUTPUT = 2,
    PT_IO_INPUTPORT_GET = 3,
    PT_IO_OUTPUTPORT_GET = 4,
    PT_IO_INPUT_BIT = 5,
    PT_IO_OUTPUT_BIT = 6,
    PT_IO_BRINK_STATUS = 7,
    PT_AXIS_JOG_DRIVE = 20,
    PT_AXIS_INCH_DRIVE = 21,
    PT_AXIS_ABS_DRIVE = 22,
    PT_AXIS_ORG_DRIVE = 23,
    PT_AXIS_INTERPOLATE_DRIVE = 24,
    PT_AXIS_ABORT = 25,
    PT_AXIS_SPEED_OVERRIDE = 26,
    PT_AXIS_POSITION_OVERRIDE = 27,
    PT_AXIS_CURRENT_VALUE_WRITE = 28,
    PT_AXIS_ALM_CLEAR_OUTPUT = 29,
    PT_AXIS_SERVO_ON_OUTPUT = 30,
    PT_AXIS_BREAK_RELEASE_OUTPUT = 31,
    PT_AXIS_DEVIATION_CLEAR_OUTPUT = 32,
    PT_AXIS_POSITION_GET = 33,
    PT_AXIS_BEHAVIOR_STATE = 34,
    PT_AXIS_POSITION = 35,
    PT_AXIS_ALM = 36,
    PT_AXIS_EL_PLUS = 37,
    PT_AXIS_EL_MINUS = 38,
    PT_AXIS_ORG = 39,
    PT_AXIS_INP = 40,
    PT_AXIS_ALM_CLEAR = 41,
    PT_AXIS_SERVO_ON = 42,
    PT_AXIS_BREAK_RELEASE = 43,
    PT_AXIS_DEVIATION_CLEAR = 44,
    PT_AXIS_ORG_ING = 45,
    PT_AD_PRESET = 60,
    PT_AD_VALUE_GET = 61,
    PT_AD_VALUE = 62,
    PT_DA_SPECIFIED_OUTPUT = 70,
    PT_DA_SLOPE_OUTPUT = 71,
    PT_DA_SLOPE_STOP = 72,
    PT_DA_VALUE_GET = 73,
    PT_DA_VALUE = 74,
    PT_COUNTER_VALUE_WRITE = 80,
    PT_COUNTER_VALUE_GET = 81,
    PT_COUNTER_VALUE = 82,
    PT_OPERATION_PLUS = 90,
    PT_OPERATION_MINUS = 91,
    PT_OPERATION_TIMES = 92,
    PT_OPERATION_DIVISION = 93,
    PT_OPERATION_MOD = 94,
    PT_OPERATION_ABS = 95,
    PT_OPERATION_SQRT = 96,
    PT_OPERATION_SIN = 97,
    PT_OPERATION_COS = 98,
    PT_OPERATION_TAN = 99,
    PT_OPERATION_ASIN = 100,
    PT_OPERATION_ACOS = 101,
    PT_OPERATION_ATAN = 102,
    PT_OPERATION_AND = 103,
    PT_OPERATION_OR = 104,
    PT_OPERATION_NOT = 105,
    PT_OPERATION_XOR = 106,
    PT_OPERATION_RSHIFT = 107,
    PT_OPERATION_LSHIFT = 108,
    PT_OPERATION_ASSIGN = 109,
    PT_OPERATION_MIN = 110,
    PT_OPERATION_MAX = 111,
    PT_OPERATION_AVG = 112,
    PT_OPERATION_UM = 113,
    PT_OPERATION_CALC_EXP = 114,
    PT_OTHER_TIMER_OPERATION = 130,
    PT_OTHER_UM_COPY = 131,
    PT_OTHER_UM_SET = 132,
    PT_OTHER_TP_DATA_WRITE = 133,
    PT_OTHER_TP_DATA_GET = 134,
    PT_OTHER_FLOW_OPERATION = 135,
    PT_OTHER_SUBROUTINE = 136,
    PT_OTHER_EMERGENCY_STOP_STATE_GET = 137,
    PT_OTHER_CLEAR_EMERGENCY = 138,
    PT_OTHER_TIMER = 139,
    PT_OTHER_FLOW_STATE = 140,
    PT_OTHER_TP_DATA_STATE = 141,
    PT_OTHER_EMERGENCY_STOP_STATE = 142,
    PT_OTHER_CLEAR_EMERGENCY_ENABLE = 143,
    PT_OTHER_START = 144,
    PT_OTHER_END = 145,
    PT_OTHER_TIMER_DWELL = 146,
    PT_OTHER_GET_TIMER_VALUE = 147,
    PT_OTHER_TP_DATA_C_WRITE = 148,
    PT_OTHER_TP_DATA_C_GET = 149,
    PT_SCI_SEND = 150,
    PT_SCI_GET_DATA = 151,
    PT_SCI_DATA_CLEAR = 152,
    PT_SCI_GET_DATA_LEN = 153,
    PT_SCI_GET_ERROR = 154,
    PT_SCI_CHECK_DATA_LEN = 155,
    PT_SCI_CHECK_ERROR = 156,
    PT_SCI_SEND_COMP = 157,
    PT_STRING_APPEND = 158,
    PT_STRING_CUT = 159,
    PT_STRING_ATOI = 160,
    PT_STRING_ITOA = 161,
    PT_STRING_GET_STRING_LENGTH = 162,
    PT_STRING_FIND_STRING = 163,
    PT_STRING_COPY = 164,
    PT_STRING_SET = 165,
    PT_STRING_CHECK_STRING = 166,
    PT_SCI_ERROR_CLEAR = 200,
    PT_OTHER_READ_CPU_MEMORY = 300,
    PT_OTHER_WRITE_CPU_MEMORY = 301
  };
};

struct CategoryType {
  enum Value {
    CT_ALL = -2,
    CT_UNKNOWN = -1,
    CT_IO = 0,
    CT_OTHER = 1,
    CT_AXIS = 2,
    CT_AD = 3,
    CT_DA = 4,
    CT_COUNTER = 5,
    CT_OPERATION = 6,
    CT_SCI = 7,
    CT_STRING = 8
  };
};

struct ImageType {
  enum Value { IT_UNKNOWN = -1, IT_TERMINATOR = 0, IT_PROCESS = 1, IT_PRED_PROCESS = 2, IT_DECISION = 3 };
};

// Largest part type value; every defined type lies in 0..kMaxPartType.
const int kMaxPartType = 301;

// One row of the part-type table. class_name is the export key of the record class (null when the
// type has no class); category and image are what a generated record of the type gets (-1 when the
// type is never generated); generated is false for the types the generator returns nothing for.
struct PartTypeRow {
  PartType::Value type;
  const char* enumerator;
  const char* class_name;
  int category;
  int image;
  int part_no;
  const char* display_key;
  bool generated;
};

// The rows in increasing type order, and their number.
const PartTypeRow* GetPartTypeTable();
std::size_t GetPartTypeCount();

// The row of a type, or null when the value is no part type.
const PartTypeRow* FindPartType(int type);

// Controller part number of a type, or -1 when the value is no part type.
int GetPartNo(PartType::Value type);

// Range checks of the stored enumerations (CT_ALL is a query filter, never stored).
bool IsStoredPartType(int value);
bool IsStoredCategoryType(int value);
bool IsStoredImageType(int value);

}  // namespace apl
}  // namespace tavix
