// Records of the digital input/output family: defaults, archive form, older archives, clones and
// input renames, run over one table that lists each record's members in archive order.
#include "tavix/apl/io/IoInfos.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PartInfoFixture.h"

namespace tavix {
namespace test {
namespace {

using namespace tavix::apl::io;
using tavix::apl::CategoryType;
using tavix::apl::ImageType;
using tavix::apl::IniValue;
using tavix::apl::IUMValue;
using tavix::apl::PartInfo;
using tavix::apl::PartType;

struct IoClass {
  const char* name;
  PartType::Value type;
  ImageType::Value image;
  std::function<boost::shared_ptr<PartInfo>()> make;
  MembersOf members;
  std::vector<std::string> literals;  // default literal of each value record
  const char* golden;                 // body of the filled record after "PartInfo"
};

template <class T>
std::function<boost::shared_ptr<PartInfo>()> Maker() {
  return [] { return boost::shared_ptr<PartInfo>(new T); };
}

const std::vector<IoClass>& Classes() {
  static const std::vector<IoClass> s_classes = {
      {"tavix::apl::io::BitOutputInfo",
       PartType::PT_IO_BIT_OUTPUT,
       ImageType::IT_PROCESS,
       Maker<BitOutputInfo>(),
       [](PartInfo& p) {
         auto& i = dynamic_cast<BitOutputInfo&>(p);
         return Members{{&i.m_bit}, {&i.m_output}, {{&i.m_valueSel, "m_valueSel", 0}}};
       },
       {"1"},
       "<m_bit>E0</m_bit><m_output>V0</m_output><m_valueSel>2</m_valueSel>"},
      {"tavix::apl::io::PortOutputInfo",
       PartType::PT_IO_PORT_OUTPUT,
       ImageType::IT_PROCESS,
       Maker<PortOutputInfo>(),
       [](PartInfo& p) {
         auto& i = dynamic_cast<PortOutputInfo&>(p);
         return Members{{&i.m_port}, {&i.m_data}, {{&i.m_valueSel, "m_valueSel", 0}}};
       },
       {"0"},
       "<m_port>E0</m_port><m_data>V0</m_data><m_valueSel>2</m_valueSel>"},
      {"tavix::apl::io::BrinkOutputInfo",
       PartType::PT_IO_BRINK_OUTPUT,
       ImageType::IT_PROCESS,
       Maker<BrinkOutputInfo>(),
       [](PartInfo& p) {
         auto& i = dynamic_cast<BrinkOutputInfo&>(p);
         return Members{{&i.m_bit},
                        {&i.m_state, &i.m_on_time, &i.m_off_time},
                        {{&i.m_stateSel, "m_stateSel", 0},
                         {&i.m_on_timeSel, "m_on_timeSel", 1},
                         {&i.m_off_timeSel, "m_off_timeSel", 2}}};
       },
       {"1", "0", "0"},
       "<m_bit>E0</m_bit><m_state>V0</m_state><m_on_time>V1</m_on_time><m_off_time>V2</m_off_time>"
       "<m_stateSel>2</m_stateSel><m_on_timeSel>3</m_on_timeSel><m_off_timeSel>4</m_off_timeSel>"},
      {"tavix::apl::io::InputportGetInfo",
       PartType::PT_IO_INPUTPORT_GET,
       ImageType::IT_PROCESS,
       Maker<InputportGetInfo>(),
       [](PartInfo& p) {
         auto& i = dynamic_cast<InputportGetInfo&>(p);
         return Members{{&i.m_port, &i.m_um}, {}, {{&i.m_sel, "m_sel", -1}}};
       },
       {},
       "<m_port>E0</m_port><m_um>E1</m_um><m_sel>2</m_sel>"},
      {"tavix::apl::io::OutputportGetInfo",
       PartType::PT_IO_OUTPUTPORT_GET,
       ImageType::IT_PROCESS,
       Maker<OutputportGetInfo>(),
       [](PartInfo& p) {
         auto& i = dynamic_cast<OutputportGetInfo&>(p);
         return Members{{&i.m_port, &i.m_um}, {}, {{&i.m_sel, "m_sel", -1}}};
       },
       {},
       "<m_port>E0</m_port><m_um>E1</m_um><m_sel>2</m_sel>"},
      {"tavix::apl::io::InputBitInfo",
       PartType::PT_IO_INPUT_BIT,
       ImageType::IT_DECISION,
       Maker<InputBitInfo>(),
       [](PartInfo& p) {
         auto& i = dynamic_cast<InputBitInfo&>(p);
         return Members{{&i.m_bit}, {&i.m_input}, {{&i.m_valueSel, "m_valueSel", 0}}};
       },
       {"1"},
       "<m_bit>E0</m_bit><m_input>V0</m_input><m_valueSel>2</m_valueSel>"},
      {"tavix::apl::io::OutputBitInfo",
       PartType::PT_IO_OUTPUT_BIT,
       ImageType::IT_DECISION,
       Maker<OutputBitInfo>(),
       [](PartInfo& p) {
         auto& i = dynamic_cast<OutputBitInfo&>(p);
         return Members{{&i.m_bit}, {&i.m_output}, {{&i.m_valueSel, "m_valueSel", 0}}};
       },
       {"1"},
       "<m_bit>E0</m_bit><m_output>V0</m_output><m_valueSel>2</m_valueSel>"},
      {"tavix::apl::io::BrinkStatusInfo",
       PartType::PT_IO_BRINK_STATUS,
       ImageType::IT_DECISION,
       Maker<BrinkStatusInfo>(),
       [](PartInfo& p) {
         auto& i = dynamic_cast<BrinkStatusInfo&>(p);
         return Members{{&i.m_bit}, {&i.m_status}, {{&i.m_valueSel, "m_valueSel", 0}}};
       },
       {"1"},
       "<m_bit>E0</m_bit><m_status>V0</m_status><m_valueSel>2</m_valueSel>"},
  };
  return s_classes;
}

// Entry i of the filled record: an I/O name; value i: a user-memory reference that also holds a literal.
IniValue FilledEntry(int i) {
  return Entry("IO", "io" + std::to_string(i) + "Name", "Bit" + std::to_string(i));
}
IUMValue FilledValue(int i, bool is_um = true) {
  IUMValue value(
      Entry("UM", "um0000" + std::to_string(i + 1) + "Name", "[000000" + std::to_string(i + 1) + "]Mem"));
  value.m_is_um = is_um;
  value.m_input = "7" + std::to_string(i);
  return value;
}

void Header(const IoClass& c, PartInfo& info) {
  info.m_ptype = c.type;
  info.m_ctype = CategoryType::CT_IO;
  info.m_itype = c.image;
  info.m_tag = "tag";
  info.m_comment = "comment <&>";
  info.m_export_data.m_step_id = 3;
  info.m_export_data.m_next_t = 4;
  info.m_export_data.m_next_f = 5;
}

std::string ExpandGolden(const IoClass& c);

// The table as the part-info fixture takes it, in the same order.
const std::vector<RecordClass>& Records() {
  static const std::vector<RecordClass> s_records = [] {
    std::vector<RecordClass> records;
    for (const IoClass& c : Classes())
      records.push_back(MembersRecord(
          c.name, c.make, c.members, [&c](PartInfo& info) { Header(c, info); },
          {&FilledEntry, [](int i) { return FilledValue(i); }, nullptr}, ExpandGolden(c)));
    return records;
  }();
  return s_records;
}

// Expands the golden shorthands En and Vn into the filled record's entry and value elements.
std::string ExpandGolden(const IoClass& c) {
  std::string body = c.golden;
  for (int i = 0; i < 3; ++i) {
    const IniValue e = FilledEntry(i);
    const IUMValue v = FilledValue(i);
    const std::string entry = "<m_section>" + e.m_section + "</m_section><m_key>" + e.m_key +
                              "</m_key><m_value>" + e.m_value + "</m_value>";
    const std::string value = "<m_is_um>1</m_is_um><m_input>" + v.m_input +
                              "</m_input><m_um><m_section>UM</m_section><m_key>" + v.m_um.m_key +
                              "</m_key><m_value>" + v.m_um.m_value + "</m_value></m_um>";
    for (std::string::size_type at; (at = body.find(">E" + std::to_string(i) + "<")) != std::string::npos;)
      body.replace(at + 1, 2, entry);
    for (std::string::size_type at; (at = body.find(">V" + std::to_string(i) + "<")) != std::string::npos;)
      body.replace(at + 1, 2, value);
  }
  return "<px class_name=\"" + std::string(c.name) + "\" version=\"1\"><PartInfo version=\"0\"><m_ptype>" +
         std::to_string(c.type) + "</m_ptype><m_ctype>0</m_ctype><m_itype>" + std::to_string(c.image) +
         "</m_itype><m_tag>tag</m_tag><m_comment>comment &lt;&amp;&gt;</m_comment></PartInfo>" + body +
         "</px>";
}

TEST(IoInfo, Defaults) {
  for (const IoClass& c : Classes()) {
    const boost::shared_ptr<PartInfo> info = c.make();
    EXPECT_EQ(PartType::PT_UNKNOWN, info->m_ptype) << c.name;
    Members m = c.members(*info);
    for (IniValue* e : m.entries)
      EXPECT_EQ("{||}", Text(*e)) << c.name;
    ASSERT_EQ(c.literals.size(), m.values.size()) << c.name;
    for (std::size_t i = 0; i < m.values.size(); ++i)
      EXPECT_EQ("{literal|" + c.literals[i] + "|{||}}", Text(*m.values[i])) << c.name << " value " << i;
    for (const Code& code : m.codes)
      EXPECT_EQ(0, *code.field) << c.name << " " << code.element;
  }
}

TEST(IoInfo, ArchiveFormOfEveryClass) {
  // One golden spelled out in full, for the shorthand above.
  boost::shared_ptr<PortOutputInfo> port(new PortOutputInfo);
  port->m_port = Entry("PORT", "port2Name", "Valves");
  port->m_data = IUMValue(std::string("255"));
  EXPECT_TRUE(MatchesGolden(port, R"(<px class_name="tavix::apl::io::PortOutputInfo" version="1">
      <PartInfo version="0"><m_ptype>-1</m_ptype><m_ctype>-1</m_ctype><m_itype>-1</m_itype>
        <m_tag></m_tag><m_comment></m_comment></PartInfo>
      <m_port version="0"><m_section>PORT</m_section><m_key>port2Name</m_key><m_value>Valves</m_value></m_port>
      <m_data version="0"><m_is_um>0</m_is_um><m_input>255</m_input>
        <m_um><m_section></m_section><m_key></m_key><m_value></m_value></m_um></m_data>
      <m_valueSel>0</m_valueSel>
    </px>)"));
}

// Older archives lack the selectors (and m_sel): a selector becomes 1 when its value refers to memory,
// m_sel keeps 0. A newer version reads the current elements.
const std::vector<ReferencePattern>& Patterns() {
  static const std::vector<ReferencePattern> s_patterns = {
      {"all literal", [](int) { return false; }},
      {"all memory", [](int) { return true; }},
      {"only the second value memory", [](int i) { return i == 1; }},
  };
  return s_patterns;
}

const std::vector<OlderArchive>& IoArchives() {
  static const std::vector<OlderArchive> s_archives = [] {
    std::vector<OlderArchive> archives;
    for (std::size_t k = 0; k < Classes().size(); ++k)
      for (const OlderArchive& a :
           MembersOlderArchives(Records()[k], Classes()[k].members, "px", 1, Patterns()))
        archives.push_back(a);
    return archives;
  }();
  return s_archives;
}

// Saving an older record writes the current version.
TEST(IoInfo, OlderAndNewerClassVersions) {
  for (std::size_t k = 0; k < Classes().size(); ++k) {
    const std::vector<OlderArchive> archives =
        MembersOlderArchives(Records()[k], Classes()[k].members, "px", 1, Patterns());
    const boost::shared_ptr<PartInfo> loaded = LoadInfo(OlderXml(archives.front(), *Filled(Records()[k])));
    EXPECT_EQ("1", SavedRecord(loaded).attributes.at("version")) << Classes()[k].name;
  }
}

// A rename of an I/O name takes the new name as it is; a user memory keeps its number before it.
TEST(IoInfo, InputRenameOfEachSection) {
  for (const RecordClass& c : Records()) {
    const boost::shared_ptr<PartInfo> original = Filled(c);
    const Fields before = c.fields(*original);
    for (const Slot& slot : c.slots) {
      const IniValue named = slot.entry(*original);
      const boost::shared_ptr<PartInfo> info = original->Clone();
      info->OnEditInput(Rename(named.m_section, named.m_key, "", "Renamed"));
      const boost::shared_ptr<PartInfo> expected = original->Clone();
      slot.entry(*expected).m_value =
          named.m_section == "UM" ? "[000000" + named.m_key.substr(6, 1) + "]Renamed" : "Renamed";
      ExpectSameFields(c.fields(*expected), c.fields(*info), c.name + " " + named.m_key);
    }
    original->OnEditInput(Rename("UM", "um09999Name", "um00001Name", "Renamed"));
    ExpectSameFields(before, c.fields(*original), c.name);
  }
}

// The cases as a user meets them: a memory destination of a port read gets a new key and name.
TEST(IoInfo, PortReadFollowsARenamedMemory) {
  InputportGetInfo info;
  info.m_port = Entry("IN_PORT", "ip00Name", "Sensors");
  info.m_um = Entry("UM", "um00012Name", "[0000012]Old");
  info.m_sel = 2;
  info.OnEditInput(Rename("UM", "um00012Name", "um00020Name", "Speed"));
  EXPECT_EQ("{UM|um00020Name|[0000020]Speed}", Text(info.m_um));
  EXPECT_EQ("{IN_PORT|ip00Name|Sensors}", Text(info.m_port));
  EXPECT_EQ(2, info.m_sel);
}

INSTANTIATE_TEST_SUITE_P(IoInfo, RecordChecks, ::testing::ValuesIn(Records()), RecordRowName);
INSTANTIATE_TEST_SUITE_P(IoInfo, OlderArchiveChecks, ::testing::ValuesIn(IoArchives()), ArchiveRowName);

}  // namespace
}  // namespace test
}  // namespace tavix
