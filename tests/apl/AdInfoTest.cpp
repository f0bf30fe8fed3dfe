// Analogue-input part infos: defaults, stored form, round trips, older archives, clones and renames.
#include "tavix/apl/ad/AdInfos.h"

#include <gtest/gtest.h>

#include "ChannelFixture.h"

namespace tavix {
namespace test {
namespace {

using namespace channel;
using tavix::apl::ad::ADValueGetInfo;
using tavix::apl::ad::ADValueInfo;
using tavix::apl::ad::PresetInfo;

std::vector<RecordClass> AdClasses() {
  return {
      Valued<PresetInfo>("PresetInfo", PartType::PT_AD_PRESET, CategoryType::CT_AD,
                         GoldenValued("tavix::apl::ad::PresetInfo", 60, 3)),
      Getter<ADValueGetInfo>("ADValueGetInfo", PartType::PT_AD_VALUE_GET, CategoryType::CT_AD,
                             GoldenOnly("tavix::apl::ad::ADValueGetInfo", GoldenValueGetInfo(61, 3))),
      Decision<ADValueInfo>("ADValueInfo", PartType::PT_AD_VALUE, CategoryType::CT_AD,
                            GoldenOnly("tavix::apl::ad::ADValueInfo", GoldenValueInfo(62, 3))),
  };
}

TEST(AdInfo, Defaults) {
  const PresetInfo preset;
  EXPECT_EQ(PartType::PT_UNKNOWN, preset.m_ptype);
  EXPECT_EQ(Text(IniValue()), Text(preset.m_ch)) << "m_ch";
  EXPECT_EQ(Text(IUMValue(std::string("0"))), Text(preset.m_value)) << "m_value";
  EXPECT_EQ(0, preset.m_valueSel);

  const ADValueInfo value;
  EXPECT_EQ(Text(IniValue()), Text(value.m_ch)) << "m_ch";
  EXPECT_EQ(0, value.m_judge);
  EXPECT_EQ(Text(IUMValue(std::string("0"))), Text(value.m_value)) << "m_value";
  EXPECT_EQ(0, value.m_valueSel);

  const ADValueGetInfo get;
  EXPECT_EQ(Text(IniValue()), Text(get.m_ch)) << "m_ch";
  EXPECT_EQ(Text(IniValue()), Text(get.m_um)) << "m_um";
  EXPECT_EQ(0, get.m_sel);
}

// The two rules side by side: a version-0 preset with a memory value is marked as memory, a decision
// whose ValueInfo is at version 0 is not.
TEST(AdInfo, PresetSelectorRuleAgainstValueInfoDefaultRule) {
  PresetInfo preset;
  preset.m_value = MemoryValue(3);
  ADValueInfo decision;
  decision.m_value = MemoryValue(3);
  const boost::shared_ptr<PartInfo> loaded_preset = LoadInfo(
      WithoutElement(WithClassVersion(SaveInfo(boost::shared_ptr<PartInfo>(new PresetInfo(preset))), "px", 0),
                     "m_valueSel"));
  const boost::shared_ptr<PartInfo> loaded_decision = LoadInfo(WithoutElement(
      WithClassVersion(SaveInfo(boost::shared_ptr<PartInfo>(new ADValueInfo(decision))), "ValueInfo", 0),
      "m_valueSel"));
  EXPECT_EQ(1, dynamic_cast<PresetInfo&>(*loaded_preset).m_valueSel);
  EXPECT_EQ(0, dynamic_cast<ADValueInfo&>(*loaded_decision).m_valueSel);
  EXPECT_TRUE(dynamic_cast<ADValueInfo&>(*loaded_decision).m_value.m_is_um);
}

TEST(AdInfo, RenameOfAnUnusedEntryKeepsTheLiteral) {
  PresetInfo preset;
  preset.m_value = IUMValue(std::string("25"));
  preset.m_value.m_um = Entry("UM", "um00004Name", "[0000004]Old");
  preset.m_ch = Entry("AD", "ad01Name", "Pressure");
  preset.OnEditInput(Rename("UM", "um00004Name", "", "Level"));
  EXPECT_EQ("[0000004]Level", preset.m_value.m_um.m_value);
  EXPECT_FALSE(preset.m_value.m_is_um);
  EXPECT_EQ("25", preset.m_value.GetValue());
  EXPECT_EQ(Text(Entry("AD", "ad01Name", "Pressure")), Text(preset.m_ch)) << "m_ch";

  // A channel entry of another section takes the new name without a number prefix.
  preset.OnEditInput(Rename("AD", "ad01Name", "", "Flow"));
  EXPECT_EQ(Text(Entry("AD", "ad01Name", "Flow")), Text(preset.m_ch)) << "m_ch";
}

// The older archives of every class, each table kept as long as the rows that point into it.
const std::vector<OlderArchive>& AdArchives() {
  static const std::vector<RecordClass> s_classes = AdClasses();
  static const std::vector<OlderArchive> s_archives =
      ChannelArchives<PresetInfo>(s_classes, "PresetInfo", "ADValueInfo", "ADValueGetInfo");
  return s_archives;
}

INSTANTIATE_TEST_SUITE_P(AdInfo, RecordChecks, ::testing::ValuesIn(AdClasses()), RecordRowName);
INSTANTIATE_TEST_SUITE_P(AdInfo, OlderArchiveChecks, ::testing::ValuesIn(AdArchives()), ArchiveRowName);

}  // namespace
}  // namespace test
}  // namespace tavix
