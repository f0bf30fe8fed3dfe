// The single-axis part infos: defaults, archive form, older archives, clones and input renames of the
// twenty classes on SingleAxisInfo, SingleAxisOutputInfo and SingleAxisInputInfo.
#include <functional>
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

// Every member off its default: axis 1, value memory 2 with its selector 2, the choices set.
void Fill(PartInfo& info, const ClassCase& c) {
  FillPartInfo(info, c.ptype, c.itype);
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

boost::shared_ptr<PartInfo> Filled(const ClassCase& c) {
  boost::shared_ptr<PartInfo> info = c.make();
  Fill(*info, c);
  return info;
}

// Every member of the class; the export numbers only when with_export is set (a load resets them).
void ExpectSame(PartInfo& expected, PartInfo& actual, bool with_export, const std::string& what) {
  ASSERT_EQ(typeid(expected), typeid(actual)) << what;
  ExpectSamePartInfo(expected, actual, with_export, what);
  EXPECT_TRUE(SameEntry(dynamic_cast<ax::SingleAxisInfo&>(expected).m_axis,
                        dynamic_cast<ax::SingleAxisInfo&>(actual).m_axis))
      << what;
  if (IUMValue* value = ValueOf(expected)) {
    EXPECT_TRUE(SameValue(*value, *ValueOf(actual))) << what;
  }
  EXPECT_EQ(*SelectorOf(expected), *SelectorOf(actual)) << what;
  if (auto* p = dynamic_cast<ax::PositionOverrideInfo*>(&expected)) {
    EXPECT_EQ(p->m_abs_inc, dynamic_cast<ax::PositionOverrideInfo&>(actual).m_abs_inc) << what;
  }
  if (auto* p = dynamic_cast<ax::CurrentValueWriteInfo*>(&expected)) {
    EXPECT_EQ(p->m_counter_sel, dynamic_cast<ax::CurrentValueWriteInfo&>(actual).m_counter_sel) << what;
  }
  if (auto* p = dynamic_cast<ax::AxisPositionGetInfo*>(&expected)) {
    EXPECT_EQ(p->m_counter_sel, dynamic_cast<ax::AxisPositionGetInfo&>(actual).m_counter_sel) << what;
    EXPECT_TRUE(SameEntry(p->m_um, dynamic_cast<ax::AxisPositionGetInfo&>(actual).m_um)) << what;
  }
  if (auto* p = dynamic_cast<ax::AxisPositionInfo*>(&expected)) {
    EXPECT_EQ(p->m_judge, dynamic_cast<ax::AxisPositionInfo&>(actual).m_judge) << what;
    EXPECT_EQ(p->m_counter_sel, dynamic_cast<ax::AxisPositionInfo&>(actual).m_counter_sel) << what;
  }
}

TEST(AxisSingleInfo, DefaultsOfEveryClass) {
  for (const ClassCase& c : kClasses) {
    const boost::shared_ptr<PartInfo> info = c.make();
    EXPECT_EQ(PartType::PT_UNKNOWN, info->m_ptype) << c.name;
    EXPECT_EQ(CategoryType::CT_UNKNOWN, info->m_ctype) << c.name;
    EXPECT_EQ(ImageType::IT_UNKNOWN, info->m_itype) << c.name;
    EXPECT_TRUE(info->m_tag.empty() && info->m_comment.empty()) << c.name;
    EXPECT_TRUE(SameEntry(IniValue(), dynamic_cast<ax::SingleAxisInfo&>(*info).m_axis)) << c.name;
    EXPECT_EQ(0, *SelectorOf(*info)) << c.name;
    if (IUMValue* value = ValueOf(*info)) {
      // Two-state values start at the first state, numbers at zero.
      const bool two_state = dynamic_cast<ax::SingleAxisOutputInfo*>(info.get()) ||
                             dynamic_cast<ax::SingleAxisInputInfo*>(info.get()) ||
                             dynamic_cast<ax::AxisBehaviorStateInfo*>(info.get()) ||
                             dynamic_cast<ax::ORGIngInfo*>(info.get());
      EXPECT_TRUE(SameValue(IUMValue(std::string(two_state ? "1" : "0")), *value)) << c.name;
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
  EXPECT_TRUE(SameEntry(IniValue(), position_get.m_um));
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

TEST(AxisSingleInfo, GoldenFragments) {
  for (const ClassCase& c : kClasses) {
    const boost::shared_ptr<PartInfo> info = Filled(c);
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
      golden = Golden(
          c, 1,
          head +
              "<m_counter_sel>1</m_counter_sel><m_um><m_section>UM</m_section><m_key>um00002Name</m_key>"
              "<m_value>[0000002]Cell</m_value></m_um><m_sel>2</m_sel>");
    else if (c.ptype == PartType::PT_AXIS_POSITION)
      golden = Golden(c, 2,
                      head + "<m_judge>5</m_judge><m_position>" + memory +
                          "</m_position><m_posSel>2</m_posSel><m_counter_sel>1</m_counter_sel>");
    else
      golden = Golden(c, 1, head + "<m_state>" + memory + "</m_state><m_stateSel>2</m_stateSel>");
    EXPECT_TRUE(MatchesGolden(info, golden)) << c.name;
  }
}

TEST(AxisSingleInfo, RoundTripKeepsEveryField) {
  for (const ClassCase& c : kClasses) {
    const boost::shared_ptr<PartInfo> info = Filled(c);
    const boost::shared_ptr<PartInfo> loaded = LoadInfo(SaveInfo(info));
    ASSERT_TRUE(loaded) << c.name;
    ExpectSame(*info, *loaded, false, c.name);
  }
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

TEST(AxisSingleInfo, OlderArchives) {
  struct Case {
    const char* name;
    PartType::Value ptype;
    const char* element;  // whose class version is lowered
    int version;
    std::vector<std::string> dropped;
    bool memory;  // the value record refers to a user memory
    int selector;
    std::function<void(PartInfo&)> check;
  };
  const std::vector<std::string> output_sel = {"m_outputSel"}, input_sel = {"m_inputSel"};
  const Case cases[] = {
      {"servo-on output base v0, memory", PartType::PT_AXIS_SERVO_ON_OUTPUT, "SingleAxisOutputInfo", 0,
       output_sel, true, 1, nullptr},
      {"servo-on output base v0, literal", PartType::PT_AXIS_SERVO_ON_OUTPUT, "SingleAxisOutputInfo", 0,
       output_sel, false, 0, nullptr},
      {"ALM clear state base v0, memory", PartType::PT_AXIS_ALM_CLEAR, "SingleAxisOutputInfo", 0, output_sel,
       true, 1, nullptr},
      {"INP input base v0, memory", PartType::PT_AXIS_INP, "SingleAxisInputInfo", 0, input_sel, true, 1,
       nullptr},
      {"ALM input base v0, literal", PartType::PT_AXIS_ALM, "SingleAxisInputInfo", 0, input_sel, false, 0,
       nullptr},
      {"speed override v0, memory",
       PartType::PT_AXIS_SPEED_OVERRIDE,
       "px",
       0,
       {"m_speedSel"},
       true,
       1,
       nullptr},
      {"speed override v0, literal",
       PartType::PT_AXIS_SPEED_OVERRIDE,
       "px",
       0,
       {"m_speedSel"},
       false,
       0,
       nullptr},
      {"position override v0, memory",
       PartType::PT_AXIS_POSITION_OVERRIDE,
       "px",
       0,
       {"m_distanceSel"},
       true,
       1,
       nullptr},
      {"position override v0, literal",
       PartType::PT_AXIS_POSITION_OVERRIDE,
       "px",
       0,
       {"m_distanceSel"},
       false,
       0,
       nullptr},
      {"current value write v0, memory",
       PartType::PT_AXIS_CURRENT_VALUE_WRITE,
       "px",
       0,
       {"m_posSel"},
       true,
       1,
       [](PartInfo& info) { EXPECT_EQ(2, dynamic_cast<ax::CurrentValueWriteInfo&>(info).m_counter_sel); }},
      {"current value write v0, literal",
       PartType::PT_AXIS_CURRENT_VALUE_WRITE,
       "px",
       0,
       {"m_posSel"},
       false,
       0,
       nullptr},
      {"behaviour state v0, memory",
       PartType::PT_AXIS_BEHAVIOR_STATE,
       "px",
       0,
       {"m_stateSel"},
       true,
       1,
       nullptr},
      {"behaviour state v0, literal",
       PartType::PT_AXIS_BEHAVIOR_STATE,
       "px",
       0,
       {"m_stateSel"},
       false,
       0,
       nullptr},
      {"origin drive state v0, memory", PartType::PT_AXIS_ORG_ING, "px", 0, {"m_stateSel"}, true, 1, nullptr},
      {"origin drive state v0, literal",
       PartType::PT_AXIS_ORG_ING,
       "px",
       0,
       {"m_stateSel"},
       false,
       0,
       nullptr},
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
         EXPECT_TRUE(SameEntry(MemoryValue(2).m_um, dynamic_cast<ax::AxisPositionGetInfo&>(info).m_um));
         EXPECT_TRUE(dynamic_cast<ax::AxisPositionGetInfo&>(info).m_counter_sel);
       }},
      {"newer class version reads the current elements",
       PartType::PT_AXIS_POSITION,
       "px",
       9,
       {},
       true,
       2,
       nullptr},
      {"newer base version reads the current elements",
       PartType::PT_AXIS_ORG,
       "SingleAxisInputInfo",
       4,
       {},
       false,
       2,
       nullptr},
  };
  for (const Case& c : cases) {
    const ClassCase& cls = ClassOf(c.ptype);
    const boost::shared_ptr<PartInfo> info = Filled(cls);
    if (!c.memory) {
      if (IUMValue* value = ValueOf(*info))
        *value = LiteralValue(2);
    }
    std::string xml = WithClassVersion(SaveInfo(info), c.element, c.version);
    for (const std::string& element : c.dropped)
      xml = WithoutElement(xml, element);
    const boost::shared_ptr<PartInfo> loaded = LoadInfo(xml);
    ASSERT_TRUE(loaded) << c.name;
    ASSERT_EQ(typeid(*info), typeid(*loaded)) << c.name;
    EXPECT_EQ(c.selector, *SelectorOf(*loaded)) << c.name;
    if (IUMValue* value = ValueOf(*info)) {
      EXPECT_TRUE(SameValue(*value, *ValueOf(*loaded))) << c.name;
    }
    EXPECT_TRUE(SameEntry(AxisEntry(1, "X"), dynamic_cast<ax::SingleAxisInfo&>(*loaded).m_axis)) << c.name;
    if (c.check)
      c.check(*loaded);
  }
}

TEST(AxisSingleInfo, OlderPositionSavesTheCurrentVersion) {
  const ClassCase& cls = ClassOf(PartType::PT_AXIS_POSITION);
  const std::string xml = WithoutElement(WithClassVersion(SaveInfo(Filled(cls)), "px", 1), "m_posSel");
  const boost::shared_ptr<PartInfo> loaded = LoadInfo(xml);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(MatchesGolden(
      loaded, Golden(cls, 2,
                     Head(cls.ptype, cls.itype) + "<m_judge>5</m_judge><m_position>" + std::string(kMemory2) +
                         "</m_position><m_posSel>1</m_posSel><m_counter_sel>1</m_counter_sel>")))
      << "re-saved";
}

TEST(AxisSingleInfo, CloneIsADeepIndependentCopy) {
  for (const ClassCase& c : kClasses) {
    const boost::shared_ptr<PartInfo> info = Filled(c);
    const boost::shared_ptr<PartInfo> clone = info->Clone();
    ASSERT_TRUE(clone) << c.name;
    EXPECT_NE(info.get(), clone.get()) << c.name;
    ExpectSame(*info, *clone, true, c.name);
    dynamic_cast<ax::SingleAxisInfo&>(*clone).m_axis.m_value = "changed";
    *SelectorOf(*clone) = 1;
    if (IUMValue* value = ValueOf(*clone))
      value->m_um.m_value = "changed";
    clone->m_comment = "changed";
    ExpectSame(*Filled(c), *info, true, c.name);
  }
}

TEST(AxisSingleInfo, RenamesReachTheAxisAndTheValueOnly) {
  for (const ClassCase& c : kClasses) {
    // The axis: only m_axis changes; its key may change too.
    {
      const boost::shared_ptr<PartInfo> info = Filled(c);
      info->OnEditInput(Rename("AXIS", "axis01Name", "axis05Name", "Y"));
      const boost::shared_ptr<PartInfo> expected = Filled(c);
      dynamic_cast<ax::SingleAxisInfo&>(*expected).m_axis = AxisEntry(5, "Y");
      ExpectSame(*expected, *info, true, std::string(c.name) + " axis rename");
    }
    // The user memory of the value (or the destination of AxisPositionGetInfo); selectors and choices stay.
    {
      const boost::shared_ptr<PartInfo> info = Filled(c);
      info->OnEditInput(Rename("UM", "um00002Name", "", "Speed"));
      const boost::shared_ptr<PartInfo> expected = Filled(c);
      const IniValue renamed = Entry("UM", "um00002Name", "[0000002]Speed");
      if (IUMValue* value = ValueOf(*expected))
        value->m_um = renamed;
      else
        dynamic_cast<ax::AxisPositionGetInfo&>(*expected).m_um = renamed;
      ExpectSame(*expected, *info, true, std::string(c.name) + " memory rename");
    }
    // An entry the record does not hold: nothing changes.
    {
      const boost::shared_ptr<PartInfo> info = Filled(c);
      info->OnEditInput(Rename("AXIS", "axis02Name", "", "Z"));
      info->OnEditInput(Rename("UM", "um00003Name", "", "Other"));
      ExpectSame(*Filled(c), *info, true, std::string(c.name) + " other entry");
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

}  // namespace
}  // namespace axis
}  // namespace test
}  // namespace tavix
