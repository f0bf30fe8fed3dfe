#include "tavix/apl/OutputBlock.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstring>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "tavix/apl/CodePage.h"
#include "tavix/apl/ad/AdInfos.h"
#include "tavix/apl/axis/AxisInfos.h"
#include "tavix/apl/counter/CounterInfos.h"
#include "tavix/apl/da/DaInfos.h"
#include "tavix/apl/io/IoInfos.h"
#include "tavix/apl/operation/OperationInfos.h"
#include "tavix/apl/other/OtherInfos.h"
#include "tavix/apl/sci/SciInfos.h"
#include "tavix/apl/string/StringInfos.h"

namespace tavix {
namespace apl {

namespace {

// The run-time type tests of the table rows. A save tests thousands of records against rows that mostly
// do not match, so each thread remembers, per dynamic type, the answer of every row it has asked: one
// lookup per record, then one array entry per row.
class RowAnswers {
 public:
  explicit RowAnswers(const PartInfo& info) : m_known(Known(info)) {}

  template <class T>
  const T* As(const PartInfo& info) {
    static const std::size_t s_row = s_rows++;
    if (s_row >= m_known.size())
      m_known.resize(s_row + 1, kUnknown);
    signed char& known = m_known[s_row];
    if (known == kUnknown)
      known = dynamic_cast<const T*>(&info) != nullptr;
    return known ? static_cast<const T*>(&info) : nullptr;
  }

 private:
  static constexpr signed char kUnknown = -1;

  static std::vector<signed char>& Known(const PartInfo& info) {
    thread_local std::unordered_map<const std::type_info*, std::vector<signed char>> s_known;
    return s_known[&typeid(info)];
  }

  static std::atomic<std::size_t> s_rows;
  std::vector<signed char>& m_known;
};

std::atomic<std::size_t> RowAnswers::s_rows{0};

// Appends "key=value" lines to a text.
class Lines {
 public:
  explicit Lines(std::string& out, RowAnswers* rows = nullptr) : m_out(out), m_rows(rows) {}

  template <class T>
  const T* As(const PartInfo& info) {
    return m_rows->As<T>(info);
  }

  void Raw(const char* key, const std::string& value) { Line(key, value.data(), value.size()); }
  void Text(const char* key, const std::string& value) {
    if (value.empty())
      Line(key, "", 0);
    else
      Raw(key, OutputTextValue(value));
  }
  void Int(const char* key, int value) {
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Line(key, digits, static_cast<std::size_t>(end - digits));
  }
  void Bool(const char* key, bool value) { Line(key, value ? "1" : "0", 1); }
  void Ini(const char* key, const IniValue& value) { Text(key, value.m_value); }
  void Ium(const char* key, const IUMValue& value) {
    Text(key, value.m_is_um ? value.m_um.m_value : value.m_input);
  }
  void Imm(const char* key, const IMMValue& value) {
    Text(key, value.m_is_mm ? value.m_mm.m_value : value.m_input);
  }
  // A selector and the value record it qualifies.
  void Ium(int sel, const char* key, const IUMValue& value) {
    Int("kind", sel);
    Ium(key, value);
  }
  void Imm(int sel, const char* key, const IMMValue& value) {
    Int("kind", sel);
    Imm(key, value);
  }
  void Ini(int sel, const char* key, const IniValue& value) {
    Int("kind", sel);
    Ini(key, value);
  }

 private:
  // One growth of the text per line.
  void Line(const char* key, const char* value, std::size_t size) {
    const std::size_t key_size = std::strlen(key), at = m_out.size();
    m_out.resize(at + key_size + 1 + size + 2);
    char* to = &m_out[at];
    std::memcpy(to, key, key_size);
    to += key_size;
    *to++ = '=';
    std::memcpy(to, value, size);
    to += size;
    to[0] = '\r';
    to[1] = '\n';
  }

