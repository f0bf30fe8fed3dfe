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

struct ClassCase {
  const char* name;  // qualified class name, the export key
  boost::shared_ptr<PartInfo> (*make)();
  PartType::Value ptype;
  ImageType::Value itype;
};

const ClassCase kClasses[] = {
    {"tavix::apl::axis::SpeedOverrideInfo", &Make<ax::SpeedOverrideInfo>, PartType::PT_AXIS_SPEED_OVERRIDE,
     ImageType::IT_PROCESS},
    {"tavix::apl::axis::PositionOverrideInfo", &Make<ax::PositionOverrideInfo>,
     PartType::PT_AXIS_POSITION_OVERRIDE, ImageType::IT_PROCESS},
    {"tavix::apl::axis::CurrentValueWriteInfo", &Make<ax::CurrentValueWriteInfo>,
     PartType::PT_AXIS_CURRENT_VALUE_WRITE, ImageType::IT_PROCESS},
    {"tavix::apl::axis::ALMClearOutputInfo", &Make<ax::ALMClearOutputInfo>,
     PartType::PT_AXIS_ALM_CLEAR_OUTPUT, ImageType::IT_PROCESS},
    {"tavix::apl::axis::ServoOnOutputInfo", &Make<ax::ServoOnOutputInfo>, PartType::PT_AXIS_SERVO_ON_OUTPUT,
     ImageType::IT_PROCESS},
    {"tavix::apl::axis::BreakReleaseOutputInfo", &Make<ax::BreakReleaseOutputInfo>,
     PartType::PT_AXIS_BREAK_RELEASE_OUTPUT, ImageType::IT_PROCESS},
    {"tavix::apl::axis::DeviationClearOutputInfo", &Make<ax::DeviationClearOutputInfo>,
     PartType::PT_AXIS_DEVIATION_CLEAR_OUTPUT, ImageType::IT_PROCESS},
    {"tavix::apl::axis::AxisPositionGetInfo", &Make<ax::AxisPositionGetInfo>, PartType::PT_AXIS_POSITION_GET,
     ImageType::IT_PROCESS},
    {"tavix::apl::axis::AxisBehaviorStateInfo", &Make<ax::AxisBehaviorStateInfo>,
     PartType::PT_AXIS_BEHAVIOR_STATE, ImageType::IT_DECISION},
    {"tavix::apl::axis::AxisPositionInfo", &Make<ax::AxisPositionInfo>, PartType::PT_AXIS_POSITION,
     ImageType::IT_DECISION},
    {"tavix::apl::axis::ALMInfo", &Make<ax::ALMInfo>, PartType::PT_AXIS_ALM, ImageType::IT_DECISION},
    {"tavix::apl::axis::ELPlusInfo", &Make<ax::ELPlusInfo>, PartType::PT_AXIS_EL_PLUS,
     ImageType::IT_DECISION},
    {"tavix::apl::axis::ELMinusInfo", &Make<ax::ELMinusInfo>, PartType::PT_AXIS_EL_MINUS,
     ImageType::IT_DECISION},
    {"tavix::apl::axis::ORGInfo", &Make<ax::ORGInfo>, PartType::PT_AXIS_ORG, ImageType::IT_DECISION},
    {"tavix::apl::axis::INPInfo", &Make<ax::INPInfo>, PartType::PT_AXIS_INP, ImageType::IT_DECISION},
    {"tavix::apl::axis::ALMClearInfo", &Make<ax::ALMClearInfo>, PartType::PT_AXIS_ALM_CLEAR,
     ImageType::IT_DECISION},
    {"tavix::apl::axis::ServoOnInfo", &Make<ax::ServoOnInfo>, PartType::PT_AXIS_SERVO_ON,
     ImageType::IT_DECISION},
    {"tavix::apl::axis::BreakReleaseInfo", &Make<ax::BreakReleaseInfo>, PartType::PT_AXIS_BREAK_RELEASE,
     ImageType::IT_DECISION},
    {"tavix::apl::axis::DeviationClearInfo", &Make<ax::DeviationClearInfo>, PartType::PT_AXIS_DEVIATION_CLEAR,
     ImageType::IT_DECISION},
    {"tavix::apl::axis::ORGIngInfo", &Make<ax::ORGIngInfo>, PartType::PT_AXIS_ORG_ING,
     ImageType::IT_DECISION},
};

