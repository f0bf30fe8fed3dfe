// Controller-resource names from "input.txt": the lists by kind, the reverse lookups, touch-panel
// memories, the merge of "input_diff.txt" before names are read, and UpdateInputCache.
#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include "DocumentFixture.h"
#include "fixtures/CatchException.h"
#include "fixtures/TempDir.h"
#include "tavix/apl/CodePage.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/InputCache.h"
#include "tavix/apl/InputString.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Terminate.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/LogTracer.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/os/File.h"

// Equality for the expectations (found by argument-dependent lookup).
namespace tavix {
namespace apl {
static bool operator==(const IniValue& a, const IniValue& b) {
  return !(a != b);
}
}  // namespace apl
}  // namespace tavix

namespace {

using tavix::apl::DocumentManager;
using tavix::apl::GetInputString;
using tavix::apl::GetInputTPMemoryString;
using tavix::apl::IniValue;
using tavix::apl::InputCache;
using tavix::apl::InputType;
using tavix::test::ReadFile;
using tavix::test::WriteFile;

// "X" followed by the word for axis, in UTF-8.
const std::string kAxisName = "X\xE8\xBB\xB8";

const std::string kInput =
    "\xEF\xBB\xBF[IO_1_1]\n"
    "portName=\n"
    "in_bit00Name=Start\n"
    "in_bit15Name=Stop\n"
    "in_bit16Name=Never\n"
    "out_bit03Name=Lamp\n"
    "[IO_2_1]\n"
    "portName=Port B\n"
    "[IO_101_1]\n"
    "portName=Beyond\n"
    "[UNIT]\n"
    "unit1Name=Head\n"
    "unit3Name=Tail\n"
    "unitNum=2\n"
    "[UM]\n"
    "um00012Name=Twelve\n"
    "um00003Name=Count\n"
    "um00007Name=\n"
    "umxyzName=Bad\n"
    "um3Name=Three again\n"
    "um00003Unit=not a name\n"
    "[TIMER]\n"
    "timer002Name=Wait\n"
    "timer001Name=Delay\n"
    "[USM]\n"
    "usm00001Name=Text\n"
    "[TP_1_1]\n"
    "tpName=Panel\n"
    "mem00000Name=Zero\n"
    "mem00000RW=Read\n"
    "mem00005Name=Five\n"
    "mem00005RW=Write\n"
    "mem09999Name=Last\n"
    "[TP_3_2]\n"
    "tpName=Other\n"
    "mem00001Name=OtherOne\n"
    "[Axis_1_1_2]\n"
    "Name=" +
    kAxisName +
    "\n"
    "DispUnit=mm\n"
    "[AD_1_1]\n"
    "ch1Name=Pressure\n"
    "ch8Name=Temp\n"
    "ch9Name=Never\n"
    "ch1DispUnit=kPa\n"
    "[DA_1_1]\n"
    "ch2Name=Valve\n"
    "[CNT_1_1]\n"
    "ch3Name=Encoder\n"
    "[SCI_1_1]\n"
    "ch1Name=Serial\n";

// The merge hook of the tests: counts its calls, notes whether the cache was loaded at the call, and
// does what the test set (rewrite "input.txt", delete "input_diff.txt").
struct Merge {
  static int s_calls;
  static bool s_delete;
  static std::string s_new_input;
  static void Run() {
    ++s_calls;
    DocumentManager* manager = DocumentManager::Instance();
    if (!s_new_input.empty())
      WriteFile(manager->GetInputFilePath(), s_new_input);
    if (s_delete)
      tavix::os::RemoveFile(manager->GetInputDiffFilePath());
  }
};
int Merge::s_calls = 0;
bool Merge::s_delete = true;
std::string Merge::s_new_input;

class InputCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, tavix::base::SetTempDirectory(m_dir / "config"));
    DocumentManager::Instance()->SetDirectory(m_dir.path());
    WriteFile(m_dir / "input.txt", kInput);
    Merge::s_calls = 0;
    Merge::s_delete = true;
    Merge::s_new_input.clear();
    tavix::apl::SetInputMergeFunction(&Merge::Run);
  }

  void TearDown() override {
    tavix::apl::SetInputMergeFunction(nullptr);
    InputCache::Destroy();
    tavix::base::Terminate();
  }

  std::vector<IniValue> List(InputType::Value type) {
    std::vector<IniValue> list;
    EXPECT_TRUE(GetInputString(type, list)) << type;
    return list;
  }

  std::string Log() { return ReadFile(m_dir / "config/error.log"); }

  tavix::test::ManagerScope m_scope;
  tavix::test::TempDir m_dir;
};

