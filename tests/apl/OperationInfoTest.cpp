// Records of the arithmetic family: the three operand layouts, the operator records built on them and
// the memory comparison; defaults, archive form, older archives, clones and input renames, run over
// one table that lists each form's members in archive order.
#include "tavix/apl/operation/OperationInfos.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/serialization/extended_type_info.hpp>

#include "PartInfoFixture.h"

namespace tavix {
namespace test {
namespace {

using namespace tavix::apl::operation;
using tavix::apl::CategoryType;
using tavix::apl::ImageType;
using tavix::apl::IniValue;
using tavix::apl::IUMValue;
using tavix::apl::PartInfo;
using tavix::apl::PartType;

// The stored form of a layout (or of the comparison record itself).
struct Form {
  const char* element;  // the element that carries the class version
  unsigned version;
  MembersOf members;
  const char* body;  // golden elements after "OperationInfo"; En / Vn stand for filled entries / values
};

const Form kLayouts[] = {
    {"Type0Info", 1,
     [](PartInfo& p) {
       auto& i = dynamic_cast<Type0Info&>(p);
       return Members{{&i.m_um},
                      {&i.m_value0, &i.m_value1},
                      {{&i.m_sel, "m_sel", -1, 1, 1},
                       {&i.m_value0Sel, "m_value0Sel", 0, 1, 0},
                       {&i.m_value1Sel, "m_value1Sel", 1, 1, 0}}};
     },
     "<m_value0>V0</m_value0><m_value1>V1</m_value1><m_sel>2</m_sel><m_value0Sel>3</m_value0Sel>"
     "<m_value1Sel>4</m_value1Sel>"},
    {"Type1Info", 1,
     [](PartInfo& p) {
       auto& i = dynamic_cast<Type1Info&>(p);
       return Members{
           {&i.m_um}, {&i.m_value}, {{&i.m_sel, "m_sel", -1, 1, 1}, {&i.m_valueSel, "m_valueSel", 0, 1, 0}}};
     },
     "<m_value>V0</m_value><m_sel>2</m_sel><m_valueSel>3</m_valueSel>"},
    {"Type2Info", 1,
     [](PartInfo& p) {
       auto& i = dynamic_cast<Type2Info&>(p);
       return Members{{&i.m_um, &i.m_top_um},
                      {&i.m_value},
                      {{&i.m_sel, "m_sel", -1, 1, 1}, {&i.m_valueSel, "m_valueSel", 0, 1, 0}}};
     },
     "<m_top_um>E1</m_top_um><m_value>V0</m_value><m_sel>2</m_sel><m_valueSel>3</m_valueSel>"},
};

const Form kComparison = {
    "px", 2,
    [](PartInfo& p) {
      auto& i = dynamic_cast<UMInfo&>(p);
      return Members{{&i.m_um},
                     {&i.m_value},
                     {{&i.m_judge, "m_judge", -1, 1, 0},
                      {&i.m_sel, "m_sel", -1, 2, 1},
                      {&i.m_valueSel, "m_valueSel", 0, 2, 0}}};
    },
    "<m_value>V0</m_value><m_judge>2</m_judge><m_sel>3</m_sel><m_valueSel>4</m_valueSel>"};

struct OpClass {
  const char* name;
  int type;
  std::function<boost::shared_ptr<PartInfo>()> make;
  const Form* form;

