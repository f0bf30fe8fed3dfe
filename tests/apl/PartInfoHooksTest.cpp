// The hooks and texts the front end registers, and the queries that run over the generator.
#include "tavix/apl/PartInfoHooks.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/EveryPartInfo.h"
#include "fixtures/PartTypeRows.h"

namespace tavix {
namespace test {
namespace {

using tavix::apl::CategoryType;
using tavix::apl::ImageType;
using tavix::apl::PartInfo;
using tavix::apl::PartType;

std::vector<int> s_calls;           // every type the generator was asked for, in order
int s_generated = 0;                // records made by the generator
std::map<int, std::string> s_tags;  // tag overrides by type

// A generator as the front end registers it: every generated type of the typed rows gets its class,
// its category, symbol and tag (the display key unless overridden), its type and the tag as comment.
boost::shared_ptr<PartInfo> Generate(PartType::Value type) {
  s_calls.push_back(type);
  const TypedPartType* row = FindTypedPartType(type);
  if (!row || !row->generated)
    return boost::shared_ptr<PartInfo>();
  static const std::map<std::string, boost::shared_ptr<PartInfo> (*)()> s_makers = [] {
    std::map<std::string, boost::shared_ptr<PartInfo> (*)()> makers;
#define X(T) makers[#T] = []() { return boost::shared_ptr<PartInfo>(new T); };
    TAVIX_EVERY_PART_INFO(X)
#undef X
    return makers;
  }();
  boost::shared_ptr<PartInfo> info = s_makers.at(row->class_name)();
  info->m_ctype = static_cast<CategoryType::Value>(row->category);
  info->m_itype = static_cast<ImageType::Value>(row->image);
  info->m_tag = s_tags.count(type) ? s_tags[type] : row->display_key;
  info->m_ptype = type;
  info->m_comment = info->m_tag;
  ++s_generated;
  return info;
}

// The types 0 to last in increasing order.
std::vector<int> TypesUpTo(int last) {
  std::vector<int> types;
  for (int type = 0; type <= last; ++type)
    types.push_back(type);
  return types;
}

int s_merges = 0;
void Merge() {
  ++s_merges;
}

std::vector<int> Types(const std::vector<boost::shared_ptr<PartInfo> >& infos) {
  std::vector<int> types;
  for (const auto& info : infos)
    types.push_back(info->m_ptype);
  return types;
}

class PartInfoHooks : public ::testing::Test {
 protected:
  void TearDown() override {
    tavix::apl::SetGeneratePartInfoFunction(nullptr);
    tavix::apl::SetInputMergeFunction(nullptr);
    s_tags.clear();
    s_calls.clear();
  }
};

TEST_F(PartInfoHooks, NothingWithoutAGenerator) {
  EXPECT_FALSE(tavix::apl::GeneratePartInfo(PartType::PT_IO_BIT_OUTPUT));
  EXPECT_FALSE(tavix::apl::GeneratePartInfo(std::string("IDS_BIT_OUTPUT")));
  EXPECT_FALSE(tavix::apl::GeneratePartInfo(CategoryType::CT_ALL, "IDS_BIT_OUTPUT"));
  std::vector<boost::shared_ptr<PartInfo> > infos(1);
  tavix::apl::GeneratePartInfos(CategoryType::CT_ALL, infos);
  EXPECT_EQ(1u, infos.size());
}

TEST_F(PartInfoHooks, QueriesRunOverEveryTypeInOrder) {
  tavix::apl::SetGeneratePartInfoFunction(&Generate);
  const boost::shared_ptr<PartInfo> start = tavix::apl::GeneratePartInfo(PartType::PT_OTHER_START);
  ASSERT_TRUE(start);
  EXPECT_EQ("IDS_START", start->m_comment);
  EXPECT_EQ(ImageType::IT_TERMINATOR, start->m_itype);
  for (PartType::Value none : {PartType::PT_AXIS_INTERPOLATE_DRIVE, PartType::PT_OTHER_UM_SET,
                               PartType::PT_OPERATION_MIN, static_cast<PartType::Value>(8)})
    EXPECT_FALSE(tavix::apl::GeneratePartInfo(none)) << none;

  std::vector<boost::shared_ptr<PartInfo> > counters;
  tavix::apl::GeneratePartInfos(CategoryType::CT_COUNTER, counters);
  EXPECT_EQ((std::vector<int>{80, 81, 82}), Types(counters));
  tavix::apl::GeneratePartInfos(CategoryType::CT_COUNTER, counters);
  EXPECT_EQ((std::vector<int>{80, 81, 82, 80, 81, 82}), Types(counters));

  std::vector<boost::shared_ptr<PartInfo> > all;
  s_generated = 0;
  tavix::apl::GeneratePartInfos(CategoryType::CT_ALL, all);
  EXPECT_EQ(105u, all.size());
  EXPECT_EQ(105, s_generated);
  EXPECT_EQ(0, all.front()->m_ptype);
  EXPECT_EQ(301, all.back()->m_ptype);
}

TEST_F(PartInfoHooks, EveryQueryAsksForEveryTypeInOrderUntilItMatches) {
  tavix::apl::SetGeneratePartInfoFunction(&Generate);
  const std::vector<int> every = TypesUpTo(301);
  std::vector<boost::shared_ptr<PartInfo> > infos;
  const struct {
    const char* name;
    std::function<void()> query;
    std::vector<int> calls;
  } cases[] = {
      // clang-format off
      {"by category", [&] { tavix::apl::GeneratePartInfos(CategoryType::CT_COUNTER, infos); }, every},
      {"by any category", [&] { tavix::apl::GeneratePartInfos(CategoryType::CT_ALL, infos); }, every},
      {"tag found nowhere", [] { tavix::apl::GeneratePartInfo(std::string("no such tag")); }, every},
      {"tag in another category", [] { tavix::apl::GeneratePartInfo(CategoryType::CT_IO, "IDS_SCI_SEND"); }, every},
      {"tag of the last type", [] { tavix::apl::GeneratePartInfo(std::string("IDS_OTHER_WRITE_CPU_MEMORY")); }, every},
      {"tag found at 150", [] { tavix::apl::GeneratePartInfo(std::string("IDS_SCI_SEND")); }, TypesUpTo(150)},
      {"tag and category found at 0", [] { tavix::apl::GeneratePartInfo(CategoryType::CT_IO, "IDS_BIT_OUTPUT"); },
       // clang-format on
       TypesUpTo(0)},
  };
  for (const auto& c : cases) {
    s_calls.clear();
    c.query();
    EXPECT_EQ(c.calls, s_calls) << c.name;
  }
  s_calls.clear();
  tavix::apl::GeneratePartInfo(PartType::PT_AXIS_ABORT);
  EXPECT_EQ(std::vector<int>{PartType::PT_AXIS_ABORT}, s_calls);
}

TEST_F(PartInfoHooks, TagQueries) {
  tavix::apl::SetGeneratePartInfoFunction(&Generate);
  s_tags[PartType::PT_DA_VALUE] = "Shared";
  s_tags[PartType::PT_IO_INPUT_BIT] = "Shared";
  const struct {
    const char* name;
    boost::shared_ptr<PartInfo> found;
    int type;  // -1: none
  } cases[] = {
      // clang-format off
      {"tag alone", tavix::apl::GeneratePartInfo(std::string("IDS_SCI_SEND")), PartType::PT_SCI_SEND},
      {"tag and category", tavix::apl::GeneratePartInfo(CategoryType::CT_SCI, "IDS_SCI_SEND"), PartType::PT_SCI_SEND},
      {"any category", tavix::apl::GeneratePartInfo(CategoryType::CT_ALL, "IDS_SCI_SEND"), PartType::PT_SCI_SEND},
      {"other category", tavix::apl::GeneratePartInfo(CategoryType::CT_IO, "IDS_SCI_SEND"), -1},
      {"shared tag: smaller type", tavix::apl::GeneratePartInfo(std::string("Shared")), PartType::PT_IO_INPUT_BIT},
      {"shared tag in a category", tavix::apl::GeneratePartInfo(CategoryType::CT_DA, "Shared"), PartType::PT_DA_VALUE},
      {"tag of a type without a record", tavix::apl::GeneratePartInfo(std::string("IDS_OTHER_UM_SET")), -1},
      {"tag case", tavix::apl::GeneratePartInfo(std::string("ids_sci_send")), -1},
      // clang-format on
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.type, c.found ? static_cast<int>(c.found->m_ptype) : -1) << c.name;
  }
}

TEST_F(PartInfoHooks, TextsAndTheMerge) {
  EXPECT_EQ("", tavix::apl::GetConnectorTrueString());
  tavix::apl::SetDefaultFontname("IPAGothic");
  tavix::apl::SetConnectorTrueString("Yes");
  tavix::apl::SetConnectorFalseString("No");
  EXPECT_EQ("IPAGothic", tavix::apl::GetDefaultFontname());
  EXPECT_EQ("Yes", tavix::apl::GetConnectorTrueString());
  EXPECT_EQ("No", tavix::apl::GetConnectorFalseString());

  s_merges = 0;
  tavix::apl::MergeInput();
  EXPECT_EQ(0, s_merges);
  tavix::apl::SetInputMergeFunction(&Merge);
  tavix::apl::MergeInput();
  EXPECT_EQ(1, s_merges);
}

}  // namespace
}  // namespace test
}  // namespace tavix
