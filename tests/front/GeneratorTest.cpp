// The part-info generator and the display names of the parameter editors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/serialization/extended_type_info_typeid.hpp>

#include "fixtures/PartTypeRows.h"
#include "gui/GeneratePartInfo.h"
#include "gui/pld/ParamBase.h"
#include "hst/Resources.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/PartInfoSerialization.h"

namespace {

using tavix::apl::PartInfo;
using tavix::apl::PartType;
using tavix::test::kTypedPartTypes;

// The export key of the record's class.
std::string ExportKey(const PartInfo& info) {
  const boost::serialization::extended_type_info* type =
      boost::serialization::singleton<
          boost::serialization::extended_type_info_typeid<PartInfo> >::get_const_instance()
          .get_derived_extended_type_info(info);
  return type && type->get_key() ? type->get_key() : "";
}

// A host table with "Text of KEY" for every display key but the one left out.
void LoadDisplayTexts(const std::string& left_out) {
  std::string table;
  for (const auto& row : kTypedPartTypes)
    if (row.display_key != left_out)
      table += std::string(row.display_key) + "=Text of " + row.display_key + "\n";
  hst::Resources::ClearTable();
  hst::Resources::SetKeysMode(false);
  hst::Resources::LoadTableText(table);
}

class GeneratorTest : public ::testing::Test {
 protected:
  ~GeneratorTest() override { tavix::apl::SetGeneratePartInfoFunction(nullptr); }
};

TEST_F(GeneratorTest, EveryGeneratedTypeGetsItsClassCategorySymbolAndDisplayName) {
  LoadDisplayTexts("IDS_STR_SET");
  testing::internal::CaptureStdout();
  int generated = 0;
  for (const auto& row : kTypedPartTypes) {
    const boost::shared_ptr<PartInfo> info = gui::GeneratePartInfo(static_cast<PartType::Value>(row.type));
    SCOPED_TRACE(row.type);
    if (!row.generated) {
      EXPECT_FALSE(info);
      continue;
    }
    ++generated;
    ASSERT_TRUE(info);
    EXPECT_EQ(row.class_name, ExportKey(*info));
    EXPECT_EQ(row.type, info->m_ptype);
    EXPECT_EQ(row.category, info->m_ctype);
    EXPECT_EQ(row.image, info->m_itype);
    const std::string tag = row.type == 165 ? "IDS_STR_SET" : std::string("Text of ") + row.display_key;
    EXPECT_EQ(tag, info->m_tag);
    EXPECT_EQ(tag, info->m_comment);
    EXPECT_EQ(-1, info->m_export_data.m_step_id);
  }
  EXPECT_EQ(105, generated);
  for (int type : {-1, 8, 24, 110, 111, 112, 132, 167, 199, 302, 1000})
    EXPECT_FALSE(gui::GeneratePartInfo(static_cast<PartType::Value>(type))) << type;
  // Nothing is written to the console.
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

TEST_F(GeneratorTest, StartPartAndAFreshRecordPerCall) {
  hst::Resources::LoadTableText("IDS_START=Begin\n");
  const boost::shared_ptr<PartInfo> start = gui::GeneratePartInfo(PartType::PT_OTHER_START);
  ASSERT_TRUE(start);
  EXPECT_EQ("tavix::apl::other::StartInfo", ExportKey(*start));
  EXPECT_EQ(1, start->m_ctype);
  EXPECT_EQ(0, start->m_itype);
  EXPECT_EQ("Begin", start->m_tag);
  EXPECT_EQ("Begin", start->m_comment);
  EXPECT_NE(start, gui::GeneratePartInfo(PartType::PT_OTHER_START));
}

TEST_F(GeneratorTest, RegisteredGeneratorListsEveryCategoryInTypeOrder) {
  LoadDisplayTexts("");
  tavix::apl::SetGeneratePartInfoFunction(&gui::GeneratePartInfo);
  std::vector<boost::shared_ptr<PartInfo> > infos;
  tavix::apl::GeneratePartInfos(tavix::apl::CategoryType::CT_ALL, infos);
  std::vector<int> types;
  for (const boost::shared_ptr<PartInfo>& info : infos)
    types.push_back(info->m_ptype);
  std::vector<int> expected;
  for (const auto& row : kTypedPartTypes)
    if (row.generated)
      expected.push_back(row.type);
  EXPECT_EQ(expected, types);

  infos.clear();
  tavix::apl::GeneratePartInfos(tavix::apl::CategoryType::CT_SCI, infos);
  types.clear();
  for (const boost::shared_ptr<PartInfo>& info : infos)
    types.push_back(info->m_ptype);
  EXPECT_EQ((std::vector<int>{150, 151, 152, 153, 154, 155, 156, 157, 200}), types);
  const boost::shared_ptr<PartInfo> by_tag = tavix::apl::GeneratePartInfo("Text of IDS_OTHER_TIMER");
  ASSERT_TRUE(by_tag);
  EXPECT_EQ(139, by_tag->m_ptype);
}

TEST_F(GeneratorTest, PartTagsCoverTheTypesWithoutARecordToo) {
  LoadDisplayTexts("IDS_OTHER_UM_SET");
  for (const auto& row : kTypedPartTypes) {
    const std::string expected =
        row.type == 132 ? "IDS_OTHER_UM_SET" : std::string("Text of ") + row.display_key;
    EXPECT_EQ(expected, gui::pld::ParamBase::GetPartTag(static_cast<PartType::Value>(row.type))) << row.type;
  }
  EXPECT_EQ("Text of IDS_OPERATION_MIN", gui::pld::ParamBase::GetPartTag(PartType::PT_OPERATION_MIN));
  for (int type : {-1, 8, 1000})
    EXPECT_EQ("", gui::pld::ParamBase::GetPartTag(static_cast<PartType::Value>(type))) << type;
}

}  // namespace