  std::string Key() const { return std::string("tavix::apl::operation::") + name; }
  bool IsLayout() const { return form != &kComparison; }
  Members Of(PartInfo& info) const { return form->members(info); }
};

template <class T>
std::function<boost::shared_ptr<PartInfo>()> Maker() {
  return [] { return boost::shared_ptr<PartInfo>(new T); };
}

const std::vector<OpClass>& Classes() {
  static const std::vector<OpClass> s_classes = {
      {"PlusInfo", 90, Maker<PlusInfo>(), &kLayouts[0]},
      {"MinusInfo", 91, Maker<MinusInfo>(), &kLayouts[0]},
      {"TimesInfo", 92, Maker<TimesInfo>(), &kLayouts[0]},
      {"DivisionInfo", 93, Maker<DivisionInfo>(), &kLayouts[0]},
      {"MODInfo", 94, Maker<MODInfo>(), &kLayouts[0]},
      {"ABSInfo", 95, Maker<ABSInfo>(), &kLayouts[1]},
      {"SQRTInfo", 96, Maker<SQRTInfo>(), &kLayouts[1]},
      {"SinInfo", 97, Maker<SinInfo>(), &kLayouts[1]},
      {"CosInfo", 98, Maker<CosInfo>(), &kLayouts[1]},
      {"TanInfo", 99, Maker<TanInfo>(), &kLayouts[1]},
      {"AsinInfo", 100, Maker<AsinInfo>(), &kLayouts[1]},
      {"AcosInfo", 101, Maker<AcosInfo>(), &kLayouts[1]},
      {"AtanInfo", 102, Maker<AtanInfo>(), &kLayouts[1]},
      {"ANDInfo", 103, Maker<ANDInfo>(), &kLayouts[0]},
      {"ORInfo", 104, Maker<ORInfo>(), &kLayouts[0]},
      {"NOTInfo", 105, Maker<NOTInfo>(), &kLayouts[1]},
      {"XORInfo", 106, Maker<XORInfo>(), &kLayouts[0]},
      {"RshiftInfo", 107, Maker<RshiftInfo>(), &kLayouts[0]},
      {"LshiftInfo", 108, Maker<LshiftInfo>(), &kLayouts[0]},
      {"AssignInfo", 109, Maker<AssignInfo>(), &kLayouts[1]},
      {"MINInfo", 110, Maker<MINInfo>(), &kLayouts[2]},
      {"MAXInfo", 111, Maker<MAXInfo>(), &kLayouts[2]},
      {"AVGInfo", 112, Maker<AVGInfo>(), &kLayouts[2]},
      {"UMInfo", 113, Maker<UMInfo>(), &kComparison},
  };
  return s_classes;
}

// Entry i of the filled record: a memory destination; value i: a memory reference that also holds a literal.
IniValue FilledEntry(int i) {
  return Entry("UM", "um0010" + std::to_string(i) + "Name", "[00001" + std::to_string(i) + "]Dest");
}
IUMValue FilledValue(int i, bool is_um = true) {
  IUMValue value(
      Entry("UM", "um0000" + std::to_string(i + 1) + "Name", "[000000" + std::to_string(i + 1) + "]Mem"));
  value.m_is_um = is_um;
  value.m_input = "7" + std::to_string(i);
  return value;
}

std::string Golden(const OpClass& c) {
  std::string body = std::string("<m_um>E0</m_um></OperationInfo>") + c.form->body;
  for (int i = 0; i < 3; ++i) {
    const IniValue e = FilledEntry(i);
    const IUMValue v = FilledValue(i);
    const std::string entry =
        "<m_section>UM</m_section><m_key>" + e.m_key + "</m_key><m_value>" + e.m_value + "</m_value>";
    const std::string value = "<m_is_um>1</m_is_um><m_input>" + v.m_input +
                              "</m_input><m_um><m_section>UM</m_section><m_key>" + v.m_um.m_key +
                              "</m_key><m_value>" + v.m_um.m_value + "</m_value></m_um>";
    for (std::string::size_type at; (at = body.find(">E" + std::to_string(i) + "<")) != std::string::npos;)
      body.replace(at + 1, 2, entry);
    for (std::string::size_type at; (at = body.find(">V" + std::to_string(i) + "<")) != std::string::npos;)
      body.replace(at + 1, 2, value);
  }
  const std::string base = "<OperationInfo version=\"0\"><PartInfo version=\"0\"><m_ptype>" +
                           std::to_string(c.type) + "</m_ptype><m_ctype>6</m_ctype><m_itype>" +
                           (c.IsLayout() ? "1" : "3") +
                           "</m_itype><m_tag>tag</m_tag><m_comment>comment</m_comment></PartInfo>" + body;
  if (!c.IsLayout())
    return "<px class_name=\"" + c.Key() + "\" version=\"2\">" + base + "</px>";
  return "<px class_name=\"" + c.Key() + "\" version=\"0\"><" + c.form->element + " version=\"1\">" + base +
         "</" + c.form->element + "></px>";
}

void Header(const OpClass& c, PartInfo& info) {
  info.m_ptype = static_cast<PartType::Value>(c.type);
  info.m_ctype = CategoryType::CT_OPERATION;
  info.m_itype = c.IsLayout() ? ImageType::IT_PROCESS : ImageType::IT_DECISION;
  info.m_tag = "tag";
  info.m_comment = "comment";
  info.m_export_data.m_step_id = 3;
  info.m_export_data.m_next_t = 4;
  info.m_export_data.m_next_f = 5;
}

// The table as the part-info fixture takes it, in the same order.
const std::vector<RecordClass>& Records() {
  static const std::vector<RecordClass> s_records = [] {
    std::vector<RecordClass> records;
    for (const OpClass& c : Classes())
      records.push_back(MembersRecord(
          c.name, c.make, c.form->members, [&c](PartInfo& info) { Header(c, info); },
          {&FilledEntry, [](int i) { return FilledValue(i); }, nullptr}, Golden(c)));
    return records;
  }();
  return s_records;
}

TEST(OperationInfo, Defaults) {
  for (const OpClass& c : Classes()) {
    const boost::shared_ptr<PartInfo> info = c.make();
    EXPECT_EQ(PartType::PT_UNKNOWN, info->m_ptype) << c.name;
    Members m = c.Of(*info);
    for (IniValue* e : m.entries)
      EXPECT_EQ("{||}", Text(*e)) << c.name;
    for (IUMValue* v : m.values)
      EXPECT_EQ("{literal|0|{||}}", Text(*v)) << c.name;
    for (const Code& code : m.codes)
      EXPECT_EQ(code.initial, *code.field) << c.name << " " << code.element;
  }
}

TEST(OperationInfo, ArchiveFormOfEveryClass) {
  // One golden spelled out in full, for the shorthand above.
  boost::shared_ptr<DivisionInfo> division(new DivisionInfo);
  division->m_um = Entry("UM", "um00003Name", "[0000003]Ratio");
  division->m_value1 = IUMValue(std::string("4"));
  division->m_value0Sel = 2;
  EXPECT_TRUE(MatchesGolden(division, R"(<px class_name="tavix::apl::operation::DivisionInfo" version="0">
      <Type0Info version="1">
        <OperationInfo version="0">
          <PartInfo version="0"><m_ptype>-1</m_ptype><m_ctype>-1</m_ctype><m_itype>-1</m_itype>
            <m_tag></m_tag><m_comment></m_comment></PartInfo>
          <m_um version="0"><m_section>UM</m_section><m_key>um00003Name</m_key><m_value>[0000003]Ratio</m_value></m_um>
        </OperationInfo>
        <m_value0 version="0"><m_is_um>0</m_is_um><m_input>0</m_input>
          <m_um><m_section></m_section><m_key></m_key><m_value></m_value></m_um></m_value0>
        <m_value1><m_is_um>0</m_is_um><m_input>4</m_input>
          <m_um><m_section></m_section><m_key></m_key><m_value></m_value></m_um></m_value1>
        <m_sel>1</m_sel><m_value0Sel>2</m_value0Sel><m_value1Sel>0</m_value1Sel>
      </Type0Info>
    </px>)"));
}

TEST(OperationInfo, ExportKeysOfTheLayoutsButNotOfTheirBase) {
  for (const char* key : {"tavix::apl::operation::Type0Info", "tavix::apl::operation::Type1Info",
                          "tavix::apl::operation::Type2Info"})
    EXPECT_NE(nullptr, boost::serialization::extended_type_info::find(key)) << key;
  EXPECT_EQ(nullptr, boost::serialization::extended_type_info::find("tavix::apl::operation::OperationInfo"));
  for (const OpClass& c : Classes())
    EXPECT_NE(nullptr, boost::serialization::extended_type_info::find(c.Key().c_str())) << c.name;
}

// An older archive lacks the codes its version did not have: a selector then becomes 1 when its operand
// refers to memory, every other code keeps its constructor value. Saving writes the current version
// with every code; a newer version reads the current elements.
const std::vector<ReferencePattern>& Patterns() {
  static const std::vector<ReferencePattern> s_patterns = {
      {"all numeric", [](int) { return false; }},
      {"all memory", [](int) { return true; }},
      {"first operand memory", [](int i) { return i == 0; }},
      {"second operand memory", [](int i) { return i == 1; }},
  };
  return s_patterns;
}

std::vector<OlderArchive> ArchivesOf(std::size_t k) {
  const Form& form = *Classes()[k].form;
  return MembersOlderArchives(Records()[k], form.members, form.element, form.version, Patterns());
}

const std::vector<OlderArchive>& OperationArchives() {
  static const std::vector<OlderArchive> s_archives = [] {
    std::vector<OlderArchive> archives;
    for (std::size_t k = 0; k < Classes().size(); ++k)
      for (const OlderArchive& a : ArchivesOf(k))
        archives.push_back(a);
    return archives;
  }();
  return s_archives;
}

// Saving an older record writes the current version with every code, and reads back as it was.
TEST(OperationInfo, OlderAndNewerClassVersions) {
  for (std::size_t k = 0; k < Classes().size(); ++k) {
    const OpClass& c = Classes()[k];
    const RecordClass& record = Records()[k];
    const std::vector<OlderArchive> archives = ArchivesOf(k);
    for (const OlderArchive& older : archives) {
      const boost::shared_ptr<PartInfo> info = Filled(record);
      if (older.adjust)
        older.adjust(*info);
      const boost::shared_ptr<PartInfo> loaded = LoadInfo(OlderXml(older, *info));
      ASSERT_TRUE(loaded) << c.name << " " << older.name;
      const XmlNode resaved = SavedRecord(loaded);
      const XmlNode& form = c.IsLayout() ? resaved.Child(c.form->element) : resaved;
      EXPECT_EQ(std::to_string(c.form->version), form.attributes.at("version"))
          << c.name << " " << older.name;
      const boost::shared_ptr<PartInfo> again = LoadInfo(SaveInfo(loaded));
      ASSERT_TRUE(again) << c.name << " " << older.name;
      ExpectSameFields(record.fields(*loaded), record.fields(*again),
                       std::string(c.name) + " " + older.name + " saved again");
    }
  }
}

// A rename reaches the destination, the block start or an operand, also a numeric one, whose entry is
// kept up to date while the operand stays numeric.
TEST(OperationInfo, InputRenameKeepsTheKindOfTheOperands) {
  for (std::size_t k = 0; k < Classes().size(); ++k) {
    const RecordClass& c = Records()[k];
    for (bool operands_are_memory : {true, false}) {
      const boost::shared_ptr<PartInfo> original = Filled(c);
      Members om = Classes()[k].form->members(*original);
      for (IUMValue* value : om.values)
        value->m_is_um = operands_are_memory;
      for (const Slot& slot : c.slots) {
        const boost::shared_ptr<PartInfo> info = original->Clone();
        info->OnEditInput(Rename("UM", slot.entry(*original).m_key, "um00500Name", "Renamed"));
        const boost::shared_ptr<PartInfo> expected = original->Clone();
        slot.entry(*expected) = Entry("UM", "um00500Name", "[0000500]Renamed");
        ExpectSameFields(c.fields(*expected), c.fields(*info), c.name + " " + slot.name);
        EXPECT_EQ(operands_are_memory, Classes()[k].form->members(*info).values[0]->m_is_um) << c.name;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OperationInfo, RecordChecks, ::testing::ValuesIn(Records()), RecordRowName);
INSTANTIATE_TEST_SUITE_P(OperationInfo, OlderArchiveChecks, ::testing::ValuesIn(OperationArchives()),
                         ArchiveRowName);

}  // namespace
}  // namespace test
}  // namespace tavix