// The one value record of the class (the IniValue m_um of AxisPositionGetInfo is not one).
IUMValue* ValueOf(PartInfo& info) {
  if (auto* p = dynamic_cast<ax::SingleAxisOutputInfo*>(&info))
    return &p->m_output;
  if (auto* p = dynamic_cast<ax::SingleAxisInputInfo*>(&info))
    return &p->m_input;
  if (auto* p = dynamic_cast<ax::SpeedOverrideInfo*>(&info))
    return &p->m_speed;
  if (auto* p = dynamic_cast<ax::PositionOverrideInfo*>(&info))
    return &p->m_distance;
  if (auto* p = dynamic_cast<ax::CurrentValueWriteInfo*>(&info))
    return &p->m_position;
  if (auto* p = dynamic_cast<ax::AxisBehaviorStateInfo*>(&info))
    return &p->m_state;
  if (auto* p = dynamic_cast<ax::AxisPositionInfo*>(&info))
    return &p->m_position;
  if (auto* p = dynamic_cast<ax::ORGIngInfo*>(&info))
    return &p->m_state;
  return nullptr;
}

// The selector of that value record.
int* SelectorOf(PartInfo& info) {
  if (auto* p = dynamic_cast<ax::SingleAxisOutputInfo*>(&info))
    return &p->m_outputSel;
  if (auto* p = dynamic_cast<ax::SingleAxisInputInfo*>(&info))
    return &p->m_inputSel;
  if (auto* p = dynamic_cast<ax::SpeedOverrideInfo*>(&info))
    return &p->m_speedSel;
  if (auto* p = dynamic_cast<ax::PositionOverrideInfo*>(&info))
    return &p->m_distanceSel;
  if (auto* p = dynamic_cast<ax::CurrentValueWriteInfo*>(&info))
    return &p->m_posSel;
  if (auto* p = dynamic_cast<ax::AxisBehaviorStateInfo*>(&info))
    return &p->m_stateSel;
  if (auto* p = dynamic_cast<ax::AxisPositionInfo*>(&info))
    return &p->m_posSel;
  if (auto* p = dynamic_cast<ax::ORGIngInfo*>(&info))
    return &p->m_stateSel;
  if (auto* p = dynamic_cast<ax::AxisPositionGetInfo*>(&info))
    return &p->m_sel;
  return nullptr;
}

// The element names of the value record and of its selector.
const char* ValueName(PartInfo& info) {
  if (dynamic_cast<ax::SingleAxisOutputInfo*>(&info))
    return "m_output";
  if (dynamic_cast<ax::SingleAxisInputInfo*>(&info))
    return "m_input";
  if (dynamic_cast<ax::SpeedOverrideInfo*>(&info))
    return "m_speed";
  if (dynamic_cast<ax::PositionOverrideInfo*>(&info))
    return "m_distance";
  if (dynamic_cast<ax::CurrentValueWriteInfo*>(&info) || dynamic_cast<ax::AxisPositionInfo*>(&info))
    return "m_position";
  return "m_state";
}

const char* SelectorName(PartInfo& info) {
  if (dynamic_cast<ax::SingleAxisOutputInfo*>(&info))
    return "m_outputSel";
  if (dynamic_cast<ax::SingleAxisInputInfo*>(&info))
    return "m_inputSel";
  if (dynamic_cast<ax::SpeedOverrideInfo*>(&info))
    return "m_speedSel";
  if (dynamic_cast<ax::PositionOverrideInfo*>(&info))
    return "m_distanceSel";
  if (dynamic_cast<ax::CurrentValueWriteInfo*>(&info) || dynamic_cast<ax::AxisPositionInfo*>(&info))
    return "m_posSel";
  if (dynamic_cast<ax::AxisPositionGetInfo*>(&info))
    return "m_sel";
  return "m_stateSel";
}

