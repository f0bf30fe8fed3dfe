// Flow and program-structure part infos: stored form, round trips, older archives, clones, input
// renames, and the removal and renaming of the programs they name.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OtherInfoFixture.h"

namespace tavix {
namespace test {
namespace {

using namespace other;
using tavix::apl::other::ClearEmergencyEnableInfo;
using tavix::apl::other::ClearEmergencyInfo;
using tavix::apl::other::EmergencyStopStateGetInfo;
using tavix::apl::other::EmergencyStopStateInfo;
using tavix::apl::other::EndInfo;
using tavix::apl::other::FlowOperationInfo;
using tavix::apl::other::FlowStateInfo;
using tavix::apl::other::StartInfo;
using tavix::apl::other::SubroutineInfo;

using Single = FlowOperationInfo::Single;

Single MakeSingle(bool is_valid, const std::string& task, bool operation) {
  Single single;
  single.m_is_valid = is_valid;
  single.m_task = task;
  single.m_operation = operation;
  return single;
}

std::string SinglesText(const std::vector<Single>& singles) {
  std::string text;
  for (const Single& s : singles)
    text += "[" + Text(s.m_is_valid) + "|" + s.m_task + "|" + Text(s.m_operation) + "]";
  return text;
}

template <class T>
RecordClass Parameterless(const std::string& name, PartType::Value ptype, ImageType::Value itype) {
  return OtherRecord<T>(
      name, 0, ptype, itype, [](PartInfo&) { return Members{}; }, "");
}

// The program list as one member: its two records differ in every field, so that a record saved in
// the other's place, or a field written for both, shows.
OtherMember Singles(FlowOperationInfo& info) {
  return {"m_singles",
          [&info](int seed) {
            info.m_singles = {MakeSingle(true, "Task" + std::to_string(seed), false),
                              MakeSingle(false, "Other & co", true)};
          },
          [&info] { return SinglesText(info.m_singles); }};
}

// Each class's members by kind and the stored form of its own elements when new.
std::vector<RecordClass> FlowClasses() {
  return {
      // clang-format off
      Parameterless<StartInfo>("StartInfo", PartType::PT_OTHER_START, ImageType::IT_TERMINATOR),
      Parameterless<EndInfo>("EndInfo", PartType::PT_OTHER_END, ImageType::IT_TERMINATOR),
      Parameterless<ClearEmergencyInfo>("ClearEmergencyInfo", PartType::PT_OTHER_CLEAR_EMERGENCY, ImageType::IT_PROCESS),
      Parameterless<ClearEmergencyEnableInfo>("ClearEmergencyEnableInfo", PartType::PT_OTHER_CLEAR_EMERGENCY_ENABLE,
                                              ImageType::IT_DECISION),
      OtherRecord<SubroutineInfo>("SubroutineInfo", 0, PartType::PT_OTHER_SUBROUTINE, ImageType::IT_PRED_PROCESS,
          [](PartInfo& p) {
            auto& i = As<SubroutineInfo>(p);
            return Members{{}, {}, {}, {{&i.m_name, "m_name"}}};
          },
          "<m_name></m_name>"),
      OtherRecord<FlowOperationInfo>("FlowOperationInfo", 0, PartType::PT_OTHER_FLOW_OPERATION, ImageType::IT_PROCESS,
          [](PartInfo& p) {
            auto& i = As<FlowOperationInfo>(p);
            Members m{{}, {}, {{&i.m_active_single_index, "m_active_single_index", -1, 0, -1}}};
            m.others = {Singles(i)};
            return m;
          },
          "<m_singles><count>0</count><item_version>0</item_version></m_singles>"
          "<m_active_single_index>-1</m_active_single_index>"),
      OtherRecord<FlowStateInfo>("FlowStateInfo", 1, PartType::PT_OTHER_FLOW_STATE, ImageType::IT_DECISION,
          [](PartInfo& p) {
            auto& i = As<FlowStateInfo>(p);
            return Members{{}, {&i.m_state}, {{&i.m_stateSel, "m_stateSel", 0, 1, 0}}, {{&i.m_task, "m_task"}}};
          },
          "<m_task></m_task>" + Xml("m_state", IUMValue(std::string("1"))) + "<m_stateSel>0</m_stateSel>"),
      OtherRecord<EmergencyStopStateGetInfo>("EmergencyStopStateGetInfo", 1, PartType::PT_OTHER_EMERGENCY_STOP_STATE_GET,
                                             ImageType::IT_PROCESS,
          [](PartInfo& p) {
            auto& i = As<EmergencyStopStateGetInfo>(p);
            return Members{{&i.m_um}, {}, {{&i.m_sel, "m_sel", -1, 1, 1}}};
          },
          Xml("m_um", IniValue()) + "<m_sel>1</m_sel>"),
      OtherRecord<EmergencyStopStateInfo>("EmergencyStopStateInfo", 1, PartType::PT_OTHER_EMERGENCY_STOP_STATE,
                                          ImageType::IT_DECISION,
          [](PartInfo& p) {
            auto& i = As<EmergencyStopStateInfo>(p);
            return Members{{}, {&i.m_state}, {{&i.m_stateSel, "m_stateSel", 0, 1, 0}}};
          },
          Xml("m_state", IUMValue(std::string("1"))) + "<m_stateSel>0</m_stateSel>"),
      // clang-format on
  };
}

// Program names are no input entries, even when a changed key spells one.
TEST(FlowInfo, InputRenameNeverTouchesProgramNames) {
  SubroutineInfo subroutine;
  subroutine.m_name = "um00001Name";
  FlowStateInfo state;
  state.m_task = "um00001Name";
  FlowOperationInfo operation;
  operation.m_singles = {MakeSingle(true, "um00001Name", true)};
  for (PartInfo* info : std::vector<PartInfo*>{&subroutine, &state, &operation})
    info->OnEditInput(Rename("UM", "um00001Name", "um00002Name", "Renamed"));
  EXPECT_EQ("um00001Name", subroutine.m_name);
  EXPECT_EQ("um00001Name", state.m_task);
  EXPECT_EQ("um00001Name", operation.m_singles[0].m_task);
}

TEST(FlowInfo, FlowOperationRecordsStoredInVectorOrderBeforeTheIndex) {
  boost::shared_ptr<FlowOperationInfo> info(new FlowOperationInfo);
  info->m_singles = {MakeSingle(true, "Main", false), MakeSingle(false, "Feed <2>", true)};
  info->m_active_single_index = 1;
  EXPECT_TRUE(MatchesGolden(info, R"(<px class_name="tavix::apl::other::FlowOperationInfo" version="0">
      <PartInfo><m_ptype>-1</m_ptype><m_ctype>-1</m_ctype><m_itype>-1</m_itype><m_tag></m_tag><m_comment></m_comment></PartInfo>
      <m_singles>
        <count>2</count><item_version>0</item_version>
        <item version="0"><m_is_valid>1</m_is_valid><m_task>Main</m_task><m_operation>0</m_operation></item>
        <item><m_is_valid>0</m_is_valid><m_task>Feed &lt;2&gt;</m_task><m_operation>1</m_operation></item>
      </m_singles>
      <m_active_single_index>1</m_active_single_index>
    </px>)"));
}

TEST(FlowInfo, SingleDefaults) {
  const Single single;
  EXPECT_FALSE(single.m_is_valid);
  EXPECT_EQ("", single.m_task);
  EXPECT_TRUE(single.m_operation);
}

// The index is kept as stored: an empty vector with a selection, and indexes that designate no record.
TEST(FlowInfo, ActiveIndexIsKeptAsStoredAndCheckedByItsReader) {
  const struct {
    std::vector<Single> singles;
    int index;
    int expected_task;  // position of the designated record, -1 none
  } cases[] = {
      {{}, 0, -1},
      {{}, -1, -1},
      {{MakeSingle(true, "A", true), MakeSingle(true, "B", false)}, 1, 1},
      {{MakeSingle(true, "A", true), MakeSingle(true, "B", false)}, 0, 0},
      {{MakeSingle(true, "A", true), MakeSingle(true, "B", false)}, 2, -1},
      {{MakeSingle(true, "A", true), MakeSingle(true, "B", false)}, 9999, -1},
      {{MakeSingle(true, "A", true), MakeSingle(true, "B", false)}, -5, -1},
  };
  for (const auto& c : cases) {
    FlowOperationInfo info;
    info.m_singles = c.singles;
    info.m_active_single_index = c.index;
    const boost::shared_ptr<FlowOperationInfo> loaded = RoundTrip(info);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(SinglesText(c.singles), SinglesText(loaded->m_singles)) << c.index;
    EXPECT_EQ(c.index, loaded->m_active_single_index);
    const FlowOperationInfo& constant = *loaded;
    if (c.expected_task < 0) {
      EXPECT_EQ(nullptr, loaded->GetActiveSingle()) << c.index;
      EXPECT_EQ(nullptr, constant.GetActiveSingle()) << c.index;
    } else {
      ASSERT_NE(nullptr, loaded->GetActiveSingle()) << c.index;
      EXPECT_EQ(&loaded->m_singles[c.expected_task], loaded->GetActiveSingle());
      EXPECT_EQ(&loaded->m_singles[c.expected_task], constant.GetActiveSingle());
    }
  }
}

void LiteralFlowState(PartInfo& info) {
  dynamic_cast<FlowStateInfo&>(info).m_state = IUMValue(std::string("0"));
}
void LiteralEmergencyState(PartInfo& info) {
  dynamic_cast<EmergencyStopStateInfo&>(info).m_state = IUMValue(std::string("1"));
}

const std::vector<OlderArchive>& FlowArchives() {
  static const std::vector<RecordClass> s_classes = FlowClasses();
  const RecordClass* flow_state = &FindRecord(s_classes, "FlowStateInfo");
  const RecordClass* emergency_state = &FindRecord(s_classes, "EmergencyStopStateInfo");
  const RecordClass* emergency_get = &FindRecord(s_classes, "EmergencyStopStateGetInfo");
  static const std::vector<OlderArchive> s_archives = {
      // clang-format off
      {"version 0, memory state", flow_state, nullptr, {{"px", 0}}, {"m_stateSel"}, {{"m_stateSel", "1"}}, nullptr},
      {"version 0, literal 0", flow_state, &LiteralFlowState, {{"px", 0}}, {"m_stateSel"}, {{"m_stateSel", "0"}}, nullptr},
      {"newer version", flow_state, nullptr, {{"px", 4}}, {}, {}, nullptr},
      {"version 0, memory state", emergency_state, nullptr, {{"px", 0}}, {"m_stateSel"}, {{"m_stateSel", "1"}}, nullptr},
      {"version 0, literal 1", emergency_state, &LiteralEmergencyState, {{"px", 0}}, {"m_stateSel"}, {{"m_stateSel", "0"}}, nullptr},
      {"version 0", emergency_get, nullptr, {{"px", 0}}, {"m_sel"}, {{"m_sel", "1"}}, nullptr},
      {"newer version", emergency_get, nullptr, {{"px", 3}}, {}, {}, nullptr},
      // clang-format on
  };
  return s_archives;
}

// Saving again writes the current version with every element.
TEST(FlowInfo, OlderAndNewerArchives) {
  const std::vector<RecordClass> classes = FlowClasses();
  const RecordClass* flow_state = &FindRecord(classes, "FlowStateInfo");
  boost::shared_ptr<FlowStateInfo> state(new FlowStateInfo);
  state->m_state = IUMValue(Entry("UM", "um00004Name", "[0000004]State"));
  const OlderArchive older{"version 0", flow_state, nullptr, {{"px", 0}}, {"m_stateSel"}, {}, nullptr};
  const boost::shared_ptr<PartInfo> loaded = LoadInfo(OlderXml(older, *state));
  const XmlNode saved = SavedRecord(loaded);
  EXPECT_EQ("1", saved.attributes.at("version"));
  ASSERT_EQ(4u, saved.children.size());
  EXPECT_EQ("m_stateSel", saved.children[3].name);
  EXPECT_EQ("1", saved.children[3].text);
}

// Programs A, B, B, C with the third selected.
FlowOperationInfo FourRecords() {
  FlowOperationInfo info;
  info.m_singles = {MakeSingle(true, "A", true), MakeSingle(false, "B", true), MakeSingle(true, "B", false),
                    MakeSingle(true, "C", false)};
  info.m_active_single_index = 2;
  return info;
}

TEST(FlowInfo, RemovedProgramIsForgotten) {
  const struct {
    const char* removed;
    std::string expected_name;  // of the part that names "Main"
  } names[] = {
      {"Main", ""}, {"Mai", "Main"}, {"Main2", "Main"}, {"main", "Main"}, {"Main ", "Main"}, {"", "Main"},
  };
  for (const auto& c : names) {
    SubroutineInfo subroutine;
    subroutine.m_name = "Main";
    FlowStateInfo state;
    state.m_task = "Main";
    state.m_state = MemoryValue(1, 1);
    state.m_stateSel = 2;
    PartInfo::RemoveDocumentArg arg;
    arg.m_name = c.removed;
    subroutine.OnRemoveDocument(arg);
    state.OnRemoveDocument(arg);
    EXPECT_EQ(c.expected_name, subroutine.m_name) << "'" << c.removed << "'";
    EXPECT_EQ(c.expected_name, state.m_task) << "'" << c.removed << "'";
    EXPECT_EQ(Text(MemoryValue(1, 1)), Text(state.m_state));
    EXPECT_EQ(2, state.m_stateSel);
  }

  const struct {
    const char* removed;
    std::string expected;
    int expected_index;
  } records[] = {
      {"B", "[true|A|true][true|C|false]", -1},
      {"A", "[false|B|true][true|B|false][true|C|false]", -1},
      {"C", "[true|A|true][false|B|true][true|B|false]", -1},
      {"X", "[true|A|true][false|B|true][true|B|false][true|C|false]", 2},
      {"b", "[true|A|true][false|B|true][true|B|false][true|C|false]", 2},
  };
  for (const auto& c : records) {
    FlowOperationInfo info = FourRecords();
    PartInfo::RemoveDocumentArg arg;
    arg.m_name = c.removed;
    info.OnRemoveDocument(arg);
    EXPECT_EQ(c.expected, SinglesText(info.m_singles)) << c.removed;
    EXPECT_EQ(c.expected_index, info.m_active_single_index) << c.removed;
  }

  // Every record names the removed program; an out-of-range index is dropped with them.
  FlowOperationInfo all;
  all.m_singles = {MakeSingle(true, "B", true), MakeSingle(true, "B", false)};
  all.m_active_single_index = 7;
  PartInfo::RemoveDocumentArg arg;
  arg.m_name = "B";
  all.OnRemoveDocument(arg);
  EXPECT_TRUE(all.m_singles.empty());
  EXPECT_EQ(-1, all.m_active_single_index);
}

TEST(FlowInfo, RenamedProgramIsFollowed) {
  const struct {
    const char* old_name;
    const char* new_name;
    std::string expected_name;  // of the part that names "A"
    std::string expected_records;
  } cases[] = {
      {"A", "Z", "Z", "[true|Z|true][false|B|true][true|B|false][true|C|false]"},
      {"B", "A", "A", "[true|A|true][false|A|true][true|A|false][true|C|false]"},
      {"a", "Z", "A", "[true|A|true][false|B|true][true|B|false][true|C|false]"},
      {"A ", "Z", "A", "[true|A|true][false|B|true][true|B|false][true|C|false]"},
  };
  for (const auto& c : cases) {
    SubroutineInfo subroutine;
    subroutine.m_name = "A";
    FlowStateInfo state;
    state.m_task = "A";
    FlowOperationInfo records = FourRecords();
    PartInfo::RenameDocumentArg arg;
    arg.m_old_name = c.old_name;
    arg.m_new_name = c.new_name;
    subroutine.OnRenameDocument(arg);
    state.OnRenameDocument(arg);
    records.OnRenameDocument(arg);
    EXPECT_EQ(c.expected_name, subroutine.m_name) << c.old_name;
    EXPECT_EQ(subroutine.m_name, state.m_task) << c.old_name;
    EXPECT_EQ(c.expected_records, SinglesText(records.m_singles)) << c.old_name;
    EXPECT_EQ(2, records.m_active_single_index) << c.old_name;
  }
}

// The parts without program names ignore the removal and the renaming of programs.
TEST(FlowInfo, PartsWithoutProgramNamesIgnoreProgramChanges) {
  for (const RecordClass& c : FlowClasses()) {
    if (c.name == "SubroutineInfo" || c.name == "FlowStateInfo" || c.name == "FlowOperationInfo")
      continue;
    const boost::shared_ptr<PartInfo> info = Filled(c, 1);
    const Fields before = c.fields(*info);
    PartInfo::RemoveDocumentArg remove;
    remove.m_name = "Task1";
    info->OnRemoveDocument(remove);
    PartInfo::RenameDocumentArg rename;
    rename.m_old_name = "Task1";
    rename.m_new_name = "Z";
    info->OnRenameDocument(rename);
    ExpectSameFields(before, c.fields(*info), c.name);
  }
}

INSTANTIATE_TEST_SUITE_P(FlowInfo, RecordChecks, ::testing::ValuesIn(FlowClasses()), RecordRowName);
INSTANTIATE_TEST_SUITE_P(FlowInfo, OlderArchiveChecks, ::testing::ValuesIn(FlowArchives()), ArchiveRowName);

}  // namespace
}  // namespace test
}  // namespace tavix