  std::string& m_out;
  RowAnswers* m_rows;
};

// The controller's radix of a conversion: 10 for 0, 16 for 1, else 0.
int Radix(int cardinal) {
  return cardinal == 0 ? 10 : cardinal == 1 ? 16 : 0;
}

void WriteIo(const PartInfo& info, Lines& l) {
  using namespace io;
  if (const auto* p = l.As<BitOutputInfo>(info)) {
    l.Ini("bitName", p->m_bit);
    l.Ium(p->m_valueSel, "outPut", p->m_output);
  } else if (const auto* p = l.As<PortOutputInfo>(info)) {
    l.Ini("portName", p->m_port);
    l.Ium(p->m_valueSel, "data", p->m_data);
  } else if (const auto* p = l.As<BrinkOutputInfo>(info)) {
    l.Ini("bitName", p->m_bit);
    l.Ium(p->m_stateSel, "state", p->m_state);
    l.Ium(p->m_on_timeSel, "onTime", p->m_on_time);
    l.Ium(p->m_off_timeSel, "offTime", p->m_off_time);
  } else if (const auto* p = l.As<InputportGetInfo>(info)) {
    l.Ini("portName", p->m_port);
    l.Ini(p->m_sel, "umName", p->m_um);
  } else if (const auto* p = l.As<OutputportGetInfo>(info)) {
    l.Ini("portName", p->m_port);
    l.Ini(p->m_sel, "umName", p->m_um);
  } else if (const auto* p = l.As<InputBitInfo>(info)) {
    l.Ini("bitName", p->m_bit);
    l.Ium(p->m_valueSel, "inPut", p->m_input);
  } else if (const auto* p = l.As<OutputBitInfo>(info)) {
    l.Ini("bitName", p->m_bit);
    l.Ium(p->m_valueSel, "outPut", p->m_output);
  } else if (const auto* p = l.As<BrinkStatusInfo>(info)) {
    l.Ini("bitName", p->m_bit);
    l.Ium(p->m_valueSel, "status", p->m_status);
  }
}

void WriteOther(const PartInfo& info, Lines& l) {
  using namespace other;
  if (l.As<StartInfo>(info) || l.As<EndInfo>(info) || l.As<ClearEmergencyInfo>(info) ||
      l.As<ClearEmergencyEnableInfo>(info)) {
  } else if (const auto* p = l.As<SubroutineInfo>(info)) {
    l.Text("srName", p->m_name);
  } else if (const auto* p = l.As<TimerOperationInfo>(info)) {
    l.Ini("timerName", p->m_timer);
    l.Int("operation", p->m_operation);
  } else if (const auto* p = l.As<TimerDwellInfo>(info)) {
    l.Ini("timerName", p->m_timer);
    l.Ium(p->m_valueSel, "value", p->m_value);
  } else if (const auto* p = l.As<GetTimerValueInfo>(info)) {
    l.Ini(p->m_sel, "umName", p->m_um);
    l.Ini("timerName", p->m_timer);
  } else if (const auto* p = l.As<UMCopyInfo>(info)) {
    l.Ium(p->m_numSel, "num", p->m_num);
    l.Ini(p->m_dstSel, "dstumName", p->m_dst);
    l.Ini(p->m_srcSel, "srcumName", p->m_src);
  } else if (const auto* p = l.As<TPDataWriteInfo>(info)) {
    l.Ini("tpName", p->m_tp);
    l.Ini("memName", p->m_memory);
    l.Ium(p->m_valueSel, "value", p->m_value);
  } else if (const auto* p = l.As<TPDataGetInfo>(info)) {
    l.Ini("tpName", p->m_tp);
    l.Ini(p->m_sel, "umName", p->m_um);
    l.Ini("memName", p->m_memory);
  } else if (const auto* p = l.As<FlowOperationInfo>(info)) {
    for (const FlowOperationInfo::Single& single : p->m_singles)
      if (single.m_is_valid) {
        l.Text("taskName", single.m_task);
        l.Bool("operation", single.m_operation);
      }
  } else if (const auto* p = l.As<EmergencyStopStateGetInfo>(info)) {
    l.Ini(p->m_sel, "umName", p->m_um);
  } else if (const auto* p = l.As<TimerInfo>(info)) {
    l.Ini("timerName", p->m_timer);
    l.Int("judge", p->m_judge);
    l.Ium(p->m_valueSel, "value", p->m_value);
  } else if (const auto* p = l.As<FlowStateInfo>(info)) {
    l.Text("taskName", p->m_task);
    l.Ium(p->m_stateSel, "state", p->m_state);
  } else if (const auto* p = l.As<TPDataStateInfo>(info)) {
    l.Ini("tpName", p->m_tp);
    l.Ini("memName", p->m_memory);
    l.Int("judge", p->m_judge);
    l.Ium(p->m_valueSel, "value", p->m_value);
  } else if (const auto* p = l.As<EmergencyStopStateInfo>(info)) {
    l.Ium(p->m_stateSel, "state", p->m_state);
  } else if (const auto* p = l.As<TPDataCWriteInfo>(info)) {
    l.Ini("tpName", p->m_tp);
    l.Ini(p->m_memorySel, "memName", p->m_memory);
    l.Ini(p->m_valueSel, "value", p->m_value);
    l.Ium(p->m_numSel, "num", p->m_num);
  } else if (const auto* p = l.As<TPDataCGetInfo>(info)) {
    l.Ini("tpName", p->m_tp);
    l.Ini(p->m_sel, "umName", p->m_um);
    l.Ini(p->m_memorySel, "memName", p->m_memory);
    l.Ium(p->m_numSel, "num", p->m_num);
  } else if (const auto* p = l.As<WriteCPUMemoryInfo>(info)) {
    l.Ium(p->m_numSel, "num", p->m_num);
    l.Ium(p->m_memorySel, "memAdr", p->m_memory);
    l.Ini(p->m_umSel, "umName", p->m_um);
  } else if (const auto* p = l.As<ReadCPUMemoryInfo>(info)) {
    l.Ium(p->m_numSel, "num", p->m_num);
    l.Ini(p->m_umSel, "umName", p->m_um);
    l.Ium(p->m_memorySel, "memAdr", p->m_memory);
  }
}

// The lines of a drive's single before its acceleration: the axis and the three values of the motion.
template <class Single>
void WriteAccelSingle(const Single& s, const char* first_key, const IUMValue& first, Lines& l) {
  l.Ini("axisName", s.m_axis);
  l.Ium(s.m_dirSel, first_key, first);
  l.Ium(s.m_initSpeedSel, "initSpeed", s.m_initSpeed);
  l.Ium(s.m_speedSel, "speed", s.m_speed);
  l.Bool("accelMode", s.m_accel_mode);
  l.Bool("accelSetMode", s.m_accel_set_mode);
  l.Ium(s.m_accel_rateSel, "accelRate", s.m_accel_rate);
}

template <class Info, class Member>
bool WriteDrive(const PartInfo& info, const char* key, Member member, Lines& l) {
  const Info* p = l.As<Info>(info);
  if (!p)
    return false;
  for (const typename Info::Single& s : p->m_singles)
    if (s.m_is_valid)
      WriteAccelSingle(s, key, s.*member, l);
  return true;
}

void WriteAxis(const PartInfo& info, Lines& l) {
  using namespace axis;
  if (WriteDrive<JogDriveInfo>(info, "dir", &JogDriveInfo::Single::m_dir, l) ||
      WriteDrive<InchDriveInfo>(info, "distance", &InchDriveInfo::Single::m_distance, l) ||
      WriteDrive<ABSDriveInfo>(info, "pos", &ABSDriveInfo::Single::m_position, l) ||
      WriteDrive<ORGDriveInfo>(info, "dir", &ORGDriveInfo::Single::m_dir, l)) {
  } else if (const auto* p = l.As<AbortInfo>(info)) {
    for (const AbortInfo::Single& s : p->m_singles)
      if (s.m_is_valid) {
        l.Ini("axisName", s.m_axis);
        l.Bool("stopKind", s.m_stop_kind);
        l.Bool("accelSetMode", s.m_accel_set_mode);
        l.Ium(s.m_accel_rateSel, "accelRate", s.m_accel_rate);
      }
  } else if (const auto* p = l.As<SpeedOverrideInfo>(info)) {
    l.Ini("axisName", p->m_axis);
    l.Ium(p->m_speedSel, "speed", p->m_speed);
  } else if (const auto* p = l.As<PositionOverrideInfo>(info)) {
    l.Ini("axisName", p->m_axis);
    l.Bool("abs_inc", p->m_abs_inc);
    l.Ium(p->m_distanceSel, "distance", p->m_distance);
  } else if (const auto* p = l.As<CurrentValueWriteInfo>(info)) {
    l.Ini("axisName", p->m_axis);
    l.Int("counterSel", p->m_counter_sel);
    l.Ium(p->m_posSel, "pos", p->m_position);
  } else if (const auto* p = l.As<SingleAxisOutputInfo>(info)) {
    l.Ini("axisName", p->m_axis);
    l.Ium(p->m_outputSel, "outPut", p->m_output);
  } else if (const auto* p = l.As<AxisPositionGetInfo>(info)) {
    l.Ini("axisName", p->m_axis);
    l.Bool("counterSel", p->m_counter_sel);
    l.Ini(p->m_sel, "umName", p->m_um);
  } else if (const auto* p = l.As<AxisBehaviorStateInfo>(info)) {
    l.Ini("axisName", p->m_axis);
    l.Ium(p->m_stateSel, "state", p->m_state);
  } else if (const auto* p = l.As<ORGIngInfo>(info)) {
    l.Ini("axisName", p->m_axis);
    l.Ium(p->m_stateSel, "state", p->m_state);
  } else if (const auto* p = l.As<AxisPositionInfo>(info)) {
    l.Ini("axisName", p->m_axis);
    l.Int("judge", p->m_judge);
    l.Bool("counterSel", p->m_counter_sel);
    l.Ium(p->m_posSel, "pos", p->m_position);
  } else if (const auto* p = l.As<SingleAxisInputInfo>(info)) {
    l.Ini("axisName", p->m_axis);
    l.Ium(p->m_inputSel, "inPut", p->m_input);
  }
}

// Channel tables: a value written, a value read into a user memory, a value compared.
template <class Write, class Get, class Compare>
void WriteChannel(const PartInfo& info, Lines& l) {
  if (const auto* p = l.As<Write>(info)) {
    l.Ini("chName", p->m_ch);
    l.Ium(p->m_valueSel, "value", p->m_value);
  } else if (const auto* p = l.As<Get>(info)) {
    l.Ini("chName", p->m_ch);
    l.Ini(p->m_sel, "umName", p->m_um);
  } else if (const auto* p = l.As<Compare>(info)) {
    l.Ini("chName", p->m_ch);
    l.Int("judge", p->m_judge);
    l.Ium(p->m_valueSel, "value", p->m_value);
  }
}

void WriteDa(const PartInfo& info, Lines& l) {
  using namespace da;
  if (const auto* p = l.As<SlopeOutputInfo>(info)) {
    l.Ini("chName", p->m_ch);
    l.Ium(p->m_valueSel, "value", p->m_value);
    l.Ium(p->m_timeSel, "time", p->m_time);
  } else if (const auto* p = l.As<SlopeStopInfo>(info)) {
    l.Ini("chName", p->m_ch);
  } else {
    // The other classes of the table derive from none of these two.
    WriteChannel<SpecifiedOutputInfo, DAValueGetInfo, DAValueInfo>(info, l);
  }
}

// A formula on one line: CR LF, lone CR and lone LF are dropped.
std::string OneLine(const std::string& text) {
  std::string line;
  line.reserve(text.size());
  for (const char c : text)
    if (c != '\r' && c != '\n')
      line += c;
  return line;
}

void WriteOperation(const PartInfo& info, Lines& l) {
  using namespace operation;
  if (const auto* p = l.As<Type0Info>(info)) {
    l.Ini(p->m_sel, "umName", p->m_um);
    l.Ium(p->m_value0Sel, "value", p->m_value0);
    l.Ium(p->m_value1Sel, "value", p->m_value1);
  } else if (const auto* p = l.As<Type1Info>(info)) {
    l.Ini(p->m_sel, "umName", p->m_um);
    l.Ium(p->m_valueSel, "value", p->m_value);
  } else if (const auto* p = l.As<Type2Info>(info)) {
    l.Ini(p->m_sel, "umName", p->m_um);
    l.Ini("umName", p->m_top_um);
    l.Ium(p->m_valueSel, "value", p->m_value);
  } else if (const auto* p = l.As<UMInfo>(info)) {
    l.Int("judge", p->m_judge);
    l.Ini(p->m_sel, "umName", p->m_um);
    l.Ium(p->m_valueSel, "value", p->m_value);
  } else if (const auto* p = l.As<CalcExpInfo>(info)) {
    l.Ini(p->m_sel, "umName", p->m_um);
    l.Raw("value", ConvertSjisToUtf8(OneLine(p->m_numFormula)));
  }
}

void WriteSci(const PartInfo& info, Lines& l) {
  using namespace sci;
  if (const auto* p = l.As<SendInfo>(info)) {
    l.Ini("chName", p->m_ch);
    l.Imm(p->m_valueSel, "string", p->m_value);
  } else if (const auto* p = l.As<GetDataInfo>(info)) {
    l.Ini("chName", p->m_ch);
    l.Ini(p->m_sel, "umName", p->m_mm);
    l.Ium(p->m_umsel, "length", p->m_um);
  } else if (const auto* p = l.As<DataClearInfo>(info)) {
    l.Ini("chName", p->m_ch);
  } else if (const auto* p = l.As<GetDataLenInfo>(info)) {
    l.Ini("chName", p->m_ch);
    l.Ini(p->m_sel, "umName", p->m_um);
  } else if (const auto* p = l.As<CheckDataLenInfo>(info)) {
    l.Ini("chName", p->m_ch);
    l.Int("judge", p->m_judge);
    l.Ium(p->m_valueSel, "value", p->m_value);
  } else if (const auto* p = l.As<CheckErrorInfo>(info)) {
    l.Ini("chName", p->m_ch);
  } else if (const auto* p = l.As<GetErrorInfo>(info)) {
    l.Ini("chName", p->m_ch);
    l.Ini(p->m_sel, "umName", p->m_um);
  } else if (const auto* p = l.As<SendCompInfo>(info)) {
    l.Ini("chName", p->m_ch);
  } else if (const auto* p = l.As<ErrorClearInfo>(info)) {
    l.Ini("chName", p->m_ch);
  }
}

void WriteString(const PartInfo& info, Lines& l) {
  using namespace string;
  if (const auto* p = l.As<Type0Info>(info)) {
    l.Ini(p->m_sel, "mmName", p->m_mm);
    l.Imm(p->m_value0Sel, "string1", p->m_value0);
    l.Imm(p->m_value1Sel, "string2", p->m_value1);
  } else if (const auto* p = l.As<TypeJudgeInfo>(info)) {
    l.Imm(p->m_value0Sel, "string1", p->m_value0);
    l.Int("judge", p->m_judge);
    l.Imm(p->m_value1Sel, "string2", p->m_value1);
  } else if (const auto* p = l.As<CutInfo>(info)) {
    l.Ini(p->m_sel, "mmName", p->m_mm);
    l.Ini(p->m_mmSpecifySel, "string", p->m_mmSpecify);
    l.Ium(p->m_startPosSel, "startPos", p->m_startPos);
    l.Ium(p->m_numSel, "value", p->m_num);
  } else if (const auto* p = l.As<AtoIInfo>(info)) {
    l.Ini(p->m_sel, "umName", p->m_um);
    l.Ini(p->m_mmSpecifySel, "string", p->m_mmSpecify);
    l.Int("kind", 0);
    l.Int("cardinalNum", Radix(p->m_cardinalNum));
  } else if (const auto* p = l.As<ItoAInfo>(info)) {
    l.Ini(p->m_sel, "mmName", p->m_mm);
    l.Ini(p->m_umSpecifySel, "value", p->m_umSpecify);
    l.Int("kind", 0);
    l.Int("cardinalNum", Radix(p->m_cardinalNum));
  } else if (const auto* p = l.As<GetStringLengthInfo>(info)) {
    l.Ini(p->m_sel, "umName", p->m_um);
    l.Ini(p->m_mmSpecifySel, "string", p->m_mmSpecify);
  } else if (const auto* p = l.As<FindStringInfo>(info)) {
    l.Ini(p->m_sel, "umName", p->m_um);
    l.Ini(p->m_mmSpecifySel, "mmName", p->m_mmSpecify);
    l.Imm(p->m_mmFindSel, "string", p->m_mmFind);
    l.Int("kind", 0);
    l.Int("dirFind", p->m_dirSel);
    l.Ium(p->m_startPosSel, "startPos", p->m_startPos);
  } else if (const auto* p = l.As<CopyInfo>(info)) {
    l.Ini(p->m_sel, "mmName1", p->m_mm);
    l.Ini(p->m_mmSpecifySel, "mmName2", p->m_mmSpecify);
    l.Ium(p->m_numSel, "value", p->m_num);
  } else if (const auto* p = l.As<SetInfo>(info)) {
    l.Ini(p->m_sel, "mmName", p->m_mm);
    l.Imm(p->m_mmSpecifySel, "value1", p->m_mmSpecify);
    l.Ium(p->m_numSel, "value2", p->m_num);
  }
}

void WriteParameters(const PartInfo& info, Lines& l) {
  switch (info.m_ctype) {
    case CategoryType::CT_IO:
      WriteIo(info, l);
      break;
    case CategoryType::CT_OTHER:
      WriteOther(info, l);
      break;
    case CategoryType::CT_AXIS:
      WriteAxis(info, l);
      break;
    case CategoryType::CT_AD:
      WriteChannel<ad::PresetInfo, ad::ADValueGetInfo, ad::ADValueInfo>(info, l);
      break;
    case CategoryType::CT_DA:
      WriteDa(info, l);
      break;
    case CategoryType::CT_COUNTER:
      WriteChannel<counter::ValueWriteInfo, counter::CounterValueGetInfo, counter::CounterValueInfo>(info, l);
      break;
    case CategoryType::CT_OPERATION:
      WriteOperation(info, l);
      break;
    case CategoryType::CT_SCI:
      WriteSci(info, l);
      break;
    case CategoryType::CT_STRING:
      WriteString(info, l);
      break;
    default:
      break;
  }
}

}  // namespace

std::string OutputTextValue(const std::string& text) {
  if (std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }))
    return ConvertSjisToUtf8(text);
  std::string escaped;
  escaped.reserve(text.size());
  for (std::string::size_type i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        ++i;
      escaped += "\\r\\n";
    } else {
      escaped += c;
    }
  }
  return ConvertSjisToUtf8(escaped);
}

void AppendOutputHeader(const std::string& task_id, const TaskInfo& info, std::string& out) {
  Lines l(out);
  l.Text("taskID", task_id);
  l.Int("taskKind", info.m_ttype);
  l.Int("startState", info.m_sstate);
  l.Int("emgState", info.m_estate);
}

void AppendPartBlock(const PartInfo& info, std::string& out) {
  RowAnswers rows(info);
  Lines l(out, &rows);
  l.Int("partsNo", GetPartNo(info.m_ptype));
  if (info.m_ptype != PartType::PT_OTHER_START)
    l.Int("stepID", info.m_export_data.m_step_id);
  WriteParameters(info, l);
  l.Text("comment", info.m_comment.empty() ? info.m_tag : info.m_comment);
  if (info.m_ptype != PartType::PT_OTHER_END) {
    l.Int("next_t", info.m_export_data.m_next_t);
    l.Int("next_f", info.m_export_data.m_next_f);
  }
}

}  // namespace apl
}  // namespace tavix