// Every stored field, in archive order.
Fields AxisFields(const PartInfo& stored) {
  PartInfo& info = const_cast<PartInfo&>(stored);
  Fields fields = StoredPartInfoFields(info);
  fields.emplace_back("m_axis", Text(dynamic_cast<ax::SingleAxisInfo&>(info).m_axis));
  if (auto* p = dynamic_cast<ax::PositionOverrideInfo*>(&info))
    fields.emplace_back("m_abs_inc", Text(p->m_abs_inc));
  if (auto* p = dynamic_cast<ax::CurrentValueWriteInfo*>(&info))
    fields.emplace_back("m_counter_sel", Text(p->m_counter_sel));
  if (auto* p = dynamic_cast<ax::AxisPositionGetInfo*>(&info)) {
    fields.emplace_back("m_counter_sel", Text(p->m_counter_sel));
    fields.emplace_back("m_um", Text(p->m_um));
  }
  if (auto* p = dynamic_cast<ax::AxisPositionInfo*>(&info))
    fields.emplace_back("m_judge", Text(p->m_judge));
  if (IUMValue* value = ValueOf(info))
    fields.emplace_back(ValueName(info), Text(*value));
  fields.emplace_back(SelectorName(info), Text(*SelectorOf(info)));
  if (auto* p = dynamic_cast<ax::AxisPositionInfo*>(&info))
    fields.emplace_back("m_counter_sel", Text(p->m_counter_sel));
  return fields;
}

// Every member off its default: axis 1, value memory 2 with its selector 2, the choices set.
void Fill(PartInfo& info, const ClassCase& c) {
  FillPartInfo(info, c.ptype, CategoryType::CT_AXIS, c.itype);
  dynamic_cast<ax::SingleAxisInfo&>(info).m_axis = AxisEntry(1, "X");
  if (IUMValue* value = ValueOf(info))
    *value = MemoryValue(2);
  *SelectorOf(info) = 2;
  if (auto* p = dynamic_cast<ax::PositionOverrideInfo*>(&info))
    p->m_abs_inc = true;
  if (auto* p = dynamic_cast<ax::CurrentValueWriteInfo*>(&info))
    p->m_counter_sel = 2;
  if (auto* p = dynamic_cast<ax::AxisPositionGetInfo*>(&info)) {
    p->m_counter_sel = true;
    p->m_um = MemoryValue(2).m_um;
  }
  if (auto* p = dynamic_cast<ax::AxisPositionInfo*>(&info)) {
    p->m_judge = 5;
    p->m_counter_sel = true;
  }
}

boost::shared_ptr<PartInfo> FilledCase(const ClassCase& c) {
  boost::shared_ptr<PartInfo> info = c.make();
  Fill(*info, c);
  return info;
}

