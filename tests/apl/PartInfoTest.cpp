// The part-information base: defaults, copies, part numbers, value records and renames, cloning and
// the archive conventions, shown with small records of this test.
#include "fixtures/CatchException.h"
#include "tavix/apl/PartInfo.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PartInfoFixture.h"
#include "fixtures/PartTypeRows.h"
#include "tavix/apl/PartType.h"
#include "tavix/apl/other/StartInfo.h"

namespace tavix {
namespace test {

// A record with a value, a selector that a later version added and a memory destination.
struct ProbeInfo : tavix::apl::PartInfo {
  tavix::apl::IUMValue m_value{std::string("7")};
  int m_valueSel = 0;
  tavix::apl::IniValue m_um;

  boost::shared_ptr<PartInfo> Clone() const override { return CloneImpl<ProbeInfo>(); }
  void OnEditInput(const EditInputArg& arg) override {
    ReplaceValue(arg, m_value);
    ReplaceValue(arg, m_um);
  }

  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(PartInfo);
    ar& BOOST_SERIALIZATION_NVP(m_value);
    if (version >= 1)
      ar& BOOST_SERIALIZATION_NVP(m_valueSel);
    else
      tavix::apl::ApplySelectorRule(ar, m_valueSel, m_value);
    ar& BOOST_SERIALIZATION_NVP(m_um);
  }
};

struct DerivedProbeInfo : ProbeInfo {
  boost::shared_ptr<PartInfo> Clone() const override { return CloneImpl<DerivedProbeInfo>(); }
  // Clones wrongly as its base.
  boost::shared_ptr<PartInfo> CloneAsBase() const { return CloneImpl<ProbeInfo>(); }
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ProbeInfo);
  }
};

}  // namespace test
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::test::ProbeInfo)
BOOST_CLASS_VERSION(tavix::test::ProbeInfo, 1)
TAVIX_APL_EXPORT_IMPLEMENT(tavix::test::ProbeInfo)
TAVIX_APL_EXPORT_KEY(tavix::test::DerivedProbeInfo)
TAVIX_APL_EXPORT_IMPLEMENT(tavix::test::DerivedProbeInfo)