std::string Show(const std::vector<IniValue>& list) {
  std::string text;
  for (const IniValue& v : list)
    text += "{" + v.m_section + ", " + v.m_key + ", " + v.m_value + "} ";
  return text;
}

TEST_F(InputCacheTest, ListsByKind) {
  typedef std::vector<IniValue> L;
  struct Case {
    InputType::Value type;
    L expected;
  } const cases[] = {
      // An empty port name gives no entry; sections past 100 are never probed.
      {InputType::IO_PORT, L{{"IO_2_1", "portName", "Port B"}}},
      // Bits 0 to 15.
      {InputType::INPUT_BIT, L{{"IO_1_1", "in_bit00Name", "Start"}, {"IO_1_1", "in_bit15Name", "Stop"}}},
      {InputType::OUTPUT_BIT, L{{"IO_1_1", "out_bit03Name", "Lamp"}}},
      // By number; an empty name and a key without a number are left out; equal numbers keep file order.
      {InputType::USER_MEMORY, L{{"UM", "um00003Name", "[0000003]Count"},
                                 {"UM", "um00003Name", "[0000003]Three again"},
                                 {"UM", "um00012Name", "[0000012]Twelve"}}},
      {InputType::AXIS_NAME, L{{"Axis_1_1_2", "Name", kAxisName}}},
      {InputType::AXIS_UNIT, L{{"Axis_1_1_2", "DispUnit", "mm"}}},
      // Channels 1 to 8.
      {InputType::AD_CH_NAME, L{{"AD_1_1", "ch1Name", "Pressure"}, {"AD_1_1", "ch8Name", "Temp"}}},
      {InputType::AD_CH_UNIT, L{{"AD_1_1", "ch1DispUnit", "kPa"}}},
      {InputType::DA_CH_NAME, L{{"DA_1_1", "ch2Name", "Valve"}}},
      {InputType::DA_CH_UNIT, L{}},
      {InputType::COUNTER_CH_NAME, L{{"CNT_1_1", "ch3Name", "Encoder"}}},
      {InputType::COUNTER_CH_UNIT, L{}},
      {InputType::TIMER, L{{"TIMER", "timer001Name", "Delay"}, {"TIMER", "timer002Name", "Wait"}}},
      // Stops at the missing unit 2, then the unit count.
      {InputType::UNIT, L{{"UNIT", "unit1Name", "Head"}, {"UNIT", "unitNum", "2"}}},
      {InputType::TOUCH_PANEL, L{{"TP_1_1", "tpName", "Panel"}, {"TP_3_2", "tpName", "Other"}}},
      {InputType::SCI_CH, L{{"SCI_1_1", "ch1Name", "Serial"}}},
      {InputType::STRING_MEMORY, L{{"USM", "usm00001Name", "[0000001]Text"}}},
  };
  for (const Case& c : cases) {
    const L list = List(c.type);
    EXPECT_EQ(c.expected, list) << c.type << ": " << Show(list);
  }
  // Lists are appended to.
  std::vector<IniValue> list{{"S", "K", "V"}};
  ASSERT_TRUE(GetInputString(InputType::SCI_CH, list));
  EXPECT_EQ((L{{"S", "K", "V"}, {"SCI_1_1", "ch1Name", "Serial"}}), list);
  // Kinds outside 0-16.
  EXPECT_FALSE(GetInputString(static_cast<InputType::Value>(17), list));
  EXPECT_FALSE(GetInputString(static_cast<InputType::Value>(-1), list));
  EXPECT_EQ(2u, list.size());
  // A Japanese name comes in the system code page and converts back to the file's bytes.
  EXPECT_EQ(kAxisName, tavix::apl::ConvertSjisToUtf8(List(InputType::AXIS_NAME).at(0).m_value));
}