TEST(AxisSingleInfo, DefaultsOfEveryClass) {
  for (const ClassCase& c : kClasses) {
    const boost::shared_ptr<PartInfo> info = c.make();
    EXPECT_EQ(PartType::PT_UNKNOWN, info->m_ptype) << c.name;
    EXPECT_EQ(CategoryType::CT_UNKNOWN, info->m_ctype) << c.name;
    EXPECT_EQ(ImageType::IT_UNKNOWN, info->m_itype) << c.name;
    EXPECT_TRUE(info->m_tag.empty() && info->m_comment.empty()) << c.name;
    EXPECT_EQ(Text(IniValue()), Text(dynamic_cast<ax::SingleAxisInfo&>(*info).m_axis)) << c.name;
    EXPECT_EQ(0, *SelectorOf(*info)) << c.name;
    if (IUMValue* value = ValueOf(*info)) {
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
  const boost::shared_ptr<PartInfo> info = FilledCase(c);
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
                        "</m_position><m_posSel>2</m_posSel>");
  else if (c.ptype == PartType::PT_AXIS_POSITION_GET)
    golden =
        Golden(c, 1,
               head +
                   "<m_counter_sel>1</m_counter_sel><m_um><m_section>UM</m_section><m_key>um00002Name</m_key>"
                   "<m_value>[0000002]Cell</m_value></m_um><m_sel>2</m_sel>");
  else if (c.ptype == PartType::PT_AXIS_POSITION)
    golden = Golden(c, 2,
                    head + "<m_judge>5</m_judge><m_position>" + memory +
                        "</m_position><m_posSel>2</m_posSel><m_counter_sel>1</m_counter_sel>");
  else
    golden = Golden(c, 1, head + "<m_state>" + memory + "</m_state><m_stateSel>2</m_stateSel>");
  return golden;
}

// The classes as the part-info fixture takes them: the axis and the user memory of the value (or the
// destination of AxisPositionGetInfo) are what a rename reaches.
const std::vector<RecordClass>& Records() {
  static const std::vector<RecordClass> s_records = [] {
    std::vector<RecordClass> records;
    for (const ClassCase& c : kClasses) {
      RecordClass r;
      r.name = c.name;
      r.make = c.make;
      const ClassCase* cls = &c;
      r.fill = [cls](PartInfo& info, int seed) {
        Fill(info, *cls);
        if (seed != 1)
          info.m_comment += " " + std::to_string(seed);
      };
      r.fields = &AxisFields;
      r.golden = GoldenOf(c);
      r.slots.push_back({"m_axis", [](PartInfo& info) -> IniValue& {
                           return dynamic_cast<ax::SingleAxisInfo&>(info).m_axis;
                         }});
      if (c.ptype == PartType::PT_AXIS_POSITION_GET)
        r.slots.push_back(EntrySlot("m_um", &ax::AxisPositionGetInfo::m_um));
      else
        r.slots.push_back({"value", [](PartInfo& info) -> IniValue& { return ValueOf(info)->m_um; }});
      records.push_back(r);
    }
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

void MakeLiteral(PartInfo& info) {
  if (IUMValue* value = ValueOf(info))
    *value = LiteralValue(2);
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
         EXPECT_EQ(5, dynamic_cast<ax::AxisPositionInfo&>(info).m_judge);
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
      {"newer class version reads the current elements", PartType::PT_AXIS_POSITION, "px", 9, {}, true, 2, nullptr},
      {"newer base version reads the current elements", PartType::PT_AXIS_ORG, "SingleAxisInputInfo", 4, {}, false, 2, nullptr},
      // clang-format on
  };
  return s_cases;
}

OlderArchive ArchiveOf(const OlderCase& c) {
  const RecordClass& record = RecordOf(c.ptype);
  Fields changes = {{SelectorName(*record.make()), std::to_string(c.selector)}};
  for (const std::string& element : c.dropped)
    if (element == "m_counter_sel")
      changes.emplace_back("m_counter_sel", "false");  // the absent choice keeps its constructor default
  return {c.name,  &record, c.memory ? nullptr : &MakeLiteral, {{c.element, c.version}}, c.dropped,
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
  const std::string xml = WithoutElement(WithClassVersion(SaveInfo(FilledCase(cls)), "px", 1), "m_posSel");
  const boost::shared_ptr<PartInfo> loaded = LoadInfo(xml);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(MatchesGolden(
      loaded, Golden(cls, 2,
                     Head(cls.ptype, cls.itype) + "<m_judge>5</m_judge><m_position>" + std::string(kMemory2) +
                         "</m_position><m_posSel>1</m_posSel><m_counter_sel>1</m_counter_sel>")))
      << "re-saved";
}

TEST(AxisSingleInfo, RenamesReachTheAxisAndTheValueOnly) {
  for (const ClassCase& c : kClasses) {
    // The axis: only m_axis changes; its key may change too.
    {
      const boost::shared_ptr<PartInfo> info = FilledCase(c);
      info->OnEditInput(Rename("AXIS", "axis01Name", "axis05Name", "Y"));
      const boost::shared_ptr<PartInfo> expected = FilledCase(c);
      dynamic_cast<ax::SingleAxisInfo&>(*expected).m_axis = AxisEntry(5, "Y");
      ExpectSameFields(AxisFields(*expected), AxisFields(*info), std::string(c.name) + " axis rename");
    }
    // The user memory of the value (or the destination of AxisPositionGetInfo); selectors and choices stay.
    {
      const boost::shared_ptr<PartInfo> info = FilledCase(c);
      info->OnEditInput(Rename("UM", "um00002Name", "", "Speed"));
      const boost::shared_ptr<PartInfo> expected = FilledCase(c);
      const IniValue renamed = Entry("UM", "um00002Name", "[0000002]Speed");
      if (IUMValue* value = ValueOf(*expected))
        value->m_um = renamed;
      else
        dynamic_cast<ax::AxisPositionGetInfo&>(*expected).m_um = renamed;
      ExpectSameFields(AxisFields(*expected), AxisFields(*info), std::string(c.name) + " memory rename");
    }
    // An entry the record does not hold: nothing changes.
    {
      const boost::shared_ptr<PartInfo> info = FilledCase(c);
      info->OnEditInput(Rename("AXIS", "axis02Name", "", "Z"));
      info->OnEditInput(Rename("UM", "um00003Name", "", "Other"));
      ExpectSameFields(AxisFields(*FilledCase(c)), AxisFields(*info), std::string(c.name) + " other entry");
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