namespace tavix {
namespace test {
namespace {

using tavix::apl::CategoryType;
using tavix::apl::ImageType;
using tavix::apl::IMMValue;
using tavix::apl::IniValue;
using tavix::apl::IUMValue;
using tavix::apl::PartInfo;
using tavix::apl::PartType;

TEST(PartTypeTable, EveryRowAsTyped) {
  ASSERT_EQ(kTypedPartTypeCount, tavix::apl::GetPartTypeCount());
  for (std::size_t i = 0; i < kTypedPartTypeCount; ++i) {
    const TypedPartType& want = kTypedPartTypes[i];
    const tavix::apl::PartTypeRow& row = tavix::apl::GetPartTypeTable()[i];
    SCOPED_TRACE(want.enumerator);
    EXPECT_EQ(want.type, row.type);
    EXPECT_STREQ(want.enumerator, row.enumerator);
    EXPECT_STREQ(want.class_name, row.class_name);
    EXPECT_EQ(want.category, row.category);
    EXPECT_EQ(want.image, row.image);
    EXPECT_EQ(want.part_no, row.part_no);
    EXPECT_STREQ(want.display_key, row.display_key);
    EXPECT_EQ(want.generated, row.generated);
    EXPECT_EQ(&row, tavix::apl::FindPartType(want.type));
  }
  for (int type : {-2, -1, 8, 19, 46, 115, 167, 199, 201, 299, 302})
    EXPECT_EQ(nullptr, tavix::apl::FindPartType(type)) << type;
}

TEST(PartNumber, EveryValueAgainstTheTypedRows) {
  for (int type = -3; type <= tavix::apl::kMaxPartType + 3; ++type) {
    const TypedPartType* row = FindTypedPartType(type);
    EXPECT_EQ(row ? row->part_no : -1, tavix::apl::GetPartNo(static_cast<PartType::Value>(type)))
        << "type " << type;
  }
  const struct {
    int type;
    int part_no;
  } cases[] = {{-1, -1},   {8, -1},    {302, -1},  {INT_MAX, -1}, {INT_MIN, -1}, {0, 1},
               {24, 14},   {72, 54},   {73, 52},   {144, 0},      {145, 999},    {154, 126},
               {166, 135}, {200, 128}, {300, 201}, {301, 200}};
  for (const auto& c : cases)
    EXPECT_EQ(c.part_no, tavix::apl::GetPartNo(static_cast<PartType::Value>(c.type))) << "type " << c.type;
}

TEST(PartTypeTable, StoredValueRanges) {
  for (int type = -3; type <= tavix::apl::kMaxPartType + 3; ++type)
    EXPECT_EQ(type == -1 || FindTypedPartType(type) != nullptr, tavix::apl::IsStoredPartType(type)) << type;
  EXPECT_FALSE(tavix::apl::IsStoredPartType(INT_MAX));
  EXPECT_FALSE(tavix::apl::IsStoredPartType(INT_MIN));
  for (int value = -4; value <= 12; ++value) {
    EXPECT_EQ(value >= -1 && value <= 8, tavix::apl::IsStoredCategoryType(value)) << value;
    EXPECT_EQ(value >= -1 && value <= 3, tavix::apl::IsStoredImageType(value)) << value;
  }
}

TEST(PartInfoBase, DefaultsAndCopiesCarryTheExportNumbers) {
  ProbeInfo info;
  EXPECT_EQ(PartType::PT_UNKNOWN, info.m_ptype);
  EXPECT_EQ(CategoryType::CT_UNKNOWN, info.m_ctype);
  EXPECT_EQ(ImageType::IT_UNKNOWN, info.m_itype);
  EXPECT_TRUE(info.m_tag.empty() && info.m_comment.empty());
  EXPECT_EQ(-1, info.m_export_data.m_step_id);
  EXPECT_EQ(-1, info.m_export_data.m_next_t);
  EXPECT_EQ(-1, info.m_export_data.m_next_f);

  info.m_export_data.m_step_id = 4;
  info.m_export_data.m_next_t = 5;
  info.m_export_data.m_next_f = 6;
  const ProbeInfo copied(info);
  ProbeInfo assigned;
  assigned = info;
  for (const ProbeInfo* copy :
       {static_cast<const ProbeInfo*>(&copied), static_cast<const ProbeInfo*>(&assigned)}) {
    EXPECT_EQ(4, copy->m_export_data.m_step_id);
    EXPECT_EQ(5, copy->m_export_data.m_next_t);
    EXPECT_EQ(6, copy->m_export_data.m_next_f);
  }
}

TEST(PartInfoBase, HooksOfTheBaseChangeNothing) {
  // The start record overrides none of the three hooks; every argument names what the record holds.
  tavix::apl::other::StartInfo info;
  info.m_ptype = PartType::PT_OTHER_START;
  info.m_ctype = CategoryType::CT_OTHER;
  info.m_itype = ImageType::IT_TERMINATOR;
  info.m_tag = "main";
  info.m_comment = "main";
  info.m_export_data.m_step_id = 1;
  info.m_export_data.m_next_t = 2;
  info.m_export_data.m_next_f = 3;
  const boost::shared_ptr<PartInfo> before(new tavix::apl::other::StartInfo(info));
  PartInfo::RemoveDocumentArg removed;
  removed.m_name = "main";
  PartInfo::RenameDocumentArg renamed;
  renamed.m_old_name = "main";
  renamed.m_new_name = "other";
  PartInfo& base = info;
  base.OnEditInput(Rename("UM", "main", "um00001Name", "other"));
  base.OnRemoveDocument(removed);
  base.OnRenameDocument(renamed);
  EXPECT_EQ(SaveInfo(before), SaveInfo(boost::shared_ptr<PartInfo>(new tavix::apl::other::StartInfo(info))));
  EXPECT_EQ(1, info.m_export_data.m_step_id);
  EXPECT_EQ(2, info.m_export_data.m_next_t);
  EXPECT_EQ(3, info.m_export_data.m_next_f);
}

TEST(ValueRecords, ConstructionValueAndComparison) {
  const IniValue speed = Entry("UM", "um00012Name", "[0000012]Speed");
  EXPECT_EQ("[0000012]Speed", speed.GetValue());

  const IUMValue literal(std::string("[0000012]Speed"));
  const IUMValue reference(speed);
  EXPECT_FALSE(literal.m_is_um);
  EXPECT_TRUE(reference.m_is_um);
  EXPECT_TRUE(reference.m_input.empty());
  EXPECT_EQ(literal.GetValue(), reference.GetValue());
  EXPECT_TRUE(literal != reference);
  EXPECT_FALSE(reference != IUMValue(speed));

  const IMMValue text(std::string("abc"));
  const IMMValue memory(Entry("USM", "usm00007Name", "[0000007]Text"));
  EXPECT_EQ("abc", text.GetValue());
  EXPECT_EQ("[0000007]Text", memory.GetValue());
  EXPECT_TRUE(text != memory);

  const struct {
    IniValue a, b;
    bool differ;
  } cases[] = {
      {speed, speed, false},
      {speed, Entry("um", "um00012Name", "[0000012]Speed"), true},
      {speed, Entry("UM", "um00012name", "[0000012]Speed"), true},
      {speed, Entry("UM", "um00012Name", "[0000012]speed"), true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.differ, c.a != c.b) << c.b.m_section << " " << c.b.m_key << " " << c.b.m_value;
}

TEST(ReplaceValue, RenamesMatchingEntries) {
  const struct {
    const char* name;
    IniValue entry;
    PartInfo::EditInputArg arg;
    IniValue expected;
  } cases[] = {
      {"new value", Entry("UM", "um00012Name", "[0000012]Old"), Rename("UM", "um00012Name", "", "Speed"),
       Entry("UM", "um00012Name", "[0000012]Speed")},
      {"new key", Entry("UM", "um00012Name", "[0000012]Old"),
       Rename("UM", "um00012Name", "um00020Name", "Speed"), Entry("UM", "um00020Name", "[0000020]Speed")},
      {"same key", Entry("UM", "um00012Name", "[0000012]Old"),
       Rename("UM", "um00012Name", "um00012Name", "Speed"), Entry("UM", "um00012Name", "[0000012]Speed")},
      {"string memory", Entry("USM", "usm00007Name", "[0000007]Old"),
       Rename("USM", "usm00007Name", "", "Text"), Entry("USM", "usm00007Name", "[0000007]Text")},
      {"other section", Entry("AD", "ch01Name", "old"), Rename("AD", "ch01Name", "", "Pressure"),
       Entry("AD", "ch01Name", "Pressure")},
      {"section case", Entry("UM", "um00012Name", "[0000012]Old"), Rename("um", "um00012Name", "", "Speed"),
       Entry("UM", "um00012Name", "[0000012]Old")},
      {"key case", Entry("UM", "um00012Name", "[0000012]Old"), Rename("UM", "UM00012Name", "", "Speed"),
       Entry("UM", "um00012Name", "[0000012]Old")},
      {"other key", Entry("UM", "um00012Name", "[0000012]Old"), Rename("UM", "um00013Name", "", "Speed"),
       Entry("UM", "um00012Name", "[0000012]Old")},
      {"malformed memory key", Entry("UM", "speed", "x"), Rename("UM", "speed", "", "Speed"),
       Entry("UM", "speed", "[0000000]Speed")},
  };
  for (const auto& c : cases) {
    IniValue entry = c.entry;
    PartInfo::ReplaceValue(c.arg, entry);
    EXPECT_FALSE(entry != c.expected) << c.name << ": " << entry.m_key << " " << entry.m_value;
  }
}

TEST(ReplaceValue, ValueRecordsRenameTheirEntryEvenWhenUnused) {
  IUMValue literal(std::string("5"));
  literal.m_um = Entry("UM", "um00012Name", "[0000012]Old");
  PartInfo::ReplaceValue(Rename("UM", "um00012Name", "", "Speed"), literal);
  EXPECT_EQ("[0000012]Speed", literal.m_um.m_value);
  EXPECT_EQ("5", literal.GetValue());

  IMMValue text(std::string("abc"));
  text.m_mm = Entry("USM", "usm00003Name", "[0000003]Old");
  PartInfo::ReplaceValue(Rename("USM", "usm00003Name", "", "Name"), text);
  EXPECT_EQ("[0000003]Name", text.m_mm.m_value);
  EXPECT_EQ("abc", text.GetValue());
}

TEST(ReplaceValue, MemoryNumbersOfWellFormedAndMalformedKeys) {
  const struct {
    const char* key;
    const char* um;
    const char* usm;
  } cases[] = {
      {"um00012Name", "[0000012]", "[0000000]"},
      {"usm00007Name", "[0000000]", "[0000007]"},
      {"um99999Name", "[0099999]", "[0000000]"},
      {"um  42Name", "[0000042]", "[0000000]"},
      {"um-3Name", "[-000003]", "[0000000]"},
      {"um12x4Name", "[0000012]", "[0000000]"},
      {"", "[0000000]", "[0000000]"},
      {"um", "[0000000]", "[0000000]"},
      {"Name", "[0000000]", "[0000000]"},
      {"Nameum5", "[0000000]", "[0000000]"},
      {"umName", "[0000000]", "[0000000]"},
      {"um99999999999999999999Name", "[0000000]", "[0000000]"},
      {"usm2147483648Name", "[0000000]", "[0000000]"},
      {"usm-2147483648Name", "[0000000]", "[-2147483648]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.um, PartInfo::PickoutUmNo(c.key)) << c.key;
    EXPECT_EQ(c.usm, PartInfo::PickoutUsmNo(c.key)) << c.key;
  }
}

TEST(Clone, DeepIndependentCopyOfTheSameClass) {
  DerivedProbeInfo info;
  info.m_comment = "original";
  info.m_value = IUMValue(Entry("UM", "um00001Name", "[0000001]A"));
  info.m_export_data.m_step_id = 9;
  const boost::shared_ptr<PartInfo> clone = info.Clone();
  ASSERT_TRUE(clone);
  EXPECT_EQ(typeid(DerivedProbeInfo), typeid(*clone));
  EXPECT_NE(static_cast<PartInfo*>(&info), clone.get());
  DerivedProbeInfo& copy = dynamic_cast<DerivedProbeInfo&>(*clone);
  EXPECT_EQ("original", copy.m_comment);
  EXPECT_EQ(9, copy.m_export_data.m_step_id);
  copy.m_comment = "changed";
  copy.m_value.m_um.m_value = "changed";
  EXPECT_EQ("original", info.m_comment);
  EXPECT_EQ("[0000001]A", info.m_value.m_um.m_value);
}

TEST(Clone, RefusesAnotherClass) {
  DerivedProbeInfo info;
  const tavix::base::Exception e = CatchException([&] { info.CloneAsBase(); });
  EXPECT_EQ(100, e.code);
  EXPECT_STREQ("TAVIX GENERAL ERROR           : [ typeid( T ) == typeid( *this ) ]", e.what());
  EXPECT_EQ(115u, e.line);
}

TEST(PartInfoArchive, ElementsInOrderAndRoundTrip) {
  boost::shared_ptr<ProbeInfo> info(new ProbeInfo);
  info->m_ptype = PartType::PT_IO_BIT_OUTPUT;
  info->m_ctype = CategoryType::CT_IO;
  info->m_itype = ImageType::IT_PROCESS;
  info->m_tag = "Bit <out> & \"in\"";
  info->m_comment = "comment";
  info->m_value = IUMValue(Entry("UM", "um00003Name", "[0000003]Count"));
  info->m_valueSel = 2;
  info->m_um = Entry("UM", "um00004Name", "[0000004]Dest");
  info->m_export_data.m_step_id = 3;

  EXPECT_TRUE(MatchesGolden(info, R"(<px class_name="tavix::test::ProbeInfo" version="1">
      <PartInfo version="0">
        <m_ptype>0</m_ptype><m_ctype>0</m_ctype><m_itype>1</m_itype>
        <m_tag>Bit &lt;out&gt; &amp; "in"</m_tag><m_comment>comment</m_comment>
      </PartInfo>
      <m_value version="0">
        <m_is_um>1</m_is_um><m_input></m_input>
        <m_um version="0"><m_section>UM</m_section><m_key>um00003Name</m_key><m_value>[0000003]Count</m_value></m_um>
      </m_value>
      <m_valueSel>2</m_valueSel>
      <m_um><m_section>UM</m_section><m_key>um00004Name</m_key><m_value>[0000004]Dest</m_value></m_um>
    </px>)"));

  const boost::shared_ptr<ProbeInfo> loaded = RoundTrip(*info);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(info->m_ptype, loaded->m_ptype);
  EXPECT_EQ(info->m_ctype, loaded->m_ctype);
  EXPECT_EQ(info->m_itype, loaded->m_itype);
  EXPECT_EQ(info->m_tag, loaded->m_tag);
  EXPECT_EQ(info->m_comment, loaded->m_comment);
  EXPECT_FALSE(info->m_value != loaded->m_value);
  EXPECT_EQ(2, loaded->m_valueSel);
  EXPECT_FALSE(info->m_um != loaded->m_um);
  EXPECT_EQ(-1, loaded->m_export_data.m_step_id);
}

TEST(PartInfoArchive, OlderVersionsAndNewerVersions) {
  const struct {
    const char* name;
    bool is_um;
    int version;
    bool drop_selector;
    int expected_sel;
  } cases[] = {
      {"older, memory reference", true, 0, true, 1},
      {"older, literal", false, 0, true, 0},
      {"newer version reads the current elements", true, 7, false, 2},
  };
  for (const auto& c : cases) {
    ProbeInfo info;
    info.m_value = c.is_um ? IUMValue(Entry("UM", "um00001Name", "[0000001]A")) : IUMValue(std::string("3"));
    info.m_valueSel = 2;
    std::string xml =
        WithClassVersion(SaveInfo(boost::shared_ptr<PartInfo>(new ProbeInfo(info))), "px", c.version);
    if (c.drop_selector)
      xml = WithoutElement(xml, "m_valueSel");
    const boost::shared_ptr<ProbeInfo> loaded = boost::dynamic_pointer_cast<ProbeInfo>(LoadInfo(xml));
    ASSERT_TRUE(loaded) << c.name;
    EXPECT_EQ(c.expected_sel, loaded->m_valueSel) << c.name;
    EXPECT_EQ(info.m_value.GetValue(), loaded->m_value.GetValue()) << c.name;
  }
}

TEST(PartInfoArchive, BadArchivesFailCleanly) {
  ProbeInfo info;
  info.m_ptype = PartType::PT_IO_BIT_OUTPUT;
  const std::string good = SaveInfo(boost::shared_ptr<PartInfo>(new ProbeInfo(info)));
  std::string unknown_key = good;
  unknown_key.replace(unknown_key.find("tavix::test::ProbeInfo"), 22, "tavix::test::NoSuchInfo");
  std::string wrong_open = good;
  wrong_open.replace(wrong_open.find("<m_comment>"), 11, "<m_remark>");
  std::string wrong_name = wrong_open;
  wrong_name.replace(wrong_name.find("</m_comment>"), 12, "</m_remark>");
  const struct {
    const char* name;
    std::string xml;
  } cases[] = {
      {"unknown export key", unknown_key},
      {"wrong element name", wrong_name},
      {"wrong opening tag", wrong_open},
      {"part type out of range", WithElementText(good, "m_ptype", "8")},
      {"part type beyond the table", WithElementText(good, "m_ptype", "99999")},
      {"category filter stored", WithElementText(good, "m_ctype", "-2")},
      {"category out of range", WithElementText(good, "m_ctype", "9")},
      {"image type out of range", WithElementText(good, "m_itype", "4")},
      {"not a number", WithElementText(good, "m_itype", "one")},
      {"truncated", good.substr(0, good.size() / 2)},
  };
  for (const auto& c : cases) {
    bool refused = false;
    try {
      LoadInfo(c.xml);
    } catch (const std::exception& e) {
      refused = true;
      EXPECT_STRNE("", e.what()) << c.name;
    }
    EXPECT_TRUE(refused) << c.name;
  }
  const tavix::base::Exception e = CatchException([&] { LoadInfo(WithElementText(good, "m_ptype", "8")); });
  EXPECT_EQ(100, e.code);
  EXPECT_NE(std::string::npos, std::string(e.what()).find("m_ptype holds 8")) << e.what();
}

}  // namespace
}  // namespace test
}  // namespace tavix