TEST_F(InputCacheTest, ReverseLookups) {
  struct Case {
    InputType::Value type;
    std::string display;
    IniValue expected;
  } const cases[] = {
      {InputType::USER_MEMORY, "[0000003]Count", {"UM", "um00003Name", "[0000003]Count"}},
      {InputType::USER_MEMORY, "[44]", {"UM", "um00044Name", "[44]"}},  // a memory without a name
      {InputType::USER_MEMORY, "[-2]x", {"UM", "um-0002Name", "[-2]x"}},
      {InputType::USER_MEMORY, "Count", {}},  // no brackets
      {InputType::USER_MEMORY, "]3[", {"UM", "um00000Name", "]3["}},
      {InputType::STRING_MEMORY, "[7]x", {"USM", "usm00007Name", "[7]x"}},
      {InputType::IO_PORT, "Port B", {"IO_2_1", "portName", "Port B"}},
      {InputType::IO_PORT, "Nowhere", {}},  // listed nowhere
      {InputType::IO_PORT, "[44]", {}},
      {InputType::TIMER, "Wait", {"TIMER", "timer002Name", "Wait"}},
      {static_cast<InputType::Value>(17), "Port B", {}},
  };
  for (const Case& c : cases) {
    const IniValue found = GetInputString(c.type, c.display);
    EXPECT_EQ(c.expected, found) << c.type << " " << c.display << ": " << Show({found});
  }
  EXPECT_EQ("[0000044]",
            tavix::apl::PartInfo::PickoutUmNo(GetInputString(InputType::USER_MEMORY, "[44]").m_key));
}

TEST_F(InputCacheTest, TouchPanelMemories) {
  typedef std::vector<IniValue> L;
  struct Case {
    std::string panel;
    int rw;
    L expected;
  } const cases[] = {
      {"Panel", 0,
       L{{"TP_1_1", "mem00000Name", "[00000]Zero"},
         {"TP_1_1", "mem00005Name", "[00005]Five"},
         {"TP_1_1", "mem09999Name", "[09999]Last"}}},
      // Memories marked "Read" are left out with rw 1 only.
      {"Panel", 1, L{{"TP_1_1", "mem00005Name", "[00005]Five"}, {"TP_1_1", "mem09999Name", "[09999]Last"}}},
      {"Other", 1, L{{"TP_3_2", "mem00001Name", "[00001]OtherOne"}}},
      {"Nobody", 0, L{}},
  };
  for (const Case& c : cases) {
    L list;
    EXPECT_TRUE(GetInputTPMemoryString(c.panel, list, c.rw));
    EXPECT_EQ(c.expected, list) << c.panel << " " << c.rw << ": " << Show(list);
  }
  struct Reverse {
    std::string panel, display;
    int rw;
    IniValue expected;
  } const reverse[] = {
      {"Panel", "[00005]Five", 0, {"TP_1_1", "mem00005Name", "[00005]Five"}},
      {"Panel", "[5]", 0, {"TP_1_1", "mem00005Name", "[00005]Five"}},
      {"Panel",
       "[00000]Zero",
       1,
       {"TP_1_1", "mem00000Name", "[00000]Zero"}},  // not listed: the panel's section
      {"Panel", "[00009]x", 0, {"TP_1_1", "mem00009Name", "[00009]x"}},
      {"Panel", "no brackets", 0, {}},
      {"Nobody", "[00001]x", 0, {}},
  };
  for (const Reverse& r : reverse) {
    const IniValue found = GetInputTPMemoryString(r.panel, r.display, r.rw);
    EXPECT_EQ(r.expected, found) << r.panel << " " << r.display << ": " << Show({found});
  }
}

