// Serial-channel part infos: defaults, archive form, the selector fix-up of the send part, older and
// newer base versions, clones and input renames.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PartInfoFixture.h"
#include "SciStringFields.h"
#include "tavix/apl/sci/SciInfos.h"

namespace tavix {
namespace test {
namespace {

using namespace fields;
using tavix::apl::IMMValue;
using tavix::apl::PartInfo;
using tavix::apl::PartType;

// The only way to reach the base's own rename: every serial and string class overrides it.
struct MMProbe : tavix::apl::ValueGetMMInfo {
  boost::shared_ptr<PartInfo> Clone() const override { return CloneImpl<MMProbe>(); }
};

const char kBlankPartInfo[] = "m_ptype=-1 m_ctype=-1 m_itype=-1 m_tag= m_comment= ";

// The classes, the entries each one's rename reaches, and the stored form of each filled from seed 1
// (the send part's selector is then 2, indirect, which the fix-up keeps).
std::vector<RecordClass> SciCases() {
  std::vector<RecordClass> classes = {
      Case<sci::SendInfo>("SendInfo", PartType::PT_SCI_SEND, {"m_ch", "m_value.m_mm"}),
      Case<sci::GetDataInfo>("GetDataInfo", PartType::PT_SCI_GET_DATA, {"m_ch", "m_mm", "m_um.m_um"}),
      Case<sci::DataClearInfo>("DataClearInfo", PartType::PT_SCI_DATA_CLEAR, {"m_ch"}),
      Case<sci::GetDataLenInfo>("GetDataLenInfo", PartType::PT_SCI_GET_DATA_LEN, {"m_ch", "m_um"}),
      Case<sci::GetErrorInfo>("GetErrorInfo", PartType::PT_SCI_GET_ERROR, {"m_ch", "m_um"}),
      Case<sci::CheckDataLenInfo>("CheckDataLenInfo", PartType::PT_SCI_CHECK_DATA_LEN,
                                  {"m_ch", "m_value.m_um"}),
      Case<sci::CheckErrorInfo>("CheckErrorInfo", PartType::PT_SCI_CHECK_ERROR, {"m_ch", "m_value.m_um"}),
      Case<sci::SendCompInfo>("SendCompInfo", PartType::PT_SCI_SEND_COMP, {"m_ch", "m_value.m_um"}),
      Case<sci::ErrorClearInfo>("ErrorClearInfo", PartType::PT_SCI_ERROR_CLEAR, {"m_ch"}),
  };
  GoldenOfClass(classes, "SendInfo") =
      Px("tavix::apl::sci::SendInfo", 0,
         ChInfoXml(PartType::PT_SCI_SEND) + MarkXml("m_value", 0) + Leaf("m_valueSel", 2));
  GoldenOfClass(classes, "GetDataInfo") = Px("tavix::apl::sci::GetDataInfo", 0,
                                             ValueGetMMInfoXml(PartType::PT_SCI_GET_DATA) +
                                                 ValueXml("m_um", 0) + Leaf("m_umsel", 3) + Leaf("m_len", 4));
  GoldenOfClass(classes, "DataClearInfo") =
      Px("tavix::apl::sci::DataClearInfo", 0, PartInfoXml(PartType::PT_SCI_DATA_CLEAR) + EntryXml("m_ch", 0));
  GoldenOfClass(classes, "GetDataLenInfo") =
      Px("tavix::apl::sci::GetDataLenInfo", 0, ValueGetInfoXml(PartType::PT_SCI_GET_DATA_LEN));
  GoldenOfClass(classes, "GetErrorInfo") =
      Px("tavix::apl::sci::GetErrorInfo", 0, ValueGetInfoXml(PartType::PT_SCI_GET_ERROR));
  GoldenOfClass(classes, "CheckDataLenInfo") =
      Px("tavix::apl::sci::CheckDataLenInfo", 0, ValueInfoXml(PartType::PT_SCI_CHECK_DATA_LEN));
  GoldenOfClass(classes, "CheckErrorInfo") =
      Px("tavix::apl::sci::CheckErrorInfo", 0, ValueInfoXml(PartType::PT_SCI_CHECK_ERROR));
  GoldenOfClass(classes, "SendCompInfo") =
      Px("tavix::apl::sci::SendCompInfo", 0, ValueInfoXml(PartType::PT_SCI_SEND_COMP));
  GoldenOfClass(classes, "ErrorClearInfo") = Px(
      "tavix::apl::sci::ErrorClearInfo", 0, PartInfoXml(PartType::PT_SCI_ERROR_CLEAR) + EntryXml("m_ch", 0));
  return classes;
}

TEST(SciInfo, Defaults) {
  const struct {
    const char* name;
    std::string actual;
    const char* expected;
  } cases[] = {
      {"SendInfo", Flatten(sci::SendInfo()), "m_ch=(,,) m_value={0,,(,,)} m_valueSel=0"},
      {"GetDataInfo", Flatten(sci::GetDataInfo()),
       "m_ch=(,,) m_mm=(,,) m_sel=0 m_um={0,0,(,,)} m_umsel=0 m_len=0"},
      {"DataClearInfo", Flatten(sci::DataClearInfo()), "m_ch=(,,)"},
      {"ErrorClearInfo", Flatten(sci::ErrorClearInfo()), "m_ch=(,,)"},
      {"GetDataLenInfo", Flatten(sci::GetDataLenInfo()), "m_ch=(,,) m_um=(,,) m_sel=0"},
      {"GetErrorInfo", Flatten(sci::GetErrorInfo()), "m_ch=(,,) m_um=(,,) m_sel=0"},
      {"CheckDataLenInfo", Flatten(sci::CheckDataLenInfo()),
       "m_ch=(,,) m_judge=0 m_value={0,0,(,,)} m_valueSel=0"},
      {"CheckErrorInfo", Flatten(sci::CheckErrorInfo()),
       "m_ch=(,,) m_judge=0 m_value={0,0,(,,)} m_valueSel=0"},
      {"SendCompInfo", Flatten(sci::SendCompInfo()), "m_ch=(,,) m_judge=0 m_value={0,0,(,,)} m_valueSel=0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(kBlankPartInfo + std::string(c.expected), c.actual) << c.name;
}

TEST(SciInfoArchive, SendMarksAStringMemoryValueAfterLoading) {
  const struct {
    bool is_mm;
    const char* stored;
    int expected;
  } cases[] = {
      {true, "0", 1},  {true, "1", 1},  {true, "2", 2},  {true, "5", 1},
      {false, "0", 0}, {false, "1", 1}, {false, "2", 2}, {false, "5", 5},
  };
  for (const auto& c : cases) {
    sci::SendInfo info;
    info.m_value =
        c.is_mm ? IMMValue(Entry("USM", "usm00003Name", "[0000003]Text")) : IMMValue(std::string("abc"));
    const std::string xml = WithElementText(SaveInfo(Shared(info)), "m_valueSel", c.stored);
    const auto loaded = boost::dynamic_pointer_cast<sci::SendInfo>(LoadInfo(xml));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(c.expected, loaded->m_valueSel) << "memory " << c.is_mm << ", stored " << c.stored;
    EXPECT_EQ(info.m_value.GetValue(), loaded->m_value.GetValue());
  }
}

TEST(SciInfoArchive, SendWritesTheSelectorAsItStoodAndIsMarkedAfterSaving) {
  const struct {
    bool is_mm;
    int selector;
    const char* written;
    int after;
  } cases[] = {
      {true, 0, "0", 1},
      {true, 2, "2", 2},
      {false, 0, "0", 0},
      {false, 1, "1", 1},
  };
  for (const auto& c : cases) {
    sci::SendInfo* info = new sci::SendInfo;
    const boost::shared_ptr<PartInfo> owner(info);
    info->m_value =
        c.is_mm ? IMMValue(Entry("USM", "usm00003Name", "[0000003]Text")) : IMMValue(std::string("abc"));
    info->m_valueSel = c.selector;
    EXPECT_EQ(c.written, SavedRecord(owner).Child("m_valueSel").text)
        << "memory " << c.is_mm << " " << c.selector;
    EXPECT_EQ(c.after, info->m_valueSel) << "memory " << c.is_mm << " " << c.selector;
  }
}

const std::vector<OlderArchive>& SciArchives() {
  static const std::vector<RecordClass> classes = SciCases();
  static const RecordClass& get_len = FindRecord(classes, "GetDataLenInfo");
  static const std::vector<OlderArchive> s_archives = {
      // clang-format off
      // Without its selector the user-memory destination stays unset whatever the stored value was.
      {"ValueGetInfo version 0", &get_len, nullptr, {{"ValueGetInfo", 0}}, {"m_sel"}, {{"m_sel", "0"}}, nullptr},
      // Without its selector a user-memory comparison value keeps the constructor's 0.
      {"ValueInfo version 0", &FindRecord(classes, "CheckDataLenInfo"), nullptr, {{"ValueInfo", 0}}, {"m_valueSel"}, {{"m_valueSel", "0"}}, nullptr},
      // Versions above the current ones read the current elements.
      {"ValueGetInfo version 5", &get_len, nullptr, {{"ValueGetInfo", 5}}, {}, {}, nullptr},
      {"version 3", &FindRecord(classes, "SendInfo"), nullptr, {{"px", 3}}, {}, {}, nullptr},
      // clang-format on
  };
  return s_archives;
}

TEST(SciInfoClone, DeepIndependentCopyOfTheSameClass) {
  // Members that nothing edits travel with the clone too.
  sci::GetDataInfo get_data;
  get_data.m_len = 17;
  EXPECT_EQ(17, dynamic_cast<const sci::GetDataInfo&>(*get_data.Clone()).m_len);
  sci::CheckErrorInfo check_error;
  check_error.m_judge = 4;
  check_error.m_valueSel = 2;
  const boost::shared_ptr<PartInfo> error_clone_owner = check_error.Clone();
  const auto& error_clone = dynamic_cast<const sci::CheckErrorInfo&>(*error_clone_owner);
  EXPECT_EQ(4, error_clone.m_judge);
  EXPECT_EQ(2, error_clone.m_valueSel);
}

TEST(SciInfoRename, EachClassRenamesItsEntries) {
  ExpectRename(Case<MMProbe>("ValueGetMMInfo", PartType::PT_SCI_GET_DATA, {"m_ch", "m_mm"}));
}

TEST(SciInfoRename, ChannelAndTheEntryOfALiteralSendValue) {
  sci::DataClearInfo clear;
  clear.m_ch = Entry("SCI", "ch01Name", "Old");
  static_cast<PartInfo&>(clear).OnEditInput(Rename("SCI", "ch01Name", "", "Port A"));
  EXPECT_FALSE(clear.m_ch != Entry("SCI", "ch01Name", "Port A"));

  sci::SendInfo send;
  send.m_value = IMMValue(std::string("hello"));
  send.m_value.m_mm = Entry("USM", "usm00004Name", "[0000004]Old");
  send.m_ch = Entry("SCI", "ch01Name", "Port");
  static_cast<PartInfo&>(send).OnEditInput(Rename("USM", "usm00004Name", "usm00008Name", "Text"));
  EXPECT_FALSE(send.m_value.m_is_mm);
  EXPECT_EQ("hello", send.m_value.m_input);
  EXPECT_EQ("hello", send.m_value.GetValue());
  EXPECT_FALSE(send.m_value.m_mm != Entry("USM", "usm00008Name", "[0000008]Text"));
  EXPECT_FALSE(send.m_ch != Entry("SCI", "ch01Name", "Port"));
}

INSTANTIATE_TEST_SUITE_P(SciInfo, RecordChecks, ::testing::ValuesIn(SciCases()), RecordRowName);
INSTANTIATE_TEST_SUITE_P(SciInfo, OlderArchiveChecks, ::testing::ValuesIn(SciArchives()), ArchiveRowName);

}  // namespace
}  // namespace test
}  // namespace tavix
