// String part infos: defaults, archive form (the stored order of the two-text base, the radix added
// later), the destination selector of older channel bases, clones and input renames.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PartInfoFixture.h"
#include "SciStringFields.h"
#include "tavix/apl/sci/GetDataLenInfo.h"
#include "tavix/apl/string/StringInfos.h"

namespace tavix {
namespace test {
namespace {

using namespace fields;
using tavix::apl::IMMValue;
using tavix::apl::PartInfo;
using tavix::apl::PartType;

// The only way to reach the base's own rename: both of its derived bases override it.
struct OperationProbe : str::OperationInfo {
  boost::shared_ptr<PartInfo> Clone() const override { return CloneImpl<OperationProbe>(); }
};

const char kBlankPartInfo[] = "m_ptype=-1 m_ctype=-1 m_itype=-1 m_tag= m_comment= ";

// The classes, the entries each one's rename reaches, and the stored form of each filled from seed 1.
std::vector<RecordClass> StringCases() {
  std::vector<RecordClass> classes = {
      // clang-format off
      Case<str::AppendInfo>("AppendInfo", PartType::PT_STRING_APPEND, {"m_mm", "m_value0.m_mm", "m_value1.m_mm"}),
      Case<str::CutInfo>("CutInfo", PartType::PT_STRING_CUT, {"m_ch", "m_mm", "m_mmSpecify", "m_startPos.m_um", "m_num.m_um"}),
      Case<str::AtoIInfo>("AtoIInfo", PartType::PT_STRING_ATOI, {"m_ch", "m_um", "m_mmSpecify"}),
      Case<str::ItoAInfo>("ItoAInfo", PartType::PT_STRING_ITOA, {"m_ch", "m_mm", "m_umSpecify"}),
      Case<str::GetStringLengthInfo>("GetStringLengthInfo", PartType::PT_STRING_GET_STRING_LENGTH, {"m_ch", "m_um", "m_mmSpecify"}),
      Case<str::FindStringInfo>("FindStringInfo", PartType::PT_STRING_FIND_STRING, {"m_ch", "m_um", "m_mmSpecify", "m_mmFind.m_mm", "m_startPos.m_um"}),
      Case<str::CopyInfo>("CopyInfo", PartType::PT_STRING_COPY, {"m_ch", "m_mm", "m_mmSpecify", "m_num.m_um"}),
      Case<str::SetInfo>("SetInfo", PartType::PT_STRING_SET, {"m_ch", "m_mm", "m_mmSpecify.m_mm", "m_num.m_um"}),
      Case<str::CheckStringInfo>("CheckStringInfo", PartType::PT_STRING_CHECK_STRING, {"m_value0.m_mm", "m_value1.m_mm"}),
      // clang-format on
  };
  // The two texts come before the selectors, unlike the members.
  // clang-format off
  GoldenOfClass(classes, "AppendInfo") = Px("tavix::apl::string::AppendInfo", 0, Versioned("Type0Info", 0, Versioned("OperationInfo", 0, PartInfoXml(PartType::PT_STRING_APPEND) +
      EntryXml("m_mm", 0)) +
      MarkXml("m_value0", 0) +
      MarkXml("m_value1", 1) +
      Leaf("m_sel", 2) +
      Leaf("m_value0Sel", 3) +
      Leaf("m_value1Sel", 4)));
  GoldenOfClass(classes, "CheckStringInfo") = Px("tavix::apl::string::CheckStringInfo", 0, Versioned("TypeJudgeInfo", 0, PartInfoXml(PartType::PT_STRING_CHECK_STRING) +
      Leaf("m_judge", 2) +
      MarkXml("m_value0", 0) +
      MarkXml("m_value1", 1) +
      Leaf("m_value0Sel", 3) +
      Leaf("m_value1Sel", 4)));
  GoldenOfClass(classes, "CutInfo") = Px("tavix::apl::string::CutInfo", 0, ValueGetMMInfoXml(PartType::PT_STRING_CUT) +
      EntryXml("m_mmSpecify", 2) +
      Leaf("m_mmSpecifySel", 3) +
      ValueXml("m_startPos", 0) +
      Leaf("m_startPosSel", 4) +
      ValueXml("m_num", 1) +
      Leaf("m_numSel", 5));
  GoldenOfClass(classes, "AtoIInfo") = Px("tavix::apl::string::AtoIInfo", 1, ValueGetInfoXml(PartType::PT_STRING_ATOI) +
      EntryXml("m_mmSpecify", 2) +
      Leaf("m_mmSpecifySel", 3) +
      Leaf("m_cardinalNum", 4));
  GoldenOfClass(classes, "ItoAInfo") = Px("tavix::apl::string::ItoAInfo", 1, ValueGetMMInfoXml(PartType::PT_STRING_ITOA) +
      EntryXml("m_umSpecify", 2) +
      Leaf("m_umSpecifySel", 3) +
      Leaf("m_cardinalNum", 4));
  GoldenOfClass(classes, "GetStringLengthInfo") = Px("tavix::apl::string::GetStringLengthInfo", 0, ValueGetInfoXml(PartType::PT_STRING_GET_STRING_LENGTH) +
      EntryXml("m_mmSpecify", 2) +
      Leaf("m_mmSpecifySel", 3));
  GoldenOfClass(classes, "FindStringInfo") = Px("tavix::apl::string::FindStringInfo", 0, ValueGetInfoXml(PartType::PT_STRING_FIND_STRING) +
      EntryXml("m_mmSpecify", 2) +
      Leaf("m_mmSpecifySel", 3) +
      MarkXml("m_mmFind", 0) +
      Leaf("m_mmFindSel", 4) +
      Leaf("m_dirSel", 5) +
      ValueXml("m_startPos", 0) +
      Leaf("m_startPosSel", 6));
  GoldenOfClass(classes, "CopyInfo") = Px("tavix::apl::string::CopyInfo", 0, ValueGetMMInfoXml(PartType::PT_STRING_COPY) +
      EntryXml("m_mmSpecify", 2) +
      Leaf("m_mmSpecifySel", 3) +
      ValueXml("m_num", 0) +
      Leaf("m_numSel", 4));
  // Here the text to set is a value record (flag, literal, reference), elsewhere a plain entry.
  GoldenOfClass(classes, "SetInfo") = Px("tavix::apl::string::SetInfo", 0, ValueGetMMInfoXml(PartType::PT_STRING_SET) +
      MarkXml("m_mmSpecify", 0) +
      Leaf("m_mmSpecifySel", 3) +
      ValueXml("m_num", 0) +
      Leaf("m_numSel", 4));
  // clang-format on
  return classes;
}

TEST(StringInfo, Defaults) {
  const struct {
    const char* name;
    std::string actual;
    const char* expected;
  } cases[] = {
      {"AppendInfo", Flatten(str::AppendInfo()),
       "m_mm=(,,) m_value0={0,,(,,)} m_value1={0,,(,,)} m_sel=1 m_value0Sel=0 m_value1Sel=0"},
      {"CheckStringInfo", Flatten(str::CheckStringInfo()),
       "m_judge=0 m_value0={0,,(,,)} m_value1={0,,(,,)} m_value0Sel=0 m_value1Sel=0"},
      {"CutInfo", Flatten(str::CutInfo()),
       "m_ch=(,,) m_mm=(,,) m_sel=1 m_mmSpecify=(,,) m_mmSpecifySel=0 m_startPos={0,1,(,,)} m_startPosSel=0 "
       "m_num={0,0,(,,)} m_numSel=0"},
      {"AtoIInfo", Flatten(str::AtoIInfo()),
       "m_ch=(,,) m_um=(,,) m_sel=1 m_mmSpecify=(,,) m_mmSpecifySel=0 m_cardinalNum=0"},
      {"ItoAInfo", Flatten(str::ItoAInfo()),
       "m_ch=(,,) m_mm=(,,) m_sel=1 m_umSpecify=(,,) m_umSpecifySel=0 m_cardinalNum=0"},
      {"GetStringLengthInfo", Flatten(str::GetStringLengthInfo()),
       "m_ch=(,,) m_um=(,,) m_sel=1 m_mmSpecify=(,,) m_mmSpecifySel=0"},
      {"FindStringInfo", Flatten(str::FindStringInfo()),
       "m_ch=(,,) m_um=(,,) m_sel=1 m_mmSpecify=(,,) m_mmSpecifySel=0 m_mmFind={0,,(,,)} m_mmFindSel=0 "
       "m_dirSel=0 "
       "m_startPos={0,1,(,,)} m_startPosSel=0"},
      {"CopyInfo", Flatten(str::CopyInfo()),
       "m_ch=(,,) m_mm=(,,) m_sel=1 m_mmSpecify=(,,) m_mmSpecifySel=0 m_num={0,0,(,,)} m_numSel=0"},
      {"SetInfo", Flatten(str::SetInfo()),
       "m_ch=(,,) m_mm=(,,) m_sel=1 m_mmSpecify={0,,(,,)} m_mmSpecifySel=0 m_num={0,0,(,,)} m_numSel=0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(kBlankPartInfo + std::string(c.expected), c.actual) << c.name;
}

// Version 0 had no radix: it is decimal, and saving again writes the current version with it. An older
// channel base has no destination selector: the string parts give it directly (1), the serial part
// leaves it unset (0).
const std::vector<OlderArchive>& StringArchives() {
  static const std::vector<RecordClass> classes = StringCases();
  static const RecordClass get_len =
      Case<sci::GetDataLenInfo>("sci::GetDataLenInfo", PartType::PT_SCI_GET_DATA_LEN, {});
  static const std::vector<OlderArchive> s_archives = [] {
    std::vector<OlderArchive> archives;
    // clang-format off
    for (const char* name : {"AtoIInfo", "ItoAInfo"}) {
      archives.push_back({"version 0", &FindRecord(classes, name), nullptr, {{"px", 0}}, {"m_cardinalNum"}, {{"m_cardinalNum", "0"}}, nullptr});
      archives.push_back({"version 4 reads the radix as stored", &FindRecord(classes, name), nullptr, {{"px", 4}}, {}, {}, nullptr});
    }
    for (const char* name : {"AtoIInfo", "GetStringLengthInfo", "FindStringInfo"})
      archives.push_back({"ValueGetInfo version 0", &FindRecord(classes, name), nullptr, {{"ValueGetInfo", 0}}, {"m_sel"}, {{"m_sel", "1"}}, nullptr});
    archives.push_back({"ValueGetInfo version 0", &get_len, nullptr, {{"ValueGetInfo", 0}}, {"m_sel"}, {{"m_sel", "0"}}, nullptr});
    // clang-format on
    return archives;
  }();
  return s_archives;
}

// Saving a version-0 record again writes the current version with the radix.
TEST(StringInfoArchive, OlderAndNewerArchives) {
  const std::vector<RecordClass> classes = StringCases();
  for (const char* name : {"AtoIInfo", "ItoAInfo"}) {
    const OlderArchive older{
        "version 0", &FindRecord(classes, name), nullptr, {{"px", 0}}, {"m_cardinalNum"}, {}, nullptr};
    const boost::shared_ptr<PartInfo> info = Filled(*older.cls);
    const XmlNode resaved = SavedRecord(LoadInfo(OlderXml(older, *info)));
    EXPECT_EQ("1", resaved.attributes.at("version")) << name;
    EXPECT_EQ("0", resaved.Child("m_cardinalNum").text) << name;
  }
}

TEST(StringInfoRename, EachClassRenamesItsEntries) {
  ExpectRename(Case<OperationProbe>("OperationInfo", PartType::PT_STRING_APPEND, {"m_mm"}));
}

TEST(StringInfoRename, HiddenChannelAndTheEntryOfALiteralText) {
  // The editor never shows the channel of a string part, yet a rename reaches it.
  str::CutInfo cut;
  cut.m_ch = Entry("SCI", "ch02Name", "Old");
  cut.m_mm = Entry("USM", "usm00001Name", "[0000001]Dest");
  static_cast<PartInfo&>(cut).OnEditInput(Rename("SCI", "ch02Name", "", "Port B"));
  EXPECT_FALSE(cut.m_ch != Entry("SCI", "ch02Name", "Port B"));
  EXPECT_FALSE(cut.m_mm != Entry("USM", "usm00001Name", "[0000001]Dest"));

  str::CheckStringInfo check;
  check.m_value0 = IMMValue(std::string("abc"));
  check.m_value0.m_mm = Entry("USM", "usm00002Name", "[0000002]Old");
  check.m_value1 = IMMValue(Entry("USM", "usm00003Name", "[0000003]Other"));
  static_cast<PartInfo&>(check).OnEditInput(Rename("USM", "usm00002Name", "", "Renamed"));
  EXPECT_FALSE(check.m_value0.m_is_mm);
  EXPECT_EQ("abc", check.m_value0.GetValue());
  EXPECT_FALSE(check.m_value0.m_mm != Entry("USM", "usm00002Name", "[0000002]Renamed"));
  EXPECT_EQ("[0000003]Other", check.m_value1.GetValue());
}

INSTANTIATE_TEST_SUITE_P(StringInfo, RecordChecks, ::testing::ValuesIn(StringCases()), RecordRowName);
INSTANTIATE_TEST_SUITE_P(StringInfo, OlderArchiveChecks, ::testing::ValuesIn(StringArchives()),
                         ArchiveRowName);

}  // namespace
}  // namespace test
}  // namespace tavix