TEST_F(InputCacheTest, MissingNumberedSectionFailsThatKindOnly) {
  WriteFile(m_dir / "input.txt", "[IO_1_1]\nportName=P\n[TIMER]\ntimer001Name=T\n");
  std::vector<IniValue> list{{"S", "K", "V"}};
  EXPECT_FALSE(GetInputString(InputType::USER_MEMORY, list));
  EXPECT_FALSE(GetInputString(InputType::STRING_MEMORY, list));
  EXPECT_EQ(1u, list.size());
  EXPECT_EQ(1u, List(InputType::TIMER).size());
  EXPECT_EQ(1u, List(InputType::IO_PORT).size());
  EXPECT_EQ((IniValue{"UM", "um00044Name", "[44]"}), GetInputString(InputType::USER_MEMORY, "[44]"));
}

TEST_F(InputCacheTest, RefusedFileIsLoggedAndTriedAgain) {
  const std::string refused[] = {"[A]\nx=1\n[A]\ny=2\n", "[A]\nx=1\nx=2\n", "[A\nx=1\n",
                                 "[A]\nno separator\n"};
  for (const std::string& text : refused) {
    SCOPED_TRACE(text);
    WriteFile(m_dir / "input.txt", text);
    std::vector<IniValue> list;
    EXPECT_FALSE(GetInputString(InputType::IO_PORT, list));
    EXPECT_EQ(IniValue(), GetInputString(InputType::IO_PORT, "P"));
    const tavix::base::Exception e =
        tavix::test::CatchException([&] { GetInputTPMemoryString("Panel", list, 0); });
    EXPECT_EQ(100, e.code);
    EXPECT_EQ("TAVIX GENERAL ERROR           : [ 0 ]", e.message);
    EXPECT_TRUE(InputCache::Instance()->IsEmpty());
  }
  EXPECT_NE(std::string::npos, Log().find("duplicate section name")) << Log();
  EXPECT_NE(std::string::npos, Log().find("duplicate key name"));
  // Sections and keys are case-sensitive: these are no duplicates.
  WriteFile(m_dir / "input.txt", "[IO_1_1]\nportName=a\nPortName=b\n[io_1_1]\nportName=c\n");
  EXPECT_EQ((std::vector<IniValue>{{"IO_1_1", "portName", "a"}}), List(InputType::IO_PORT));
  // A missing file likewise, and a FIFO in its place (refused, never waited on).
  InputCache::Instance()->Clear();
  tavix::os::RemoveFile(m_dir / "input.txt");
  std::vector<IniValue> list;
  EXPECT_FALSE(GetInputString(InputType::IO_PORT, list));
  ASSERT_EQ(0, ::mkfifo((m_dir / "input.txt").c_str(), 0600));
  EXPECT_FALSE(GetInputString(InputType::IO_PORT, list));
  EXPECT_TRUE(list.empty());
}

TEST_F(InputCacheTest, DiffIsMergedBeforeNamesAreRead) {
  EXPECT_EQ(2u, List(InputType::INPUT_BIT).size());
  EXPECT_EQ(0, Merge::s_calls);
  // The cache is kept: another program's edit is not seen without a merge.
  WriteFile(m_dir / "input.txt", "[IO_1_1]\nin_bit01Name=Edited\n");
  EXPECT_EQ(2u, List(InputType::INPUT_BIT).size());

  Merge::s_new_input = "[IO_1_1]\nin_bit02Name=Begin\n";
  WriteFile(m_dir / "input_diff.txt", "renames");
  EXPECT_EQ((std::vector<IniValue>{{"IO_1_1", "in_bit02Name", "Begin"}}), List(InputType::INPUT_BIT));
  EXPECT_EQ(1, Merge::s_calls);
  EXPECT_FALSE(tavix::base::FileExists((m_dir / "input_diff.txt").c_str()));
  List(InputType::INPUT_BIT);
  EXPECT_EQ(1, Merge::s_calls);
}

