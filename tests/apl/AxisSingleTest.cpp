// The single-axis part infos: defaults, archive form, older archives, clones and input renames of the
// twenty classes on SingleAxisInfo, SingleAxisOutputInfo and SingleAxisInputInfo.
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>
#include <boost/serialization/extended_type_info.hpp>

#include "AxisFixture.h"
#include "tavix/apl/axis/AxisInfos.h"

namespace tavix {
namespace test {
namespace axis {
namespace {

namespace ax = tavix::apl::axis;

template <class T>
boost::shared_ptr<PartInfo> Make() {
  return boost::shared_ptr<PartInfo>(new T);
}

// The stored members of each kind of class, each kind in archive order: the axis, the value record
// with its selector, and the choices of the class.
Members OutputMembers(PartInfo& p) {
  auto& i = dynamic_cast<ax::SingleAxisOutputInfo&>(p);
  return Members{{&i.m_axis}, {&i.m_output}, {{&i.m_outputSel, "m_outputSel", 0}}};
}
Members InputMembers(PartInfo& p) {
  auto& i = dynamic_cast<ax::SingleAxisInputInfo&>(p);
  return Members{{&i.m_axis}, {&i.m_input}, {{&i.m_inputSel, "m_inputSel", 0}}};
}
Members SpeedOverrideMembers(PartInfo& p) {
  auto& i = dynamic_cast<ax::SpeedOverrideInfo&>(p);
  return Members{{&i.m_axis}, {&i.m_speed}, {{&i.m_speedSel, "m_speedSel", 0}}};
}
Members PositionOverrideMembers(PartInfo& p) {
  auto& i = dynamic_cast<ax::PositionOverrideInfo&>(p);
  return Members{{&i.m_axis},
                 {&i.m_distance},
                 {{&i.m_distanceSel, "m_distanceSel", 0}},
                 {},
                 {{&i.m_abs_inc, "m_abs_inc"}}};
}
Members CurrentValueWriteMembers(PartInfo& p) {
  auto& i = dynamic_cast<ax::CurrentValueWriteInfo&>(p);
  return Members{
      {&i.m_axis}, {&i.m_position}, {{&i.m_counter_sel, "m_counter_sel", -1}, {&i.m_posSel, "m_posSel", 0}}};
}
// The destination m_um is an entry, not a value record: its selector follows no rule.
Members PositionGetMembers(PartInfo& p) {
  auto& i = dynamic_cast<ax::AxisPositionGetInfo&>(p);
  return Members{
      {&i.m_axis, &i.m_um}, {}, {{&i.m_sel, "m_sel", -1}}, {}, {{&i.m_counter_sel, "m_counter_sel"}}};
}
// The behaviour state and the origin drive state.
template <class T>
Members StateMembers(PartInfo& p) {
  auto& i = dynamic_cast<T&>(p);
  return Members{{&i.m_axis}, {&i.m_state}, {{&i.m_stateSel, "m_stateSel", 0}}};
}
Members PositionMembers(PartInfo& p) {
  auto& i = dynamic_cast<ax::AxisPositionInfo&>(p);
  return Members{{&i.m_axis},
                 {&i.m_position},
                 {{&i.m_judge, "m_judge", -1}, {&i.m_posSel, "m_posSel", 0, 2}},
                 {},
                 {{&i.m_counter_sel, "m_counter_sel"}}};
}

struct ClassCase {
  const char* name;  // qualified class name, the export key
  boost::shared_ptr<PartInfo> (*make)();
  Members (*members)(PartInfo&);
  PartType::Value ptype;
  ImageType::Value itype;
};

const ClassCase kClasses[] = {
    // clang-format off
    {"tavix::apl::axis::SpeedOverrideInfo", &Make<ax::SpeedOverrideInfo>, &SpeedOverrideMembers, PartType::PT_AXIS_SPEED_OVERRIDE, ImageType::IT_PROCESS},
    {"tavix::apl::axis::PositionOverrideInfo", &Make<ax::PositionOverrideInfo>, &PositionOverrideMembers, PartType::PT_AXIS_POSITION_OVERRIDE, ImageType::IT_PROCESS},
    {"tavix::apl::axis::CurrentValueWriteInfo", &Make<ax::CurrentValueWriteInfo>, &CurrentValueWriteMembers, PartType::PT_AXIS_CURRENT_VALUE_WRITE, ImageType::IT_PROCESS},
    {"tavix::apl::axis::ALMClearOutputInfo", &Make<ax::ALMClearOutputInfo>, &OutputMembers, PartType::PT_AXIS_ALM_CLEAR_OUTPUT, ImageType::IT_PROCESS},
    {"tavix::apl::axis::ServoOnOutputInfo", &Make<ax::ServoOnOutputInfo>, &OutputMembers, PartType::PT_AXIS_SERVO_ON_OUTPUT, ImageType::IT_PROCESS},
    {"tavix::apl::axis::BreakReleaseOutputInfo", &Make<ax::BreakReleaseOutputInfo>, &OutputMembers, PartType::PT_AXIS_BREAK_RELEASE_OUTPUT, ImageType::IT_PROCESS},
    {"tavix::apl::axis::DeviationClearOutputInfo", &Make<ax::DeviationClearOutputInfo>, &OutputMembers, PartType::PT_AXIS_DEVIATION_CLEAR_OUTPUT, ImageType::IT_PROCESS},
    {"tavix::apl::axis::AxisPositionGetInfo", &Make<ax::AxisPositionGetInfo>, &PositionGetMembers, PartType::PT_AXIS_POSITION_GET, ImageType::IT_PROCESS},
    {"tavix::apl::axis::AxisBehaviorStateInfo", &Make<ax::AxisBehaviorStateInfo>, &StateMembers<ax::AxisBehaviorStateInfo>, PartType::PT_AXIS_BEHAVIOR_STATE, ImageType::IT_DECISION},
    {"tavix::apl::axis::AxisPositionInfo", &Make<ax::AxisPositionInfo>, &PositionMembers, PartType::PT_AXIS_POSITION, ImageType::IT_DECISION},
    {"tavix::apl::axis::ALMInfo", &Make<ax::ALMInfo>, &InputMembers, PartType::PT_AXIS_ALM, ImageType::IT_DECISION},
    {"tavix::apl::axis::ELPlusInfo", &Make<ax::ELPlusInfo>, &InputMembers, PartType::PT_AXIS_EL_PLUS, ImageType::IT_DECISION},
    {"tavix::apl::axis::ELMinusInfo", &Make<ax::ELMinusInfo>, &InputMembers, PartType::PT_AXIS_EL_MINUS, ImageType::IT_DECISION},
    {"tavix::apl::axis::ORGInfo", &Make<ax::ORGInfo>, &InputMembers, PartType::PT_AXIS_ORG, ImageType::IT_DECISION},
    {"tavix::apl::axis::INPInfo", &Make<ax::INPInfo>, &InputMembers, PartType::PT_AXIS_INP, ImageType::IT_DECISION},
    {"tavix::apl::axis::ALMClearInfo", &Make<ax::ALMClearInfo>, &OutputMembers, PartType::PT_AXIS_ALM_CLEAR, ImageType::IT_DECISION},
    {"tavix::apl::axis::ServoOnInfo", &Make<ax::ServoOnInfo>, &OutputMembers, PartType::PT_AXIS_SERVO_ON, ImageType::IT_DECISION},
    {"tavix::apl::axis::BreakReleaseInfo", &Make<ax::BreakReleaseInfo>, &OutputMembers, PartType::PT_AXIS_BREAK_RELEASE, ImageType::IT_DECISION},
    {"tavix::apl::axis::DeviationClearInfo", &Make<ax::DeviationClearInfo>, &OutputMembers, PartType::PT_AXIS_DEVIATION_CLEAR, ImageType::IT_DECISION},
    {"tavix::apl::axis::ORGIngInfo", &Make<ax::ORGIngInfo>, &StateMembers<ax::ORGIngInfo>, PartType::PT_AXIS_ORG_ING, ImageType::IT_DECISION},
    // clang-format on
};

// The selector of the value record; for the class that has none, its only code.
Code SelectorOf(const ClassCase& c, PartInfo& info) {
  const Members m = c.members(info);
  for (const Code& code : m.codes)
    if (code.value == 0)
      return code;
  return m.codes.back();
}

TEST(AxisSingleInfo, DefaultsOfEveryClass) {
  for (const ClassCase& c : kClasses) {
    const boost::shared_ptr<PartInfo> info = c.make();
    EXPECT_EQ(PartType::PT_UNKNOWN, info->m_ptype) << c.name;
    EXPECT_EQ(CategoryType::CT_UNKNOWN, info->m_ctype) << c.name;
    EXPECT_EQ(ImageType::IT_UNKNOWN, info->m_itype) << c.name;
    EXPECT_TRUE(info->m_tag.empty() && info->m_comment.empty()) << c.name;
    EXPECT_EQ(Text(IniValue()), Text(dynamic_cast<ax::SingleAxisInfo&>(*info).m_axis)) << c.name;
    EXPECT_EQ(0, *SelectorOf(c, *info).field) << c.name;
    for (IUMValue* value : c.members(*info).values) {
      // Two-state values start at the first state, numbers at zero.
      const bool two_state = dynamic_cast<ax::SingleAxisOutputInfo*>(info.get()) ||
                             dynamic_cast<ax::SingleAxisInputInfo*>(info.get()) ||
                             dynamic_cast<ax::AxisBehaviorStateInfo*>(info.get()) ||
                             dynamic_cast<ax::ORGIngInfo*>(info.get());
      EXPECT_EQ(Text(IUMValue(std::string(two_state ? "1" : "0"))), Text(*value)) << c.name;
    }
  }
  EXPECT_STREQ("1", ax::kStateOn);
  EXPECT_STREQ("0", ax::kStateOff);
  ax::PositionOverrideInfo position_override;
  EXPECT_FALSE(position_override.m_abs_inc);
  ax::CurrentValueWriteInfo current_value_write;
  EXPECT_EQ(0, current_value_write.m_counter_sel);
  ax::AxisPositionGetInfo position_get;
  EXPECT_FALSE(position_get.m_counter_sel);
  EXPECT_EQ(Text(IniValue()), Text(position_get.m_um));
  ax::AxisPositionInfo position;
  EXPECT_EQ(0, position.m_judge);
  EXPECT_FALSE(position.m_counter_sel);

  // A default record saves its selectors as 0.
  EXPECT_TRUE(MatchesGolden(Make<ax::AxisBehaviorStateInfo>(), R"(<px>
      <SingleAxisInfo><PartInfo><m_ptype>-1</m_ptype><m_ctype>-1</m_ctype><m_itype>-1</m_itype>
        <m_tag></m_tag><m_comment></m_comment></PartInfo>
        <m_axis><m_section></m_section><m_key></m_key><m_value></m_value></m_axis></SingleAxisInfo>
      <m_state><m_is_um>0</m_is_um><m_input>1</m_input>
        <m_um><m_section></m_section><m_key></m_key><m_value></m_value></m_um></m_state>
      <m_stateSel>0</m_stateSel></px>)"));
}

// Shared pieces of the golden fragments: the PartInfo element, the axis and a memory value.
std::string Head(int ptype, int itype) {
  return "<SingleAxisInfo version=\"0\">" + PartInfoGolden(ptype, itype) +
         "<m_axis><m_section>AXIS</m_section><m_key>axis01Name</m_key><m_value>X</m_value></m_axis>"
         "</SingleAxisInfo>";
}
const char kMemory2[] =
    "<m_is_um>1</m_is_um><m_input>42</m_input>"
    "<m_um><m_section>UM</m_section><m_key>um00002Name</m_key><m_value>[0000002]Cell</m_value></m_um>";

std::string Golden(const ClassCase& c, int version, const std::string& own) {
  return std::string("<px class_name=\"") + c.name + "\" version=\"" + std::to_string(version) + "\">" + own +
         "</px>";
}

// The fragment of a class on an intermediate base: the base element holds the axis and the signal.
std::string SignalGolden(const ClassCase& c, const char* base, const char* value) {
  return Golden(c, 0,
                std::string("<") + base + " version=\"1\">" + Head(c.ptype, c.itype) + "<" + value + ">" +
                    kMemory2 + "</" + value + "><" + value + "Sel>2</" + value + "Sel></" + base + ">");
}

// The stored form of the filled record of the class.
std::string GoldenOf(const ClassCase& c) {
  const boost::shared_ptr<PartInfo> info = c.make();
  const std::string head = Head(c.ptype, c.itype);
  const std::string memory = kMemory2;
  std::string golden;
  if (dynamic_cast<ax::SingleAxisOutputInfo*>(info.get()))
    golden = SignalGolden(c, "SingleAxisOutputInfo", "m_output");
  else if (dynamic_cast<ax::SingleAxisInputInfo*>(info.get()))
    golden = SignalGolden(c, "SingleAxisInputInfo", "m_input");
  else if (c.ptype == PartType::PT_AXIS_SPEED_OVERRIDE)
    golden = Golden(c, 1, head + "<m_speed>" + memory + "</m_speed><m_speedSel>2</m_speedSel>");
  else if (c.ptype == PartType::PT_AXIS_POSITION_OVERRIDE)
    golden = Golden(c, 1,
                    head + "<m_abs_inc>1</m_abs_inc><m_distance>" + memory +
                        "</m_distance><m_distanceSel>2</m_distanceSel>");
  else if (c.ptype == PartType::PT_AXIS_CURRENT_VALUE_WRITE)
    golden = Golden(c, 1,
                    head + "<m_counter_sel>2</m_counter_sel><m_position>" + memory +
                        "</m_position><m_posSel>3</m_posSel>");
  else if (c.ptype == PartType::PT_AXIS_POSITION_GET)
    golden =
        Golden(c, 1,
               head +
                   "<m_counter_sel>1</m_counter_sel><m_um><m_section>UM</m_section><m_key>um00002Name</m_key>"
                   "<m_value>[0000002]Cell</m_value></m_um><m_sel>2</m_sel>");
  else if (c.ptype == PartType::PT_AXIS_POSITION)
    golden = Golden(c, 2,
                    head + "<m_judge>2</m_judge><m_position>" + memory +
                        "</m_position><m_posSel>3</m_posSel><m_counter_sel>1</m_counter_sel>");
  else
    golden = Golden(c, 1, head + "<m_state>" + memory + "</m_state><m_stateSel>2</m_stateSel>");
  return golden;
}

// Filled, a record is on axis 1 "X"; its value record, or the destination entry of the class that has
// none, refers to memory 2; its codes are 2 and 3 in archive order and its flags true.
IniValue FilledEntry(int i) {
  return i == 0 ? AxisEntry(1, "X") : MemoryValue(2).m_um;
}

IUMValue FilledValue(int) {
  return MemoryValue(2);
}

// The classes as the part-info fixture takes them: the axis and the user memory of the value (or the
// destination of AxisPositionGetInfo) are what a rename reaches.
const std::vector<RecordClass>& Records() {
  static const std::vector<RecordClass> s_records = [] {
    std::vector<RecordClass> records;
    for (const ClassCase& c : kClasses)
      records.push_back(MembersRecord(
          c.name, c.make, c.members,
          [&c](PartInfo& info) { FillPartInfo(info, c.ptype, CategoryType::CT_AXIS, c.itype); },
          {&FilledEntry, &FilledValue, nullptr}, GoldenOf(c)));
    return records;
  }();
  return s_records;
}

const RecordClass& RecordOf(PartType::Value ptype) {
  for (std::size_t i = 0; i < sizeof kClasses / sizeof kClasses[0]; ++i)
    if (kClasses[i].ptype == ptype)
      return Records()[i];
  throw std::logic_error("no class");
}

TEST(AxisSingleInfo, ExportKeysOfTheBases) {
  EXPECT_TRUE(boost::serialization::extended_type_info::find("tavix::apl::axis::SingleAxisOutputInfo"));
  EXPECT_TRUE(boost::serialization::extended_type_info::find("tavix::apl::axis::SingleAxisInputInfo"));
  EXPECT_FALSE(boost::serialization::extended_type_info::find("tavix::apl::axis::SingleAxisInfo"));
  for (const ClassCase& c : kClasses)
    EXPECT_TRUE(boost::serialization::extended_type_info::find(c.name)) << c.name;
}

const ClassCase& ClassOf(PartType::Value ptype) {
  for (const ClassCase& c : kClasses)
    if (c.ptype == ptype)
      return c;
  throw std::logic_error("no class");
}

struct OlderCase {
  const char* name;
  PartType::Value ptype;
  const char* element;  // whose class version is lowered
  int version;
  std::vector<std::string> dropped;
  bool memory;  // the value record refers to a user memory
  int selector;
  std::function<void(PartInfo&)> check;
};

const std::vector<OlderCase>& OlderCases() {
  static const std::vector<std::string> output_sel = {"m_outputSel"}, input_sel = {"m_inputSel"};
  static const std::vector<OlderCase> s_cases = {
      // clang-format off
      {"servo-on output base v0, memory", PartType::PT_AXIS_SERVO_ON_OUTPUT, "SingleAxisOutputInfo", 0, output_sel, true, 1, nullptr},
      {"servo-on output base v0, literal", PartType::PT_AXIS_SERVO_ON_OUTPUT, "SingleAxisOutputInfo", 0, output_sel, false, 0, nullptr},
      {"ALM clear state base v0, memory", PartType::PT_AXIS_ALM_CLEAR, "SingleAxisOutputInfo", 0, output_sel, true, 1, nullptr},
      {"INP input base v0, memory", PartType::PT_AXIS_INP, "SingleAxisInputInfo", 0, input_sel, true, 1, nullptr},
      {"ALM input base v0, literal", PartType::PT_AXIS_ALM, "SingleAxisInputInfo", 0, input_sel, false, 0, nullptr},
      {"speed override v0, memory", PartType::PT_AXIS_SPEED_OVERRIDE, "px", 0, {"m_speedSel"}, true, 1, nullptr},
      {"speed override v0, literal", PartType::PT_AXIS_SPEED_OVERRIDE, "px", 0, {"m_speedSel"}, false, 0, nullptr},
      {"position override v0, memory", PartType::PT_AXIS_POSITION_OVERRIDE, "px", 0, {"m_distanceSel"}, true, 1, nullptr},
      {"position override v0, literal", PartType::PT_AXIS_POSITION_OVERRIDE, "px", 0, {"m_distanceSel"}, false, 0, nullptr},
      {"current value write v0, memory",
       PartType::PT_AXIS_CURRENT_VALUE_WRITE,
       "px",
       0,
       {"m_posSel"},
       true,
       1,
       [](PartInfo& info) { EXPECT_EQ(2, dynamic_cast<ax::CurrentValueWriteInfo&>(info).m_counter_sel); }},
      {"current value write v0, literal", PartType::PT_AXIS_CURRENT_VALUE_WRITE, "px", 0, {"m_posSel"}, false, 0, nullptr},
      {"behaviour state v0, memory", PartType::PT_AXIS_BEHAVIOR_STATE, "px", 0, {"m_stateSel"}, true, 1, nullptr},
      {"behaviour state v0, literal", PartType::PT_AXIS_BEHAVIOR_STATE, "px", 0, {"m_stateSel"}, false, 0, nullptr},
      {"origin drive state v0, memory", PartType::PT_AXIS_ORG_ING, "px", 0, {"m_stateSel"}, true, 1, nullptr},
      {"origin drive state v0, literal", PartType::PT_AXIS_ORG_ING, "px", 0, {"m_stateSel"}, false, 0, nullptr},
      {"position v1, memory: counter choice read",
       PartType::PT_AXIS_POSITION,
       "px",
       1,
       {"m_posSel"},
       true,
       1,
       [](PartInfo& info) {
         EXPECT_TRUE(dynamic_cast<ax::AxisPositionInfo&>(info).m_counter_sel);
         EXPECT_EQ(2, dynamic_cast<ax::AxisPositionInfo&>(info).m_judge);
       }},
      {"position v1, literal", PartType::PT_AXIS_POSITION, "px", 1, {"m_posSel"}, false, 0, nullptr},
      {"position v0, memory: no counter choice",
       PartType::PT_AXIS_POSITION,
       "px",
       0,
       {"m_posSel", "m_counter_sel"},
       true,
       1,
       [](PartInfo& info) { EXPECT_FALSE(dynamic_cast<ax::AxisPositionInfo&>(info).m_counter_sel); }},
      {"position get v0: no rule from the memory",
       PartType::PT_AXIS_POSITION_GET,
       "px",
       0,
       {"m_sel"},
       true,
       0,
       [](PartInfo& info) {
         EXPECT_EQ(Text(MemoryValue(2).m_um), Text(dynamic_cast<ax::AxisPositionGetInfo&>(info).m_um));
         EXPECT_TRUE(dynamic_cast<ax::AxisPositionGetInfo&>(info).m_counter_sel);
       }},
      {"newer class version reads the current elements", PartType::PT_AXIS_POSITION, "px", 9, {}, true, 3, nullptr},
      {"newer base version reads the current elements", PartType::PT_AXIS_ORG, "SingleAxisInputInfo", 4, {}, false, 2, nullptr},
      // clang-format on
  };
  return s_cases;
}

OlderArchive ArchiveOf(const OlderCase& c) {
  const RecordClass& record = RecordOf(c.ptype);
  const ClassCase& cls = ClassOf(c.ptype);
  Fields changes = {{SelectorOf(cls, *record.make()).element, std::to_string(c.selector)}};
  for (const std::string& element : c.dropped)
    if (element == "m_counter_sel")
      changes.emplace_back("m_counter_sel", "false");  // the absent choice keeps its constructor default
  std::function<void(PartInfo&)> make_literal = [&cls](PartInfo& info) {
    for (IUMValue* value : cls.members(info).values)
      *value = LiteralValue(2);
  };
  return {c.name,  &record, c.memory ? nullptr : make_literal, {{c.element, c.version}}, c.dropped,
          changes, nullptr};
}

const std::vector<OlderArchive>& AxisArchives() {
  static const std::vector<OlderArchive> s_archives = [] {
    std::vector<OlderArchive> archives;
    for (const OlderCase& c : OlderCases())
      archives.push_back(ArchiveOf(c));
    return archives;
  }();
  return s_archives;
}

// What the older archives' rows do not compare: the members a case checks after loading.
TEST(AxisSingleInfo, OlderArchives) {
  for (const OlderCase& c : OlderCases()) {
    if (!c.check)
      continue;
    const OlderArchive archive = ArchiveOf(c);
    const boost::shared_ptr<PartInfo> info = Filled(*archive.cls);
    if (archive.adjust)
      archive.adjust(*info);
    const boost::shared_ptr<PartInfo> loaded = LoadInfo(OlderXml(archive, *info));
    ASSERT_TRUE(loaded) << c.name;
    c.check(*loaded);
  }
}

TEST(AxisSingleInfo, OlderPositionSavesTheCurrentVersion) {
  const ClassCase& cls = ClassOf(PartType::PT_AXIS_POSITION);
  const std::string xml =
      WithoutElement(WithClassVersion(SaveInfo(Filled(RecordOf(cls.ptype))), "px", 1), "m_posSel");
  const boost::shared_ptr<PartInfo> loaded = LoadInfo(xml);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(MatchesGolden(
      loaded, Golden(cls, 2,
                     Head(cls.ptype, cls.itype) + "<m_judge>2</m_judge><m_position>" + std::string(kMemory2) +
                         "</m_position><m_posSel>1</m_posSel><m_counter_sel>1</m_counter_sel>")))
      << "re-saved";
}

TEST(AxisSingleInfo, RenamesReachTheAxisAndTheValueOnly) {
  for (const ClassCase& c : kClasses) {
    const RecordClass& r = RecordOf(c.ptype);
    // The axis: only m_axis changes; its key may change too.
    {
      const boost::shared_ptr<PartInfo> info = Filled(r);
      info->OnEditInput(Rename("AXIS", "axis01Name", "axis05Name", "Y"));
      const boost::shared_ptr<PartInfo> expected = Filled(r);
      dynamic_cast<ax::SingleAxisInfo&>(*expected).m_axis = AxisEntry(5, "Y");
      ExpectSameFields(r.fields(*expected), r.fields(*info), std::string(c.name) + " axis rename");
    }
    // The user memory of the value (or the destination of AxisPositionGetInfo); selectors and choices stay.
    {
      const boost::shared_ptr<PartInfo> info = Filled(r);
      info->OnEditInput(Rename("UM", "um00002Name", "", "Speed"));
      const boost::shared_ptr<PartInfo> expected = Filled(r);
      const IniValue renamed = Entry("UM", "um00002Name", "[0000002]Speed");
      const Members m = c.members(*expected);
      if (!m.values.empty())
        m.values[0]->m_um = renamed;
      else
        dynamic_cast<ax::AxisPositionGetInfo&>(*expected).m_um = renamed;
      ExpectSameFields(r.fields(*expected), r.fields(*info), std::string(c.name) + " memory rename");
    }
    // An entry the record does not hold: nothing changes.
    {
      const boost::shared_ptr<PartInfo> info = Filled(r);
      info->OnEditInput(Rename("AXIS", "axis02Name", "", "Z"));
      info->OnEditInput(Rename("UM", "um00003Name", "", "Other"));
      ExpectSameFields(r.fields(*Filled(r)), r.fields(*info), std::string(c.name) + " other entry");
    }
  }
}

TEST(AxisSingleInfo, BasesRenameTheirOwnReferences) {
  ax::ALMInfo input;
  input.m_axis = AxisEntry(1, "X");
  input.m_input = LiteralValue(2);
  ax::SingleAxisInfo& base = input;
  base.OnEditInput(Rename("UM", "um00002Name", "", "Speed"));
  // A literal's unused entry is renamed as well; the value stays the literal.
  EXPECT_EQ("[0000002]Speed", input.m_input.m_um.m_value);
  EXPECT_EQ("72", input.m_input.GetValue());
  base.OnEditInput(Rename("AXIS", "axis01Name", "", ""));
  EXPECT_EQ("", input.m_axis.m_value);
}

INSTANTIATE_TEST_SUITE_P(AxisSingleInfo, RecordChecks, ::testing::ValuesIn(Records()), RecordRowName);
INSTANTIATE_TEST_SUITE_P(AxisSingleInfo, OlderArchiveChecks, ::testing::ValuesIn(AxisArchives()),
                         ArchiveRowName);

}  // namespace
}  // namespace axis
}  // namespace test
}  // namespace tavix
