// Lines of the controller program file for the header and for one part's record.
#include <functional>
#include <locale>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include "tavix/apl/OutputBlock.h"
#include "tavix/apl/ad/AdInfos.h"
#include "tavix/apl/axis/AxisInfos.h"
#include "tavix/apl/counter/CounterInfos.h"
#include "tavix/apl/da/DaInfos.h"
#include "tavix/apl/io/IoInfos.h"
#include "tavix/apl/operation/OperationInfos.h"
#include "tavix/apl/other/OtherInfos.h"
#include "tavix/apl/sci/SciInfos.h"
#include "tavix/apl/string/StringInfos.h"

namespace {

namespace apl = tavix::apl;
using apl::CategoryType;
using apl::IMMValue;
using apl::IniValue;
using apl::IUMValue;
using apl::PartInfo;
using apl::PartType;

IniValue Ini(const std::string& value) {
  IniValue ini;
  ini.m_section = "SEC";
  ini.m_key = "key_of_" + value;  // never written
  ini.m_value = value;
  return ini;
}
// A literal whose reference is set too, and a reference whose literal is set too: only the chosen one is
// written.
IUMValue Lit(const std::string& literal) {
  IUMValue v(literal);
  v.m_um = Ini("unused_um");
  return v;
}
IUMValue Um(const std::string& value) {
  IUMValue v(Ini(value));
  v.m_input = "unused_literal";
  return v;
}
IMMValue MLit(const std::string& literal) {
  IMMValue v(literal);
  v.m_mm = Ini("unused_mm");
  return v;
}
IMMValue Mm(const std::string& value) {
  IMMValue v(Ini(value));
  v.m_input = "unused_literal";
  return v;
}

// The lines, each ended by CR LF.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}

std::string Block(const PartInfo& info) {
  std::string out;
  apl::AppendPartBlock(info, out);
  return out;
}

struct Row {
  const char* name;
  CategoryType::Value category;
  std::function<boost::shared_ptr<PartInfo>()> make;
  std::vector<std::string> lines;  // the parameter lines
};

template <class T>
boost::shared_ptr<PartInfo> Make(const std::function<void(T&)>& set) {
  boost::shared_ptr<T> info = boost::make_shared<T>();
  set(*info);
  return info;
}

template <class Single>
Single AccelSingle(bool valid, const std::string& axis) {
  Single s;
  s.m_is_valid = valid;
  s.m_axis = Ini(axis);
  s.m_initSpeedSel = 3;
  s.m_initSpeed = Lit("100");
  s.m_speedSel = 1;
  s.m_speed = Um("spd");
  s.m_accel_mode = true;
  s.m_accel_set_mode = false;
  s.m_accel_rateSel = 2;
  s.m_accel_rate = Um("rate");
  return s;
}

// The lines of one valid drive single after its first motion value (see AccelSingle).
std::vector<std::string> AccelTail() {
  return {"kind=3",      "initSpeed=100",  "kind=1", "speed=spd",
          "accelMode=1", "accelSetMode=0", "kind=2", "accelRate=rate"};
}
std::vector<std::string> Cat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Row> Rows() {
  using namespace apl;
  const auto io = CategoryType::CT_IO, other = CategoryType::CT_OTHER, axis = CategoryType::CT_AXIS,
             ad = CategoryType::CT_AD, da = CategoryType::CT_DA, counter = CategoryType::CT_COUNTER,
             operation = CategoryType::CT_OPERATION, sci = CategoryType::CT_SCI,
             str = CategoryType::CT_STRING;
  return {
      // io
      {"BitOutput",
       io,
       [] {
         return Make<io::BitOutputInfo>([](io::BitOutputInfo& i) {
           i.m_bit = Ini("b0");
           i.m_valueSel = 1;
           i.m_output = Um("u1");
         });
       },
       {"bitName=b0", "kind=1", "outPut=u1"}},
      {"PortOutput",
       io,
       [] {
         return Make<io::PortOutputInfo>([](io::PortOutputInfo& i) {
           i.m_port = Ini("p0");
           i.m_valueSel = 0;
           i.m_data = Lit("255");
         });
       },
       {"portName=p0", "kind=0", "data=255"}},
      {"BrinkOutput",
       io,
       [] {
         return Make<io::BrinkOutputInfo>([](io::BrinkOutputInfo& i) {
           i.m_bit = Ini("b1");
           i.m_stateSel = 1;
           i.m_state = Um("st");
           i.m_on_timeSel = 0;
           i.m_on_time = Lit("10");
           i.m_off_timeSel = 2;
           i.m_off_time = Um("off");
         });
       },
       {"bitName=b1", "kind=1", "state=st", "kind=0", "onTime=10", "kind=2", "offTime=off"}},
      {"InputportGet",
       io,
       [] {
         return Make<io::InputportGetInfo>([](io::InputportGetInfo& i) {
           i.m_port = Ini("ip");
           i.m_sel = 3;
           i.m_um = Ini("tp3");
         });
       },
       {"portName=ip", "kind=3", "umName=tp3"}},
      {"OutputportGet",
       io,
       [] {
         return Make<io::OutputportGetInfo>([](io::OutputportGetInfo& i) {
           i.m_port = Ini("op");
           i.m_sel = 2;
           i.m_um = Ini("u2");
         });
       },
       {"portName=op", "kind=2", "umName=u2"}},
      {"InputBit",
       io,
       [] {
         return Make<io::InputBitInfo>([](io::InputBitInfo& i) {
           i.m_bit = Ini("ib");
           i.m_valueSel = 0;
           i.m_input = Lit("0");
         });
       },
       {"bitName=ib", "kind=0", "inPut=0"}},
      {"OutputBit",
       io,
       [] {
         return Make<io::OutputBitInfo>([](io::OutputBitInfo& i) {
           i.m_bit = Ini("ob");
           i.m_valueSel = 2;
           i.m_output = Um("u9");
         });
       },
       {"bitName=ob", "kind=2", "outPut=u9"}},
      {"BrinkStatus",
       io,
       [] {
         return Make<io::BrinkStatusInfo>([](io::BrinkStatusInfo& i) {
           i.m_bit = Ini("bs");
           i.m_valueSel = 1;
           i.m_status = Um("u4");
         });
       },
       {"bitName=bs", "kind=1", "status=u4"}},
      // other
      {"Start", other, [] { return Make<other::StartInfo>([](other::StartInfo&) {}); }, {}},
      {"End", other, [] { return Make<other::EndInfo>([](other::EndInfo&) {}); }, {}},
      {"ClearEmergency",
       other,
       [] { return Make<other::ClearEmergencyInfo>([](other::ClearEmergencyInfo&) {}); },
       {}},
      {"ClearEmergencyEnable",
       other,
       [] { return Make<other::ClearEmergencyEnableInfo>([](other::ClearEmergencyEnableInfo&) {}); },
       {}},
      {"Subroutine",
       other,
       [] { return Make<other::SubroutineInfo>([](other::SubroutineInfo& i) { i.m_name = "sub1"; }); },
       {"srName=sub1"}},
      {"TimerOperation",
       other,
       [] {
         return Make<other::TimerOperationInfo>([](other::TimerOperationInfo& i) {
           i.m_timer = Ini("t1");
           i.m_operation = 2;
         });
       },
       {"timerName=t1", "operation=2"}},
      {"TimerDwell",
       other,
       [] {
         return Make<other::TimerDwellInfo>([](other::TimerDwellInfo& i) {
           i.m_timer = Ini("t2");
           i.m_valueSel = 0;
           i.m_value = Lit("500");
         });
       },
       {"timerName=t2", "kind=0", "value=500"}},
      {"GetTimerValue",
       other,
       [] {
         return Make<other::GetTimerValueInfo>([](other::GetTimerValueInfo& i) {
           i.m_timer = Ini("t3");
           i.m_sel = 2;
           i.m_um = Ini("u3");
         });
       },
       {"kind=2", "umName=u3", "timerName=t3"}},
      {"UMCopy",
       other,
       [] {
         return Make<other::UMCopyInfo>([](other::UMCopyInfo& i) {
           i.m_numSel = 1;
           i.m_num = Um("n");
           i.m_dstSel = 2;
           i.m_dst = Ini("d");
           i.m_srcSel = 1;
           i.m_src = Ini("s");
         });
       },
       {"kind=1", "num=n", "kind=2", "dstumName=d", "kind=1", "srcumName=s"}},
      {"TPDataWrite",
       other,
       [] {
         return Make<other::TPDataWriteInfo>([](other::TPDataWriteInfo& i) {
           i.m_tp = Ini("tp");
           i.m_memory = Ini("mem");
           i.m_valueSel = 1;
           i.m_value = Um("v");
         });
       },
       {"tpName=tp", "memName=mem", "kind=1", "value=v"}},
      {"TPDataGet",
       other,
       [] {
         return Make<other::TPDataGetInfo>([](other::TPDataGetInfo& i) {
           i.m_tp = Ini("tp");
           i.m_sel = 1;
           i.m_um = Ini("u");
           i.m_memory = Ini("mem");
         });
       },
       {"tpName=tp", "kind=1", "umName=u", "memName=mem"}},
      {"FlowOperation",
       other,
       [] {
         return Make<other::FlowOperationInfo>([](other::FlowOperationInfo& i) {
           other::FlowOperationInfo::Single a, b, c;
           a.m_is_valid = true;
           a.m_task = "taskA";
           a.m_operation = false;
           b.m_is_valid = false;
           b.m_task = "skipped";
           c.m_is_valid = true;
           c.m_task = "taskC";
           c.m_operation = true;
           i.m_singles = {a, b, c};
         });
       },
       {"taskName=taskA", "operation=0", "taskName=taskC", "operation=1"}},
      {"EmergencyStopStateGet",
       other,
       [] {
         return Make<other::EmergencyStopStateGetInfo>([](other::EmergencyStopStateGetInfo& i) {
           i.m_sel = 2;
           i.m_um = Ini("eu");
         });
       },
       {"kind=2", "umName=eu"}},
      {"Timer",
       other,
       [] {
         return Make<other::TimerInfo>([](other::TimerInfo& i) {
           i.m_timer = Ini("t4");
           i.m_judge = 5;
           i.m_valueSel = 0;
           i.m_value = Lit("7");
         });
       },
       {"timerName=t4", "judge=5", "kind=0", "value=7"}},
      {"FlowState",
       other,
       [] {
         return Make<other::FlowStateInfo>([](other::FlowStateInfo& i) {
           i.m_task = "prog";
           i.m_stateSel = 1;
           i.m_state = Um("fs");
         });
       },
       {"taskName=prog", "kind=1", "state=fs"}},
      {"TPDataState",
       other,
       [] {
         return Make<other::TPDataStateInfo>([](other::TPDataStateInfo& i) {
           i.m_tp = Ini("tp");
           i.m_memory = Ini("m");
           i.m_judge = 3;
           i.m_valueSel = 2;
           i.m_value = Um("x");
         });
       },
       {"tpName=tp", "memName=m", "judge=3", "kind=2", "value=x"}},
      {"EmergencyStopState",
       other,
       [] {
         return Make<other::EmergencyStopStateInfo>([](other::EmergencyStopStateInfo& i) {
           i.m_stateSel = 0;
           i.m_state = Lit("0");
         });
       },
       {"kind=0", "state=0"}},
      {"TPDataCWrite",
       other,
       [] {
         return Make<other::TPDataCWriteInfo>([](other::TPDataCWriteInfo& i) {
           i.m_tp = Ini("tp");
           i.m_memorySel = 1;
           i.m_memory = Ini("m");
           i.m_valueSel = 2;
           i.m_value = Ini("v");
           i.m_numSel = 0;
           i.m_num = Lit("4");
         });
       },
       {"tpName=tp", "kind=1", "memName=m", "kind=2", "value=v", "kind=0", "num=4"}},
      {"TPDataCGet",
       other,
       [] {
         return Make<other::TPDataCGetInfo>([](other::TPDataCGetInfo& i) {
           i.m_tp = Ini("tp");
           i.m_sel = 2;
           i.m_um = Ini("u");
           i.m_memorySel = 1;
           i.m_memory = Ini("m");
           i.m_numSel = 1;
           i.m_num = Um("n");
         });
       },
       {"tpName=tp", "kind=2", "umName=u", "kind=1", "memName=m", "kind=1", "num=n"}},
      {"WriteCPUMemory",
       other,
       [] {
         return Make<other::WriteCPUMemoryInfo>([](other::WriteCPUMemoryInfo& i) {
           i.m_numSel = 0;
           i.m_num = Lit("8");
           i.m_memorySel = 1;
           i.m_memory = Um("adr");
           i.m_umSel = 2;
           i.m_um = Ini("u");
         });
       },
       {"kind=0", "num=8", "kind=1", "memAdr=adr", "kind=2", "umName=u"}},
      {"ReadCPUMemory",
       other,
       [] {
         return Make<other::ReadCPUMemoryInfo>([](other::ReadCPUMemoryInfo& i) {
           i.m_numSel = 2;
           i.m_num = Um("n");
           i.m_umSel = 1;
           i.m_um = Ini("u");
           i.m_memorySel = 0;
           i.m_memory = Lit("4096");
         });
       },
       {"kind=2", "num=n", "kind=1", "umName=u", "kind=0", "memAdr=4096"}},
      // axis
      {"JogDrive", axis,
       [] {
         return Make<axis::JogDriveInfo>([](axis::JogDriveInfo& i) {
           auto a = AccelSingle<axis::JogDriveInfo::Single>(true, "X");
           a.m_dirSel = 0;
           a.m_dir = Lit("-1");
           auto b = AccelSingle<axis::JogDriveInfo::Single>(false, "Y");
           i.m_singles = {a, b};
         });
       },
       Cat({"axisName=X", "kind=0", "dir=-1"}, AccelTail())},
      {"InchDrive", axis,
       [] {
         return Make<axis::InchDriveInfo>([](axis::InchDriveInfo& i) {
           auto a = AccelSingle<axis::InchDriveInfo::Single>(true, "X");
           a.m_dirSel = 1;
           a.m_distance = Um("dist");
           auto b = AccelSingle<axis::InchDriveInfo::Single>(true, "Z");
           b.m_dirSel = 0;
           b.m_distance = Lit("30");
           i.m_singles = {a, b};
         });
       },
       Cat(Cat(Cat({"axisName=X", "kind=1", "distance=dist"}, AccelTail()),
               {"axisName=Z", "kind=0", "distance=30"}),
           AccelTail())},
      {"ABSDrive", axis,
       [] {
         return Make<axis::ABSDriveInfo>([](axis::ABSDriveInfo& i) {
           auto a = AccelSingle<axis::ABSDriveInfo::Single>(true, "U");
           a.m_dirSel = 2;
           a.m_position = Um("pos");
           i.m_singles = {a};
         });
       },
       Cat({"axisName=U", "kind=2", "pos=pos"}, AccelTail())},
      {"ORGDrive", axis,
       [] {
         return Make<axis::ORGDriveInfo>([](axis::ORGDriveInfo& i) {
           auto a = AccelSingle<axis::ORGDriveInfo::Single>(true, "V");
           a.m_dirSel = 0;
           a.m_dir = Lit("1");
           i.m_singles = {a};
         });
       },
       Cat({"axisName=V", "kind=0", "dir=1"}, AccelTail())},
      {"Abort",
       axis,
       [] {
         return Make<axis::AbortInfo>([](axis::AbortInfo& i) {
           axis::AbortInfo::Single a, b;
           a.m_is_valid = true;
           a.m_axis = Ini("X");
           a.m_stop_kind = true;
           a.m_accel_set_mode = false;
           a.m_accel_rateSel = 1;
           a.m_accel_rate = Um("r");
           b.m_is_valid = false;
           b.m_axis = Ini("Y");
           i.m_singles = {b, a};
         });
       },
       {"axisName=X", "stopKind=1", "accelSetMode=0", "kind=1", "accelRate=r"}},
      {"SpeedOverride",
       axis,
       [] {
         return Make<axis::SpeedOverrideInfo>([](axis::SpeedOverrideInfo& i) {
           i.m_axis = Ini("X");
           i.m_speedSel = 0;
           i.m_speed = Lit("1200");
         });
       },
       {"axisName=X", "kind=0", "speed=1200"}},
      {"PositionOverride",
       axis,
       [] {
         return Make<axis::PositionOverrideInfo>([](axis::PositionOverrideInfo& i) {
           i.m_axis = Ini("X");
           i.m_abs_inc = true;
           i.m_distanceSel = 1;
           i.m_distance = Um("d");
         });
       },
       {"axisName=X", "abs_inc=1", "kind=1", "distance=d"}},
      {"CurrentValueWrite",
       axis,
       [] {
         return Make<axis::CurrentValueWriteInfo>([](axis::CurrentValueWriteInfo& i) {
           i.m_axis = Ini("X");
           i.m_counter_sel = 2;
           i.m_posSel = 0;
           i.m_position = Lit("-5");
         });
       },
       {"axisName=X", "counterSel=2", "kind=0", "pos=-5"}},
      {"ServoOnOutput (single-axis output)",
       axis,
       [] {
         return Make<axis::ServoOnOutputInfo>([](axis::ServoOnOutputInfo& i) {
           i.m_axis = Ini("X");
           i.m_outputSel = 1;
           i.m_output = Um("o");
         });
       },
       {"axisName=X", "kind=1", "outPut=o"}},
      {"DeviationClear (single-axis output)",
       axis,
       [] {
         return Make<axis::DeviationClearInfo>([](axis::DeviationClearInfo& i) {
           i.m_axis = Ini("Y");
           i.m_outputSel = 0;
           i.m_output = Lit("0");
         });
       },
       {"axisName=Y", "kind=0", "outPut=0"}},
      {"AxisPositionGet",
       axis,
       [] {
         return Make<axis::AxisPositionGetInfo>([](axis::AxisPositionGetInfo& i) {
           i.m_axis = Ini("X");
           i.m_counter_sel = true;
           i.m_sel = 2;
           i.m_um = Ini("u");
         });
       },
       {"axisName=X", "counterSel=1", "kind=2", "umName=u"}},
      {"AxisBehaviorState",
       axis,
       [] {
         return Make<axis::AxisBehaviorStateInfo>([](axis::AxisBehaviorStateInfo& i) {
           i.m_axis = Ini("X");
           i.m_stateSel = 1;
           i.m_state = Um("s");
         });
       },
       {"axisName=X", "kind=1", "state=s"}},
      {"ORGIng",
       axis,
       [] {
         return Make<axis::ORGIngInfo>([](axis::ORGIngInfo& i) {
           i.m_axis = Ini("Z");
           i.m_stateSel = 0;
           i.m_state = Lit("0");
         });
       },
       {"axisName=Z", "kind=0", "state=0"}},
      {"AxisPosition",
       axis,
       [] {
         return Make<axis::AxisPositionInfo>([](axis::AxisPositionInfo& i) {
           i.m_axis = Ini("X");
           i.m_judge = 4;
           i.m_counter_sel = false;
           i.m_posSel = 1;
           i.m_position = Um("p");
         });
       },
       {"axisName=X", "judge=4", "counterSel=0", "kind=1", "pos=p"}},
      {"ELMinus (single-axis input)",
       axis,
       [] {
         return Make<axis::ELMinusInfo>([](axis::ELMinusInfo& i) {
           i.m_axis = Ini("X");
           i.m_inputSel = 2;
           i.m_input = Um("in");
         });
       },
       {"axisName=X", "kind=2", "inPut=in"}},
      {"INP (single-axis input)",
       axis,
       [] {
         return Make<axis::INPInfo>([](axis::INPInfo& i) {
           i.m_axis = Ini("W");
           i.m_inputSel = 0;
           i.m_input = Lit("1");
         });
       },
       {"axisName=W", "kind=0", "inPut=1"}},
      // ad
      {"Preset",
       ad,
       [] {
         return Make<ad::PresetInfo>([](ad::PresetInfo& i) {
           i.m_ch = Ini("ch");
           i.m_valueSel = 1;
           i.m_value = Um("v");
         });
       },
       {"chName=ch", "kind=1", "value=v"}},
      {"ADValueGet",
       ad,
       [] {
         return Make<ad::ADValueGetInfo>([](ad::ADValueGetInfo& i) {
           i.m_ch = Ini("ch");
           i.m_sel = 2;
           i.m_um = Ini("u");
         });
       },
       {"chName=ch", "kind=2", "umName=u"}},
      {"ADValue",
       ad,
       [] {
         return Make<ad::ADValueInfo>([](ad::ADValueInfo& i) {
           i.m_ch = Ini("ch");
           i.m_judge = 1;
           i.m_valueSel = 0;
           i.m_value = Lit("12");
         });
       },
       {"chName=ch", "judge=1", "kind=0", "value=12"}},
      // da
      {"SpecifiedOutput",
       da,
       [] {
         return Make<da::SpecifiedOutputInfo>([](da::SpecifiedOutputInfo& i) {
           i.m_ch = Ini("ch");
           i.m_valueSel = 0;
           i.m_value = Lit("3");
         });
       },
       {"chName=ch", "kind=0", "value=3"}},
      {"SlopeOutput",
       da,
       [] {
         return Make<da::SlopeOutputInfo>([](da::SlopeOutputInfo& i) {
           i.m_ch = Ini("ch");
           i.m_valueSel = 1;
           i.m_value = Um("v");
           i.m_timeSel = 0;
           i.m_time = Lit("250");
         });
       },
       {"chName=ch", "kind=1", "value=v", "kind=0", "time=250"}},
      {"SlopeStop",
       da,
       [] { return Make<da::SlopeStopInfo>([](da::SlopeStopInfo& i) { i.m_ch = Ini("ch2"); }); },
       {"chName=ch2"}},
      {"DAValueGet",
       da,
       [] {
         return Make<da::DAValueGetInfo>([](da::DAValueGetInfo& i) {
           i.m_ch = Ini("ch");
           i.m_sel = 1;
           i.m_um = Ini("u");
         });
       },
       {"chName=ch", "kind=1", "umName=u"}},
      {"DAValue",
       da,
       [] {
         return Make<da::DAValueInfo>([](da::DAValueInfo& i) {
           i.m_ch = Ini("ch");
           i.m_judge = 2;
           i.m_valueSel = 2;
           i.m_value = Um("v");
         });
       },
       {"chName=ch", "judge=2", "kind=2", "value=v"}},
      // counter
      {"ValueWrite",
       counter,
       [] {
         return Make<counter::ValueWriteInfo>([](counter::ValueWriteInfo& i) {
           i.m_ch = Ini("c");
           i.m_valueSel = 0;
           i.m_value = Lit("99");
         });
       },
       {"chName=c", "kind=0", "value=99"}},
      {"CounterValueGet",
       counter,
       [] {
         return Make<counter::CounterValueGetInfo>([](counter::CounterValueGetInfo& i) {
           i.m_ch = Ini("c");
           i.m_sel = 2;
           i.m_um = Ini("u");
         });
       },
       {"chName=c", "kind=2", "umName=u"}},
      {"CounterValue",
       counter,
       [] {
         return Make<counter::CounterValueInfo>([](counter::CounterValueInfo& i) {
           i.m_ch = Ini("c");
           i.m_judge = 3;
           i.m_valueSel = 1;
           i.m_value = Um("v");
         });
       },
       {"chName=c", "judge=3", "kind=1", "value=v"}},
      // operation
      {"Minus (binary)",
       operation,
       [] {
         return Make<operation::MinusInfo>([](operation::MinusInfo& i) {
           i.m_sel = 2;
           i.m_um = Ini("r");
           i.m_value0Sel = 0;
           i.m_value0 = Lit("5");
           i.m_value1Sel = 1;
           i.m_value1 = Um("b");
         });
       },
       {"kind=2", "umName=r", "kind=0", "value=5", "kind=1", "value=b"}},
      {"Sin (unary)",
       operation,
       [] {
         return Make<operation::SinInfo>([](operation::SinInfo& i) {
           i.m_sel = 1;
           i.m_um = Ini("r");
           i.m_valueSel = 2;
           i.m_value = Um("a");
         });
       },
       {"kind=1", "umName=r", "kind=2", "value=a"}},
      {"AVG (range)",
       operation,
       [] {
         return Make<operation::AVGInfo>([](operation::AVGInfo& i) {
           i.m_sel = 1;
           i.m_um = Ini("r");
           i.m_top_um = Ini("top");
           i.m_valueSel = 0;
           i.m_value = Lit("10");
         });
       },
       {"kind=1", "umName=r", "umName=top", "kind=0", "value=10"}},
      {"UM",
       operation,
       [] {
         return Make<operation::UMInfo>([](operation::UMInfo& i) {
           i.m_judge = 5;
           i.m_sel = 2;
           i.m_um = Ini("u");
           i.m_valueSel = 1;
           i.m_value = Um("v");
         });
       },
       {"judge=5", "kind=2", "umName=u", "kind=1", "value=v"}},
      {"CalcExp",
       operation,
       [] {
         return Make<operation::CalcExpInfo>([](operation::CalcExpInfo& i) {
           i.m_sel = 1;
           i.m_um = Ini("r");
           i.m_numFormula = "a+b";
         });
       },
       {"kind=1", "umName=r", "value=a+b"}},
      // sci
      {"Send",
       sci,
       [] {
         return Make<sci::SendInfo>([](sci::SendInfo& i) {
           i.m_ch = Ini("ch");
           i.m_valueSel = 0;
           i.m_value = MLit("hello");
         });
       },
       {"chName=ch", "kind=0", "string=hello"}},
      {"Send from string memory",
       sci,
       [] {
         return Make<sci::SendInfo>([](sci::SendInfo& i) {
           i.m_ch = Ini("ch");
           i.m_valueSel = 1;
           i.m_value = Mm("mm1");
         });
       },
       {"chName=ch", "kind=1", "string=mm1"}},
      {"GetData",
       sci,
       [] {
         return Make<sci::GetDataInfo>([](sci::GetDataInfo& i) {
           i.m_ch = Ini("ch");
           i.m_sel = 1;
           i.m_mm = Ini("mm");
           i.m_umsel = 2;
           i.m_um = Um("len");
           i.m_len = 77;
         });
       },
       {"chName=ch", "kind=1", "umName=mm", "kind=2", "length=len"}},
      {"DataClear",
       sci,
       [] { return Make<sci::DataClearInfo>([](sci::DataClearInfo& i) { i.m_ch = Ini("c1"); }); },
       {"chName=c1"}},
      {"GetDataLen",
       sci,
       [] {
         return Make<sci::GetDataLenInfo>([](sci::GetDataLenInfo& i) {
           i.m_ch = Ini("ch");
           i.m_sel = 2;
           i.m_um = Ini("u");
         });
       },
       {"chName=ch", "kind=2", "umName=u"}},
      {"CheckDataLen",
       sci,
       [] {
         return Make<sci::CheckDataLenInfo>([](sci::CheckDataLenInfo& i) {
           i.m_ch = Ini("ch");
           i.m_judge = 2;
           i.m_valueSel = 0;
           i.m_value = Lit("16");
         });
       },
       {"chName=ch", "judge=2", "kind=0", "value=16"}},
      {"CheckError",
       sci,
       [] {
         return Make<sci::CheckErrorInfo>([](sci::CheckErrorInfo& i) {
           i.m_ch = Ini("c2");
           i.m_judge = 4;
           i.m_value = Lit("1");
         });
       },
       {"chName=c2"}},
      {"GetError",
       sci,
       [] {
         return Make<sci::GetErrorInfo>([](sci::GetErrorInfo& i) {
           i.m_ch = Ini("ch");
           i.m_sel = 1;
           i.m_um = Ini("u");
         });
       },
       {"chName=ch", "kind=1", "umName=u"}},
      {"SendComp",
       sci,
       [] {
         return Make<sci::SendCompInfo>([](sci::SendCompInfo& i) {
           i.m_ch = Ini("c3");
           i.m_judge = 1;
         });
       },
       {"chName=c3"}},
      {"ErrorClear",
       sci,
       [] { return Make<sci::ErrorClearInfo>([](sci::ErrorClearInfo& i) { i.m_ch = Ini("c4"); }); },
       {"chName=c4"}},
      // string
      {"Append",
       str,
       [] {
         return Make<string::AppendInfo>([](string::AppendInfo& i) {
           i.m_sel = 2;
           i.m_mm = Ini("dst");
           i.m_value0Sel = 0;
           i.m_value0 = MLit("ab");
           i.m_value1Sel = 1;
           i.m_value1 = Mm("m2");
         });
       },
       {"kind=2", "mmName=dst", "kind=0", "string1=ab", "kind=1", "string2=m2"}},
      {"CheckString",
       str,
       [] {
         return Make<string::CheckStringInfo>([](string::CheckStringInfo& i) {
           i.m_value0Sel = 1;
           i.m_value0 = Mm("m1");
           i.m_judge = 1;
           i.m_value1Sel = 0;
           i.m_value1 = MLit("xy");
         });
       },
       {"kind=1", "string1=m1", "judge=1", "kind=0", "string2=xy"}},
      {"Cut",
       str,
       [] {
         return Make<string::CutInfo>([](string::CutInfo& i) {
           i.m_ch = Ini("never");
           i.m_sel = 1;
           i.m_mm = Ini("dst");
           i.m_mmSpecifySel = 2;
           i.m_mmSpecify = Ini("src");
           i.m_startPosSel = 0;
           i.m_startPos = Lit("3");
           i.m_numSel = 1;
           i.m_num = Um("n");
         });
       },
       {"kind=1", "mmName=dst", "kind=2", "string=src", "kind=0", "startPos=3", "kind=1", "value=n"}},
      {"AtoI decimal",
       str,
       [] {
         return Make<string::AtoIInfo>([](string::AtoIInfo& i) {
           i.m_sel = 2;
           i.m_um = Ini("u");
           i.m_mmSpecifySel = 1;
           i.m_mmSpecify = Ini("s");
           i.m_cardinalNum = 0;
         });
       },
       {"kind=2", "umName=u", "kind=1", "string=s", "kind=0", "cardinalNum=10"}},
      {"AtoI hexadecimal",
       str,
       [] {
         return Make<string::AtoIInfo>([](string::AtoIInfo& i) {
           i.m_sel = 1;
           i.m_um = Ini("u");
           i.m_mmSpecifySel = 2;
           i.m_mmSpecify = Ini("s");
           i.m_cardinalNum = 1;
         });
       },
       {"kind=1", "umName=u", "kind=2", "string=s", "kind=0", "cardinalNum=16"}},
      {"ItoA other radix",
       str,
       [] {
         return Make<string::ItoAInfo>([](string::ItoAInfo& i) {
           i.m_sel = 1;
           i.m_mm = Ini("m");
           i.m_umSpecifySel = 2;
           i.m_umSpecify = Ini("u");
           i.m_cardinalNum = 2;
         });
       },
       {"kind=1", "mmName=m", "kind=2", "value=u", "kind=0", "cardinalNum=0"}},
      {"ItoA hexadecimal",
       str,
       [] {
         return Make<string::ItoAInfo>([](string::ItoAInfo& i) {
           i.m_sel = 2;
           i.m_mm = Ini("m");
           i.m_umSpecifySel = 1;
           i.m_umSpecify = Ini("u");
           i.m_cardinalNum = 1;
         });
       },
       {"kind=2", "mmName=m", "kind=1", "value=u", "kind=0", "cardinalNum=16"}},
      {"GetStringLength",
       str,
       [] {
         return Make<string::GetStringLengthInfo>([](string::GetStringLengthInfo& i) {
           i.m_sel = 1;
           i.m_um = Ini("u");
           i.m_mmSpecifySel = 2;
           i.m_mmSpecify = Ini("s");
         });
       },
       {"kind=1", "umName=u", "kind=2", "string=s"}},
      {"FindString",
       str,
       [] {
         return Make<string::FindStringInfo>([](string::FindStringInfo& i) {
           i.m_sel = 2;
           i.m_um = Ini("u");
           i.m_mmSpecifySel = 1;
           i.m_mmSpecify = Ini("s");
           i.m_mmFindSel = 0;
           i.m_mmFind = MLit("needle");
           i.m_dirSel = 1;
           i.m_startPosSel = 1;
           i.m_startPos = Um("p");
         });
       },
       {"kind=2", "umName=u", "kind=1", "mmName=s", "kind=0", "string=needle", "kind=0", "dirFind=1",
        "kind=1", "startPos=p"}},
      {"Copy",
       str,
       [] {
         return Make<string::CopyInfo>([](string::CopyInfo& i) {
           i.m_sel = 1;
           i.m_mm = Ini("a");
           i.m_mmSpecifySel = 2;
           i.m_mmSpecify = Ini("b");
           i.m_numSel = 0;
           i.m_num = Lit("6");
         });
       },
       {"kind=1", "mmName1=a", "kind=2", "mmName2=b", "kind=0", "value=6"}},
      {"Set",
       str,
       [] {
         return Make<string::SetInfo>([](string::SetInfo& i) {
           i.m_sel = 2;
           i.m_mm = Ini("a");
           i.m_mmSpecifySel = 0;
           i.m_mmSpecify = MLit("txt");
           i.m_numSel = 1;
           i.m_num = Um("n");
         });
       },
       {"kind=2", "mmName=a", "kind=0", "value1=txt", "kind=1", "value2=n"}},
  };
}

// The block of a record in the middle of a chart: no start or end part, step 7, successors 8 and -1.
std::string MiddleBlock(const std::vector<std::string>& parameters) {
  return Lines(Cat(Cat({"partsNo=-1", "stepID=7"}, parameters), {"comment=note", "next_t=8", "next_f=-1"}));
}

TEST(OutputBlockTest, EveryClassWritesItsKeysSelectorsAndValuesInOrder) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    boost::shared_ptr<PartInfo> info = row.make();
    info->m_ptype = PartType::PT_UNKNOWN;
    info->m_ctype = row.category;
    info->m_tag = "tag";
    info->m_comment = "note";
    info->m_export_data.m_step_id = 7;
    info->m_export_data.m_next_t = 8;
    info->m_export_data.m_next_f = -1;
    EXPECT_EQ(MiddleBlock(row.lines), Block(*info));
    // Under a category outside 0 to 8, and under a category whose table has no row for the class, only the
    // common lines.
    for (const int category : {-1, 9, row.category == CategoryType::CT_IO ? 1 : 0}) {
      info->m_ctype = static_cast<CategoryType::Value>(category);
      EXPECT_EQ(MiddleBlock({}), Block(*info)) << "category " << category;
    }
  }
}