TEST_F(InputCacheTest, DiffLeftBehindIsMergedOncePerState) {
  Merge::s_delete = false;
  WriteFile(m_dir / "input_diff.txt", "renames");
  List(InputType::IO_PORT);
  List(InputType::IO_PORT);
  std::vector<IniValue> list;
  GetInputTPMemoryString("Panel", list, 0);
  EXPECT_EQ(1, Merge::s_calls);
  EXPECT_FALSE(InputCache::Instance()->HasPendingDiff());
  const std::string log = Log();
  const std::string line = "input_diff.txt is still there after its merge";
  ASSERT_NE(std::string::npos, log.find(line)) << log;
  EXPECT_EQ(std::string::npos, log.find(line, log.find(line) + 1));

  // UpdateInputCache treats it as absent: the history stays.
  DocumentManager* manager = DocumentManager::Instance();
  manager->ExecuteCommand(boost::make_shared<tavix::test::FlagCommand>(nullptr, "a", nullptr));
  manager->CommitCommand();
  tavix::apl::UpdateInputCache();
  EXPECT_TRUE(manager->CanUndo());
  EXPECT_EQ(1, Merge::s_calls);

  // A changed diff is merged again.
  WriteFile(m_dir / "input_diff.txt", "more renames");
  EXPECT_TRUE(InputCache::Instance()->HasPendingDiff());
  tavix::apl::UpdateInputCache();
  EXPECT_EQ(2, Merge::s_calls);
  EXPECT_FALSE(manager->CanUndo());
}

TEST_F(InputCacheTest, UpdateInputCache) {
  DocumentManager* manager = DocumentManager::Instance();
  manager->ExecuteCommand(boost::make_shared<tavix::test::FlagCommand>(nullptr, "a", nullptr));
  manager->CommitCommand();
  // Without a diff: history and cache untouched (the cache is not even loaded).
  tavix::apl::UpdateInputCache();
  EXPECT_TRUE(manager->CanUndo());
  EXPECT_EQ(0, Merge::s_calls);
  EXPECT_TRUE(InputCache::Instance()->IsEmpty());

  EXPECT_EQ(1u, List(InputType::IO_PORT).size());
  Merge::s_new_input = "[IO_3_1]\nportName=New\n";
  WriteFile(m_dir / "input_diff.txt", "renames");
  tavix::apl::UpdateInputCache();
  EXPECT_FALSE(manager->CanUndo());
  EXPECT_EQ(1, Merge::s_calls);
  EXPECT_FALSE(InputCache::Instance()->IsEmpty());
  EXPECT_EQ((std::vector<IniValue>{{"IO_3_1", "portName", "New"}}), List(InputType::IO_PORT));
  EXPECT_EQ(1, Merge::s_calls);
}

TEST_F(InputCacheTest, NumberedKeysAndGet) {
  InputCache* cache = InputCache::Instance();
  cache->LoadText(
      "[TIMER]\ntimer000Name=zero\ntimer0Name=zero again\ntimerName=none\ntimer12xName=bad\n"
      "timer99999999999Name=huge\ntimer5NameX=five\nName=short\n[a.b]\nc.d=dotted\n");
  InputCache::NumberedList list;
  ASSERT_TRUE(cache->GetNumbered("TIMER", false, list));
  const InputCache::NumberedList expected = {{"zero", 0}, {"zero again", 0}, {"none", 0}, {"five", 5}};
  EXPECT_EQ(expected, list);
  EXPECT_THROW(cache->GetNumbered("UM", false, list), std::exception);
  EXPECT_EQ(std::string("dotted"), cache->Get("a.b", "c.d", false).value_or("none"));
  EXPECT_FALSE(cache->Get("a", "b.c.d", false));
  EXPECT_FALSE(cache->Get("TIMER", "missing", false));
  // A refused text leaves the cache as it was.
  EXPECT_THROW(cache->LoadText("[x]\na=1\na=2\n"), std::exception);
  EXPECT_TRUE(cache->HasSection("TIMER"));
}

TEST_F(InputCacheTest, TerminateDestroysTheCache) {
  EXPECT_EQ(1u, List(InputType::IO_PORT).size());
  EXPECT_FALSE(InputCache::Instance()->IsEmpty());
  tavix::apl::Terminate();
  EXPECT_TRUE(InputCache::Instance()->IsEmpty());
}

}  // namespace
