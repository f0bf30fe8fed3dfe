// Timer, touch-panel, user-memory copy and CPU-memory part infos: defaults, stored form, round trips,
// older archives, clones and input renames.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OtherInfoFixture.h"

namespace tavix {
namespace test {
namespace {

using namespace other;
using tavix::apl::other::GetTimerValueInfo;
using tavix::apl::other::ReadCPUMemoryInfo;
using tavix::apl::other::TimerDwellInfo;
using tavix::apl::other::TimerInfo;
using tavix::apl::other::TimerOperationInfo;
using tavix::apl::other::TPDataCGetInfo;
using tavix::apl::other::TPDataCWriteInfo;
using tavix::apl::other::TPDataGetInfo;
using tavix::apl::other::TPDataStateInfo;
using tavix::apl::other::TPDataWriteInfo;
using tavix::apl::other::UMCopyInfo;
using tavix::apl::other::WriteCPUMemoryInfo;

IniValue Panel(int seed) {
  return Entry("TP", "tp0" + std::to_string(seed) + "Name", "Panel");
}

// Each class's members by kind, in archive order within each kind, and the stored form of its own
// elements when new.
std::vector<RecordClass> TimerClasses() {
  const std::string empty_literal = Xml("m_value", IUMValue(std::string("")));
  return {
      // clang-format off
      OtherRecord<TimerOperationInfo>("TimerOperationInfo", 0, PartType::PT_OTHER_TIMER_OPERATION, ImageType::IT_PROCESS,
          [](PartInfo& p) {
            auto& i = As<TimerOperationInfo>(p);
            return Members{{&i.m_timer}, {}, {{&i.m_operation, "m_operation", -1}}};
          },
          Xml("m_timer", IniValue()) + "<m_operation>1</m_operation>"),
      OtherRecord<UMCopyInfo>("UMCopyInfo", 1, PartType::PT_OTHER_UM_COPY, ImageType::IT_PROCESS,
          [](PartInfo& p) {
            auto& i = As<UMCopyInfo>(p);
            return Members{{&i.m_src, &i.m_dst}, {&i.m_num},
                           {{&i.m_srcSel, "m_srcSel", -1}, {&i.m_dstSel, "m_dstSel", -1}, {&i.m_numSel, "m_numSel", 0}}};
          },
          Xml("m_src", IniValue()) + "<m_srcSel>0</m_srcSel>" + Xml("m_dst", IniValue()) + "<m_dstSel>0</m_dstSel>" +
          Xml("m_num", IUMValue(std::string("0"))) + "<m_numSel>0</m_numSel>"),
      OtherRecord<TPDataWriteInfo>("TPDataWriteInfo", 1, PartType::PT_OTHER_TP_DATA_WRITE, ImageType::IT_PROCESS,
          [](PartInfo& p) {
            auto& i = As<TPDataWriteInfo>(p);
            return Members{{&i.m_tp, &i.m_memory}, {&i.m_value}, {{&i.m_valueSel, "m_valueSel", 0}}};
          },
          Xml("m_tp", IniValue()) + Xml("m_memory", IniValue()) + Xml("m_value", IUMValue(std::string("0"))) +
          "<m_valueSel>0</m_valueSel>"),
      OtherRecord<TPDataGetInfo>("TPDataGetInfo", 1, PartType::PT_OTHER_TP_DATA_GET, ImageType::IT_PROCESS,
          [](PartInfo& p) {
            auto& i = As<TPDataGetInfo>(p);
            return Members{{&i.m_tp, &i.m_um, &i.m_memory}, {}, {{&i.m_sel, "m_sel", -1}}};
          },
          Xml("m_tp", IniValue()) + Xml("m_um", IniValue()) + Xml("m_memory", IniValue()) + "<m_sel>0</m_sel>"),
      OtherRecord<TimerInfo>("TimerInfo", 2, PartType::PT_OTHER_TIMER, ImageType::IT_DECISION,
          [](PartInfo& p) {
            auto& i = As<TimerInfo>(p);
            return Members{{&i.m_timer}, {&i.m_value}, {{&i.m_valueSel, "m_valueSel", 0}, {&i.m_judge, "m_judge", -1}}};
          },
          Xml("m_timer", IniValue()) + Xml("m_value", IUMValue(std::string("0"))) +
          "<m_valueSel>0</m_valueSel><m_judge>0</m_judge>"),
      OtherRecord<TPDataStateInfo>("TPDataStateInfo", 2, PartType::PT_OTHER_TP_DATA_STATE, ImageType::IT_DECISION,
          [](PartInfo& p) {
            auto& i = As<TPDataStateInfo>(p);
            return Members{{&i.m_tp, &i.m_memory}, {&i.m_value},
                           {{&i.m_valueSel, "m_valueSel", 0}, {&i.m_judge, "m_judge", -1}}};
          },
          Xml("m_tp", IniValue()) + Xml("m_memory", IniValue()) + Xml("m_value", IUMValue(std::string("0"))) +
          "<m_valueSel>0</m_valueSel><m_judge>0</m_judge>"),
      OtherRecord<TimerDwellInfo>("TimerDwellInfo", 0, PartType::PT_OTHER_TIMER_DWELL, ImageType::IT_PROCESS,
          [](PartInfo& p) {
            auto& i = As<TimerDwellInfo>(p);
            return Members{{&i.m_timer}, {&i.m_value}, {{&i.m_valueSel, "m_valueSel", 0}}};
          },
          Xml("m_timer", IniValue()) + empty_literal + "<m_valueSel>0</m_valueSel>"),
      OtherRecord<GetTimerValueInfo>("GetTimerValueInfo", 0, PartType::PT_OTHER_GET_TIMER_VALUE, ImageType::IT_PROCESS,
          [](PartInfo& p) {
            auto& i = As<GetTimerValueInfo>(p);
            return Members{{&i.m_timer, &i.m_um}, {}, {{&i.m_sel, "m_sel", -1}}};
          },
          Xml("m_timer", IniValue()) + "<m_sel>0</m_sel>" + Xml("m_um", IniValue())),
      OtherRecord<TPDataCWriteInfo>("TPDataCWriteInfo", 1, PartType::PT_OTHER_TP_DATA_C_WRITE, ImageType::IT_PROCESS,
          [](PartInfo& p) {
            auto& i = As<TPDataCWriteInfo>(p);
            return Members{{&i.m_tp, &i.m_memory, &i.m_value}, {&i.m_num},
                           {{&i.m_memorySel, "m_memorySel", -1}, {&i.m_valueSel, "m_valueSel", -1}, {&i.m_numSel, "m_numSel", 0}}};
          },
          Xml("m_tp", IniValue()) + Xml("m_memory", IniValue()) + "<m_memorySel>0</m_memorySel>" + Xml("m_value", IniValue()) +
          "<m_valueSel>0</m_valueSel>" + Xml("m_num", IUMValue(std::string("0"))) + "<m_numSel>0</m_numSel>"),
      OtherRecord<TPDataCGetInfo>("TPDataCGetInfo", 1, PartType::PT_OTHER_TP_DATA_C_GET, ImageType::IT_PROCESS,
          [](PartInfo& p) {
            auto& i = As<TPDataCGetInfo>(p);
            return Members{{&i.m_tp, &i.m_um, &i.m_memory}, {&i.m_num},
                           {{&i.m_sel, "m_sel", -1}, {&i.m_memorySel, "m_memorySel", -1}, {&i.m_numSel, "m_numSel", 0}}};
          },
          Xml("m_tp", IniValue()) + Xml("m_um", IniValue()) + "<m_sel>0</m_sel>" + Xml("m_memory", IniValue()) +
          "<m_memorySel>0</m_memorySel>" + Xml("m_num", IUMValue(std::string("0"))) + "<m_numSel>0</m_numSel>"),
      OtherRecord<ReadCPUMemoryInfo>("ReadCPUMemoryInfo", 1, PartType::PT_OTHER_READ_CPU_MEMORY, ImageType::IT_PROCESS,
          [](PartInfo& p) {
            auto& i = As<ReadCPUMemoryInfo>(p);
            return Members{{&i.m_um}, {&i.m_memory, &i.m_num},
                           {{&i.m_umSel, "m_umSel", -1}, {&i.m_memorySel, "m_memorySel", 0}, {&i.m_numSel, "m_numSel", 1}}};
          },
          Xml("m_um", IniValue()) + "<m_umSel>0</m_umSel>" + Xml("m_memory", IUMValue(std::string(""))) +
          "<m_memorySel>0</m_memorySel>" + Xml("m_num", IUMValue(std::string("0"))) + "<m_numSel>0</m_numSel>"),
      OtherRecord<WriteCPUMemoryInfo>("WriteCPUMemoryInfo", 1, PartType::PT_OTHER_WRITE_CPU_MEMORY, ImageType::IT_PROCESS,
          [](PartInfo& p) {
            auto& i = As<WriteCPUMemoryInfo>(p);
            return Members{{&i.m_um}, {&i.m_memory, &i.m_num},
                           {{&i.m_memorySel, "m_memorySel", 0}, {&i.m_umSel, "m_umSel", -1}, {&i.m_numSel, "m_numSel", 1}}};
          },
          Xml("m_memory", IUMValue(std::string(""))) + "<m_memorySel>0</m_memorySel>" + Xml("m_um", IniValue()) +
          "<m_umSel>0</m_umSel>" + Xml("m_num", IUMValue(std::string("0"))) + "<m_numSel>0</m_numSel>"),
      // clang-format on
  };
}

TEST(TimerInfo, DefaultsThatDifferBetweenClasses) {
  EXPECT_EQ("", TimerDwellInfo().m_value.m_input);
  EXPECT_FALSE(TimerDwellInfo().m_value.m_is_um);
  EXPECT_EQ("0", TimerInfo().m_value.m_input);
  EXPECT_FALSE(TimerInfo().m_value.m_is_um);
  EXPECT_EQ(1, TimerOperationInfo().m_operation);
  EXPECT_EQ("", ReadCPUMemoryInfo().m_memory.m_input);
  EXPECT_EQ("", WriteCPUMemoryInfo().m_memory.m_input);

  // The block selectors start at 0 and stay so in a clone.
  const TPDataCWriteInfo write;
  const TPDataCGetInfo get;
  const ReadCPUMemoryInfo read;
  EXPECT_EQ(0, write.m_memorySel);
  EXPECT_EQ(0, get.m_memorySel);
  EXPECT_EQ(0, read.m_memorySel);
  EXPECT_EQ(0, dynamic_cast<TPDataCWriteInfo&>(*write.Clone()).m_memorySel);
  EXPECT_EQ(0, dynamic_cast<TPDataCGetInfo&>(*get.Clone()).m_memorySel);
  EXPECT_EQ(0, dynamic_cast<ReadCPUMemoryInfo&>(*read.Clone()).m_memorySel);
}

// A literal value of the IUMValue keeps its text while its unused entry is renamed; the IniValue of
// the block write is renamed directly.
TEST(TimerInfo, RenameOfValueRecordAgainstPlainEntry) {
  TPDataWriteInfo write;
  write.m_value = IUMValue(std::string("25"));
  write.m_value.m_um = Entry("UM", "um00004Name", "[0000004]Old");
  TPDataCWriteInfo block;
  block.m_value = Entry("UM", "um00004Name", "[0000004]Old");
  const PartInfo::EditInputArg arg = Rename("UM", "um00004Name", "", "Level");
  write.OnEditInput(arg);
  block.OnEditInput(arg);
  EXPECT_EQ("[0000004]Level", write.m_value.m_um.m_value);
  EXPECT_EQ("25", write.m_value.GetValue());
  EXPECT_EQ("[0000004]Level", block.m_value.GetValue());

  // A touch panel entry takes the new name without a number prefix.
  block.m_tp = Panel(1);
  block.OnEditInput(Rename("TP", Panel(1).m_key, "", "Front"));
  EXPECT_EQ(Text(Entry("TP", Panel(1).m_key, "Front")), Text(block.m_tp));
}

template <class T>
void SetLiteralValue(PartInfo& info) {
  dynamic_cast<T&>(info).m_value = IUMValue(std::string("7"));
}

const std::vector<OlderArchive>& TimerArchives() {
  const struct {
    const char* cls;
    int version;
    std::vector<std::string> absent;
    void (*literal)(PartInfo&);  // makes the value record a literal; null keeps the memory reference
    Fields expected;             // fields that differ from the saved record
  } cases[] = {
      {"TimerInfo", 0, {"m_valueSel", "m_judge"}, nullptr, {{"m_valueSel", "1"}, {"m_judge", "0"}}},
      {"TimerInfo",
       0,
       {"m_valueSel", "m_judge"},
       &SetLiteralValue<TimerInfo>,
       {{"m_valueSel", "0"}, {"m_judge", "0"}}},
      {"TimerInfo", 1, {"m_valueSel"}, &SetLiteralValue<TimerInfo>, {{"m_valueSel", "0"}}},
      {"TimerInfo", 1, {"m_valueSel"}, nullptr, {{"m_valueSel", "1"}}},
      {"TimerInfo", 5, {}, nullptr, {}},
      {"TPDataStateInfo", 0, {"m_valueSel", "m_judge"}, nullptr, {{"m_valueSel", "1"}, {"m_judge", "0"}}},
      {"TPDataStateInfo", 1, {"m_valueSel"}, &SetLiteralValue<TPDataStateInfo>, {{"m_valueSel", "0"}}},
      {"TPDataWriteInfo", 0, {"m_valueSel"}, nullptr, {{"m_valueSel", "1"}}},
      {"TPDataWriteInfo", 0, {"m_valueSel"}, &SetLiteralValue<TPDataWriteInfo>, {{"m_valueSel", "0"}}},
      {"TPDataGetInfo", 0, {"m_sel"}, nullptr, {{"m_sel", "0"}}},
      {"TPDataGetInfo", 2, {}, nullptr, {}},
      // These read every element whatever version the archive states.
      {"UMCopyInfo", 0, {}, nullptr, {}},
      {"TPDataCWriteInfo", 0, {}, nullptr, {}},
      {"TPDataCGetInfo", 0, {}, nullptr, {}},
      {"ReadCPUMemoryInfo", 0, {}, nullptr, {}},
      {"WriteCPUMemoryInfo", 0, {}, nullptr, {}},
      {"UMCopyInfo", 3, {}, nullptr, {}},
  };
  static const std::vector<RecordClass> classes = TimerClasses();
  static const std::vector<OlderArchive> s_archives = [&cases] {
    std::vector<OlderArchive> archives;
    for (const auto& c : cases) {
      const std::string name =
          "version " + std::to_string(c.version) + (c.literal ? ", literal value" : ", memory value");
      archives.push_back(
          {name, &FindRecord(classes, c.cls), c.literal, {{"px", c.version}}, c.absent, c.expected, nullptr});
    }
    return archives;
  }();
  return s_archives;
}

// A record read from an older archive is saved at the current version, the selector before the judge.
TEST(TimerInfo, OlderRecordIsSavedAtTheCurrentVersion) {
  const std::vector<RecordClass> classes = TimerClasses();
  for (const char* name : {"TimerInfo", "TPDataStateInfo"}) {
    const RecordClass& cls = FindRecord(classes, name);
    const OlderArchive older{"version 0", &cls, nullptr, {{"px", 0}}, {"m_valueSel", "m_judge"}, {}, nullptr};
    const boost::shared_ptr<PartInfo> loaded = LoadInfo(OlderXml(older, *Filled(cls, 1)));
    const XmlNode saved = SavedRecord(loaded);
    EXPECT_EQ("2", saved.attributes.at("version")) << name;
    ASSERT_LE(2u, saved.children.size()) << name;
    EXPECT_EQ("m_valueSel", saved.children[saved.children.size() - 2].name) << name;
    EXPECT_EQ("1", saved.children[saved.children.size() - 2].text) << name;
    EXPECT_EQ("m_judge", saved.children.back().name) << name;
    EXPECT_EQ("0", saved.children.back().text) << name;
  }
}

// Entries are no programs: removing or renaming a program named as one changes nothing.
TEST(TimerInfo, ProgramChangesAreIgnored) {
  for (const RecordClass& c : TimerClasses()) {
    const boost::shared_ptr<PartInfo> info = Filled(c, 1);
    const Fields before = c.fields(*info);
    PartInfo::RemoveDocumentArg remove;
    remove.m_name = Memory(1, 0).m_key;
    info->OnRemoveDocument(remove);
    PartInfo::RenameDocumentArg rename;
    rename.m_old_name = Memory(1, 1).m_key;
    rename.m_new_name = "Z";
    info->OnRenameDocument(rename);
    ExpectSameFields(before, c.fields(*info), c.name);
  }
}

INSTANTIATE_TEST_SUITE_P(TimerInfo, RecordChecks, ::testing::ValuesIn(TimerClasses()), RecordRowName);
INSTANTIATE_TEST_SUITE_P(TimerInfo, OlderArchiveChecks, ::testing::ValuesIn(TimerArchives()), ArchiveRowName);

}  // namespace
}  // namespace test
}  // namespace tavix