struct EdgeCase {
  const char* name;
  std::function<void(PartInfo&)> set;
  std::vector<std::string> lines;
};

TEST(OutputBlockTest, CommonLinesOfStartEndAndOtherParts) {
  using namespace apl;
  auto bit = [] {
    boost::shared_ptr<PartInfo> info = Make<io::BitOutputInfo>([](io::BitOutputInfo& i) {
      i.m_bit = Ini("lamp_bit");
      i.m_output = Lit("1");
    });
    info->m_ctype = CategoryType::CT_IO;
    info->m_ptype = PartType::PT_IO_BIT_OUTPUT;
    info->m_tag = "Bit output";
    return info;
  };
  const std::string kJapanese = "\xE3\x83\xA9\xE3\x83\xB3\xE3\x83\x97";  // "ランプ"
  const EdgeCase cases[] = {
      {"start part: no step, successors",
       [](PartInfo& i) {
         i.m_ptype = PartType::PT_OTHER_START;
         i.m_ctype = CategoryType::CT_OTHER;
         i.m_export_data.m_step_id = 0;
         i.m_export_data.m_next_t = 1;
       },
       {"partsNo=0", "comment=Bit output", "next_t=1", "next_f=-1"}},
      {"end part: step, no successors",
       [](PartInfo& i) {
         i.m_ptype = PartType::PT_OTHER_END;
         i.m_ctype = CategoryType::CT_OTHER;
         i.m_export_data.m_step_id = 3;
         i.m_export_data.m_next_t = 4;
         i.m_export_data.m_next_f = 5;
       },
       {"partsNo=999", "stepID=3", "comment=Bit output"}},
      {"no successor: -1 on both branches",
       [](PartInfo& i) { i.m_export_data.m_step_id = 2; },
       {"partsNo=1", "stepID=2", "bitName=lamp_bit", "kind=0", "outPut=1", "comment=Bit output", "next_t=-1",
        "next_f=-1"}},
      {"comment over the tag; CR LF escaped",
       [](PartInfo& i) { i.m_comment = "a\r\nb"; },
       {"partsNo=1", "stepID=-1", "bitName=lamp_bit", "kind=0", "outPut=1", "comment=a\\r\\nb", "next_t=-1",
        "next_f=-1"}},
      {"a lone LF cannot add a line",
       [](PartInfo& i) { i.m_comment = "x\nnext_t=5"; },
       {"partsNo=1", "stepID=-1", "bitName=lamp_bit", "kind=0", "outPut=1", "comment=x\\r\\nnext_t=5",
        "next_t=-1", "next_f=-1"}},
      {"a lone CR, and CR CR LF",
       [](PartInfo& i) { i.m_comment = "x\ry\r\r\nz"; },
       {"partsNo=1", "stepID=-1", "bitName=lamp_bit", "kind=0", "outPut=1", "comment=x\\r\\ny\\r\\n\\r\\nz",
        "next_t=-1", "next_f=-1"}},
      {"line breaks in a literal, an entry and the tag",
       [](PartInfo& i) {
         auto& b = dynamic_cast<io::BitOutputInfo&>(i);
         b.m_output = Lit("1\nkind=9");
         b.m_bit = Ini("a\rb");
         b.m_tag = "t\r\n";
       },
       {"partsNo=1", "stepID=-1", "bitName=a\\r\\nb", "kind=0", "outPut=1\\r\\nkind=9", "comment=t\\r\\n",
        "next_t=-1", "next_f=-1"}},
      {"steps of 1000 and more",
       [](PartInfo& i) {
         i.m_export_data = {1234567, 1000, -1000};
       },
       {"partsNo=1", "stepID=1234567", "bitName=lamp_bit", "kind=0", "outPut=1", "comment=Bit output",
        "next_t=1000", "next_f=-1000"}},
      {"a Japanese comment in UTF-8",
       [kJapanese](PartInfo& i) { i.m_comment = kJapanese; },
       {"partsNo=1", "stepID=-1", "bitName=lamp_bit", "kind=0", "outPut=1", "comment=" + kJapanese,
        "next_t=-1", "next_f=-1"}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<PartInfo> info = bit();
    c.set(*info);
    EXPECT_EQ(Lines(c.lines), Block(*info));
  }
}

TEST(OutputBlockTest, FormulaIsWrittenOnOneLine) {
  apl::operation::CalcExpInfo info;
  info.m_ctype = CategoryType::CT_OPERATION;
  info.m_sel = 2;
  info.m_um = Ini("r");
  for (const char* formula : {"a+\r\nb", "a+\nb", "a+\rb", "\r\na+b\n\r"}) {
    SCOPED_TRACE(formula);
    info.m_numFormula = formula;
    EXPECT_EQ(Lines({"partsNo=-1", "stepID=-1", "kind=2", "umName=r", "value=a+b", "comment=", "next_t=-1",
                     "next_f=-1"}),
              Block(info));
  }
}

TEST(OutputBlockTest, DrivesWithEveryAxisInvalidWriteNoAxisLine) {
  apl::axis::JogDriveInfo jog;
  jog.m_singles = {AccelSingle<apl::axis::JogDriveInfo::Single>(false, "X"),
                   AccelSingle<apl::axis::JogDriveInfo::Single>(false, "Y")};
  apl::axis::AbortInfo abort;
  abort.m_singles.resize(2);
  for (PartInfo* info : std::vector<PartInfo*>{&jog, &abort}) {
    info->m_ctype = CategoryType::CT_AXIS;
    EXPECT_EQ(Lines({"partsNo=-1", "stepID=-1", "comment=", "next_t=-1", "next_f=-1"}), Block(*info));
  }
}

// Groups digits by three with a dot, as a C++ locale of a Japanese or German system may.
struct Grouping : std::numpunct<char> {
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(OutputBlockTest, NumbersIgnoreTheGlobalLocale) {
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
  apl::other::EndInfo info;
  info.m_ptype = PartType::PT_OTHER_END;
  info.m_export_data.m_step_id = 1000000;
  std::string out;
  apl::TaskInfo task;
  task.m_ttype = apl::TaskInfo::TT_SUBROUTINE;
  task.m_sstate = apl::TaskInfo::SU_START;
  task.m_estate = apl::TaskInfo::EY_CONTINUE;
  apl::AppendOutputHeader("id", task, out);
  apl::AppendPartBlock(info, out);
  std::locale::global(previous);
  EXPECT_EQ(Lines({"taskID=id", "taskKind=2", "startState=1", "emgState=1", "partsNo=999", "stepID=1000000",
                   "comment="}),
            out);
}

}  // namespace
