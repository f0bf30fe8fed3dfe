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

IniValue Timer(int seed) {
  return Entry("TIMER", "timer0" + std::to_string(seed) + "Name", "Cycle");
}
IniValue Panel(int seed) {
  return Entry("TP", "tp0" + std::to_string(seed) + "Name", "Panel");
}
IniValue PanelMemory(int seed) {
  return Entry("TP_MEM", "mem0" + std::to_string(seed), "D100");
}

#define FIELD(m) \
  { #m, Text(i.m) }

std::vector<RecordClass> TimerClasses() {
  const std::string empty_literal = Xml("m_value", IUMValue(std::string("")));
  return {
      Class<TimerOperationInfo>(
          "TimerOperationInfo", 0, PartType::PT_OTHER_TIMER_OPERATION, ImageType::IT_PROCESS,
          [](TimerOperationInfo& i, int s) {
            i.m_timer = Timer(s);
            i.m_operation = Number(s, 1);
          },
          [](const TimerOperationInfo& i) {
            return Fields{FIELD(m_timer), FIELD(m_operation)};
          },
          Xml("m_timer", IniValue()) + "<m_operation>1</m_operation>",
          {EntrySlot("m_timer", &TimerOperationInfo::m_timer)}),
      Class<UMCopyInfo>(
          "UMCopyInfo", 1, PartType::PT_OTHER_UM_COPY, ImageType::IT_PROCESS,
          [](UMCopyInfo& i, int s) {
            i.m_src = Memory(s, 1);
            i.m_srcSel = Number(s, 2);
            i.m_dst = Memory(s, 3);
            i.m_dstSel = Number(s, 4);
            i.m_num = MemoryValue(s, 5);
            i.m_numSel = Number(s, 6);
          },
          [](const UMCopyInfo& i) {
            return Fields{FIELD(m_src),    FIELD(m_srcSel), FIELD(m_dst),
                          FIELD(m_dstSel), FIELD(m_num),    FIELD(m_numSel)};
          },
          Xml("m_src", IniValue()) + "<m_srcSel>0</m_srcSel>" + Xml("m_dst", IniValue()) + "<m_dstSel>0</m_dstSel>" +
              Xml("m_num", IUMValue(std::string("0"))) + "<m_numSel>0</m_numSel>",
          {EntrySlot("m_src", &UMCopyInfo::m_src), EntrySlot("m_dst", &UMCopyInfo::m_dst),
           ValueSlot("m_num", &UMCopyInfo::m_num)}),
      Class<TPDataWriteInfo>(
          "TPDataWriteInfo", 1, PartType::PT_OTHER_TP_DATA_WRITE, ImageType::IT_PROCESS,
          [](TPDataWriteInfo& i, int s) {
            i.m_tp = Panel(s);
            i.m_memory = PanelMemory(s);
            i.m_value = MemoryValue(s, 1);
            i.m_valueSel = Number(s, 2);
          },
          [](const TPDataWriteInfo& i) {
            return Fields{FIELD(m_tp), FIELD(m_memory), FIELD(m_value), FIELD(m_valueSel)};
          },
          Xml("m_tp", IniValue()) + Xml("m_memory", IniValue()) + Xml("m_value", IUMValue(std::string("0"))) + "<m_valueSel>0</m_valueSel>",
          {EntrySlot("m_tp", &TPDataWriteInfo::m_tp), EntrySlot("m_memory", &TPDataWriteInfo::m_memory),
           ValueSlot("m_value", &TPDataWriteInfo::m_value)}),
      Class<TPDataGetInfo>(
          "TPDataGetInfo", 1, PartType::PT_OTHER_TP_DATA_GET, ImageType::IT_PROCESS,
          [](TPDataGetInfo& i, int s) {
            i.m_tp = Panel(s);
            i.m_sel = Number(s, 1);
            i.m_um = Memory(s, 2);
            i.m_memory = PanelMemory(s);
          },
          [](const TPDataGetInfo& i) {
            return Fields{FIELD(m_tp), FIELD(m_sel), FIELD(m_um), FIELD(m_memory)};
          },
          Xml("m_tp", IniValue()) + Xml("m_um", IniValue()) + Xml("m_memory", IniValue()) + "<m_sel>0</m_sel>",
          {EntrySlot("m_tp", &TPDataGetInfo::m_tp), EntrySlot("m_um", &TPDataGetInfo::m_um),
           EntrySlot("m_memory", &TPDataGetInfo::m_memory)}),
      Class<TimerInfo>(
          "TimerInfo", 2, PartType::PT_OTHER_TIMER, ImageType::IT_DECISION,
          [](TimerInfo& i, int s) {
            i.m_timer = Timer(s);
            i.m_value = MemoryValue(s, 1);
            i.m_valueSel = Number(s, 2);
            i.m_judge = Number(s, 3);
          },
          [](const TimerInfo& i) {
            return Fields{FIELD(m_timer), FIELD(m_value), FIELD(m_valueSel), FIELD(m_judge)};
          },
          Xml("m_timer", IniValue()) + Xml("m_value", IUMValue(std::string("0"))) + "<m_valueSel>0</m_valueSel><m_judge>0</m_judge>",
          {EntrySlot("m_timer", &TimerInfo::m_timer), ValueSlot("m_value", &TimerInfo::m_value)}),
      Class<TPDataStateInfo>(
          "TPDataStateInfo", 2, PartType::PT_OTHER_TP_DATA_STATE, ImageType::IT_DECISION,
          [](TPDataStateInfo& i, int s) {
            i.m_tp = Panel(s);
            i.m_memory = PanelMemory(s);
            i.m_value = MemoryValue(s, 1);
            i.m_valueSel = Number(s, 2);
            i.m_judge = Number(s, 3);
          },
          [](const TPDataStateInfo& i) {
            return Fields{FIELD(m_tp), FIELD(m_memory), FIELD(m_value), FIELD(m_valueSel), FIELD(m_judge)};
          },
          Xml("m_tp", IniValue()) + Xml("m_memory", IniValue()) + Xml("m_value", IUMValue(std::string("0"))) +
              "<m_valueSel>0</m_valueSel><m_judge>0</m_judge>",
          {EntrySlot("m_tp", &TPDataStateInfo::m_tp), EntrySlot("m_memory", &TPDataStateInfo::m_memory),
           ValueSlot("m_value", &TPDataStateInfo::m_value)}),
      Class<TimerDwellInfo>(
          "TimerDwellInfo", 0, PartType::PT_OTHER_TIMER_DWELL, ImageType::IT_PROCESS,
          [](TimerDwellInfo& i, int s) {
            i.m_timer = Timer(s);
            i.m_value = MemoryValue(s, 1);
            i.m_valueSel = Number(s, 2);
          },
          [](const TimerDwellInfo& i) {
            return Fields{FIELD(m_timer), FIELD(m_value), FIELD(m_valueSel)};
          },
          Xml("m_timer", IniValue()) + empty_literal + "<m_valueSel>0</m_valueSel>",
          {EntrySlot("m_timer", &TimerDwellInfo::m_timer), ValueSlot("m_value", &TimerDwellInfo::m_value)}),
      Class<GetTimerValueInfo>(
          "GetTimerValueInfo", 0, PartType::PT_OTHER_GET_TIMER_VALUE, ImageType::IT_PROCESS,
          [](GetTimerValueInfo& i, int s) {
            i.m_timer = Timer(s);
            i.m_sel = Number(s, 1);
            i.m_um = Memory(s, 2);
          },
          [](const GetTimerValueInfo& i) {
            return Fields{FIELD(m_timer), FIELD(m_sel), FIELD(m_um)};
          },
          Xml("m_timer", IniValue()) + "<m_sel>0</m_sel>" + Xml("m_um", IniValue()),
          {EntrySlot("m_timer", &GetTimerValueInfo::m_timer), EntrySlot("m_um", &GetTimerValueInfo::m_um)}),
      Class<TPDataCWriteInfo>(
          "TPDataCWriteInfo", 1, PartType::PT_OTHER_TP_DATA_C_WRITE, ImageType::IT_PROCESS,
          [](TPDataCWriteInfo& i, int s) {
            i.m_tp = Panel(s);
            i.m_memory = PanelMemory(s);
            i.m_memorySel = Number(s, 1);
            i.m_value = Memory(s, 2);
            i.m_valueSel = Number(s, 3);
            i.m_num = MemoryValue(s, 4);
            i.m_numSel = Number(s, 5);
          },
          [](const TPDataCWriteInfo& i) {
            return Fields{FIELD(m_tp),       FIELD(m_memory), FIELD(m_memorySel), FIELD(m_value),
                          FIELD(m_valueSel), FIELD(m_num),    FIELD(m_numSel)};
          },
          Xml("m_tp", IniValue()) + Xml("m_memory", IniValue()) + "<m_memorySel>0</m_memorySel>" + Xml("m_value", IniValue()) +
              "<m_valueSel>0</m_valueSel>" + Xml("m_num", IUMValue(std::string("0"))) + "<m_numSel>0</m_numSel>",
          {EntrySlot("m_tp", &TPDataCWriteInfo::m_tp), EntrySlot("m_memory", &TPDataCWriteInfo::m_memory),
           EntrySlot("m_value", &TPDataCWriteInfo::m_value), ValueSlot("m_num", &TPDataCWriteInfo::m_num)}),
      Class<TPDataCGetInfo>(
          "TPDataCGetInfo", 1, PartType::PT_OTHER_TP_DATA_C_GET, ImageType::IT_PROCESS,
          [](TPDataCGetInfo& i, int s) {
            i.m_tp = Panel(s);
            i.m_um = Memory(s, 1);
            i.m_sel = Number(s, 2);
            i.m_memory = PanelMemory(s);
            i.m_memorySel = Number(s, 3);
            i.m_num = MemoryValue(s, 4);
            i.m_numSel = Number(s, 5);
          },
          [](const TPDataCGetInfo& i) {
            return Fields{FIELD(m_tp),        FIELD(m_um),  FIELD(m_sel),   FIELD(m_memory),
                          FIELD(m_memorySel), FIELD(m_num), FIELD(m_numSel)};
          },
          Xml("m_tp", IniValue()) + Xml("m_um", IniValue()) + "<m_sel>0</m_sel>" + Xml("m_memory", IniValue()) +
              "<m_memorySel>0</m_memorySel>" + Xml("m_num", IUMValue(std::string("0"))) + "<m_numSel>0</m_numSel>",
          {EntrySlot("m_tp", &TPDataCGetInfo::m_tp), EntrySlot("m_um", &TPDataCGetInfo::m_um),
           EntrySlot("m_memory", &TPDataCGetInfo::m_memory), ValueSlot("m_num", &TPDataCGetInfo::m_num)}),
      Class<ReadCPUMemoryInfo>(
          "ReadCPUMemoryInfo", 1, PartType::PT_OTHER_READ_CPU_MEMORY, ImageType::IT_PROCESS,
          [](ReadCPUMemoryInfo& i, int s) {
            i.m_um = Memory(s, 1);
            i.m_umSel = Number(s, 2);
            i.m_memory = MemoryValue(s, 3);
            i.m_memorySel = Number(s, 4);
            i.m_num = MemoryValue(s, 5);
            i.m_numSel = Number(s, 6);
          },
          [](const ReadCPUMemoryInfo& i) {
            return Fields{FIELD(m_um),        FIELD(m_umSel), FIELD(m_memory),
                          FIELD(m_memorySel), FIELD(m_num),   FIELD(m_numSel)};
          },
          Xml("m_um", IniValue()) + "<m_umSel>0</m_umSel>" + Xml("m_memory", IUMValue(std::string(""))) +
              "<m_memorySel>0</m_memorySel>" + Xml("m_num", IUMValue(std::string("0"))) + "<m_numSel>0</m_numSel>",
          {EntrySlot("m_um", &ReadCPUMemoryInfo::m_um), ValueSlot("m_memory", &ReadCPUMemoryInfo::m_memory),
           ValueSlot("m_num", &ReadCPUMemoryInfo::m_num)}),
      Class<WriteCPUMemoryInfo>(
          "WriteCPUMemoryInfo", 1, PartType::PT_OTHER_WRITE_CPU_MEMORY, ImageType::IT_PROCESS,
          [](WriteCPUMemoryInfo& i, int s) {
            i.m_memory = MemoryValue(s, 1);
            i.m_memorySel = Number(s, 2);
            i.m_um = Memory(s, 3);
            i.m_umSel = Number(s, 4);
            i.m_num = MemoryValue(s, 5);
            i.m_numSel = Number(s, 6);
          },
          [](const WriteCPUMemoryInfo& i) {
            return Fields{FIELD(m_memory), FIELD(m_memorySel), FIELD(m_um),
                          FIELD(m_umSel),  FIELD(m_num),       FIELD(m_numSel)};
          },
          Xml("m_memory", IUMValue(std::string(""))) + "<m_memorySel>0</m_memorySel>" + Xml("m_um", IniValue()) +
              "<m_umSel>0</m_umSel>" + Xml("m_num", IUMValue(std::string("0"))) + "<m_numSel>0</m_numSel>",
          {ValueSlot("m_memory", &WriteCPUMemoryInfo::m_memory), EntrySlot("m_um", &WriteCPUMemoryInfo::m_um),
           ValueSlot("m_num", &WriteCPUMemoryInfo::m_num)}),
  };
}

#undef FIELD

TEST(TimerInfo, StoredFormOfNewRecords) {
  ExpectGoldens(TimerClasses());
}

TEST(TimerInfo, RoundTripKeepsEveryStoredField) {
  ExpectRoundTrips(TimerClasses());
}

TEST(TimerInfo, CloneIsAnIndependentCopy) {
  ExpectClones(TimerClasses());
}

TEST(TimerInfo, InputRenameChangesExactlyTheValueMembers) {
  ExpectRenames(TimerClasses());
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

TEST(TimerInfo, OlderAndNewerArchives) {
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
  const std::vector<RecordClass> classes = TimerClasses();
  std::vector<OlderArchive> archives;
  for (const auto& c : cases)
    archives.push_back({std::string("version ") + std::to_string(c.version) +
                            (c.literal ? ", literal value" : ", memory value"),
                        &FindRecord(classes, c.cls), c.literal, {{"px", c.version}}, c.absent, c.expected, nullptr});
  ExpectOlderArchives(archives);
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

// Timers, touch panels and memories are no programs: removing or renaming one changes nothing.
TEST(TimerInfo, ProgramChangesAreIgnored) {
  for (const RecordClass& c : TimerClasses()) {
    const boost::shared_ptr<PartInfo> info = Filled(c, 1);
    const Fields before = c.fields(*info);
    PartInfo::RemoveDocumentArg remove;
    remove.m_name = Timer(1).m_key;
    info->OnRemoveDocument(remove);
    PartInfo::RenameDocumentArg rename;
    rename.m_old_name = Panel(1).m_key;
    rename.m_new_name = "Z";
    info->OnRenameDocument(rename);
    ExpectSameFields(before, c.fields(*info), c.name);
  }
}

}  // namespace
}  // namespace test
}  // namespace tavix
