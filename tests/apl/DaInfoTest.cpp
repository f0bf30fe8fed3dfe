// Analogue-output part infos: defaults, stored form, round trips, older archives, clones and renames.
#include "tavix/apl/da/DaInfos.h"

#include <gtest/gtest.h>

#include "ChannelFixture.h"

namespace tavix {
namespace test {
namespace {

using namespace channel;
using tavix::apl::da::DAValueGetInfo;
using tavix::apl::da::DAValueInfo;
using tavix::apl::da::SlopeOutputInfo;
using tavix::apl::da::SlopeStopInfo;
using tavix::apl::da::SpecifiedOutputInfo;

void FillSlope(SlopeOutputInfo& info) {
  FillCh(info, PartType::PT_DA_SLOPE_OUTPUT, CategoryType::CT_DA, ImageType::IT_PROCESS);
  info.m_value = MemoryValue(5);
  info.m_valueSel = 2;
  info.m_time = MemoryValue(6);
  info.m_timeSel = 1;
}

void ExpectSameSlope(const SlopeOutputInfo& expected, const SlopeOutputInfo& actual, bool copied) {
  ExpectSameCh(expected, actual, copied);
  ExpectSameValue(expected.m_value, actual.m_value, "m_value");
  EXPECT_EQ(expected.m_valueSel, actual.m_valueSel);
  ExpectSameValue(expected.m_time, actual.m_time, "m_time");
  EXPECT_EQ(expected.m_timeSel, actual.m_timeSel);
}

std::vector<ChannelClass> DaClasses() {
  return {
      {"SpecifiedOutputInfo",
       Maker<SpecifiedOutputInfo>(),
       [](PartInfo& info) {
         FillValued(dynamic_cast<SpecifiedOutputInfo&>(info), PartType::PT_DA_SPECIFIED_OUTPUT,
                    CategoryType::CT_DA);
       },
       SameAs<SpecifiedOutputInfo>(&ExpectSameValued<SpecifiedOutputInfo>),
       GoldenValued("tavix::apl::da::SpecifiedOutputInfo", 70, 4),
       {ChSlot(), ValueSlot("m_value", &SpecifiedOutputInfo::m_value)}},
      // Both values come before both selectors.
      {"SlopeOutputInfo",
       Maker<SlopeOutputInfo>(),
       [](PartInfo& info) { FillSlope(dynamic_cast<SlopeOutputInfo&>(info)); },
       SameAs<SlopeOutputInfo>(&ExpectSameSlope),
       "<px class_name=\"tavix::apl::da::SlopeOutputInfo\" version=\"1\">" + GoldenCh(71, 4, 1) +
           GoldenMemoryValue("m_value", 5) + GoldenMemoryValue("m_time", 6) +
           "<m_valueSel>2</m_valueSel><m_timeSel>1</m_timeSel></px>",
       {ChSlot(), ValueSlot("m_value", &SlopeOutputInfo::m_value),
        ValueSlot("m_time", &SlopeOutputInfo::m_time)}},
      {"SlopeStopInfo",
       Maker<SlopeStopInfo>(),
       [](PartInfo& info) {
         FillCh(dynamic_cast<SlopeStopInfo&>(info), PartType::PT_DA_SLOPE_STOP, CategoryType::CT_DA,
                ImageType::IT_PROCESS);
       },
       SameAs<SlopeStopInfo>(&ExpectSameCh),
       GoldenOnly("tavix::apl::da::SlopeStopInfo", GoldenCh(72, 4, 1)),
       {ChSlot()}},
      {"DAValueGetInfo",
       Maker<DAValueGetInfo>(),
       [](PartInfo& info) {
         FillValueGetInfo(dynamic_cast<DAValueGetInfo&>(info), PartType::PT_DA_VALUE_GET,
                          CategoryType::CT_DA);
       },
       SameAs<DAValueGetInfo>(&ExpectSameValueGetInfo),
       GoldenOnly("tavix::apl::da::DAValueGetInfo", GoldenValueGetInfo(73, 4)),
       {ChSlot(), EntrySlot<DAValueGetInfo>("m_um", &DAValueGetInfo::m_um)}},
      {"DAValueInfo",
       Maker<DAValueInfo>(),
       [](PartInfo& info) {
         FillValueInfo(dynamic_cast<DAValueInfo&>(info), PartType::PT_DA_VALUE, CategoryType::CT_DA);
       },
       SameAs<DAValueInfo>(&ExpectSameValueInfo),
       GoldenOnly("tavix::apl::da::DAValueInfo", GoldenValueInfo(74, 4)),
       {ChSlot(), ValueSlot<DAValueInfo>("m_value", &DAValueInfo::m_value)}},
  };
}

TEST(DaInfo, Defaults) {
  const SpecifiedOutputInfo specified;
  ExpectSameEntry(IniValue(), specified.m_ch, "m_ch");
  ExpectSameValue(IUMValue(std::string("0")), specified.m_value, "m_value");
  EXPECT_EQ(0, specified.m_valueSel);

  const SlopeOutputInfo slope;
  ExpectSameValue(IUMValue(std::string("0")), slope.m_value, "m_value");
  ExpectSameValue(IUMValue(std::string("0")), slope.m_time, "m_time");
  EXPECT_EQ(0, slope.m_valueSel);
  EXPECT_EQ(0, slope.m_timeSel);

  const SlopeStopInfo stop;
  ExpectSameEntry(IniValue(), stop.m_ch, "m_ch");

  const DAValueInfo value;
  EXPECT_EQ(0, value.m_judge);
  EXPECT_EQ(0, value.m_valueSel);
  const DAValueGetInfo get;
  EXPECT_EQ(0, get.m_sel);
}

TEST(DaInfo, StoredForm) {
  CheckGoldens(DaClasses());
  // A new ramp: both literal "0" values ahead of both selectors.
  const std::string empty = "<m_section></m_section><m_key></m_key><m_value></m_value>";
  const std::string zero = "<m_is_um>0</m_is_um><m_input>0</m_input><m_um>" + empty + "</m_um>";
  EXPECT_TRUE(MatchesGolden(boost::shared_ptr<PartInfo>(new SlopeOutputInfo),
                            "<px version=\"1\"><ChInfo><PartInfo><m_ptype>-1</m_ptype><m_ctype>-1</m_ctype>"
                            "<m_itype>-1</m_itype><m_tag></m_tag><m_comment></m_comment></PartInfo><m_ch>" +
                                empty + "</m_ch></ChInfo><m_value>" + zero + "</m_value><m_time>" + zero +
                                "</m_time><m_valueSel>0</m_valueSel><m_timeSel>0</m_timeSel></px>"));
}

TEST(DaInfo, RoundTripKeepsEveryStoredField) {
  CheckRoundTrips(DaClasses());
}

TEST(DaInfo, OlderAndNewerArchives) {
  CheckSelectorRuleOfOlderVersions<SpecifiedOutputInfo>();
  CheckValueInfoOlderVersions<DAValueInfo>();
  CheckValueGetInfoOlderVersions<DAValueGetInfo>();
}

// Each selector of a version-0 ramp follows its own value.
TEST(DaInfo, OlderSlopeOutputSelectorsAreIndependent) {
  const struct {
    bool value_memory, time_memory;
    int version;
    int value_sel, time_sel;
  } cases[] = {
      {false, false, 0, 0, 0}, {true, false, 0, 1, 0}, {false, true, 0, 0, 1},
      {true, true, 0, 1, 1},   {false, true, 2, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "value " << c.value_memory << ", time " << c.time_memory << ", version " << c.version);
    SlopeOutputInfo info;
    info.m_value = c.value_memory ? MemoryValue(1) : IUMValue(std::string("100"));
    info.m_time = c.time_memory ? MemoryValue(2) : IUMValue(std::string("250"));
    info.m_valueSel = 2;
    info.m_timeSel = 2;
    std::string xml =
        WithClassVersion(SaveInfo(boost::shared_ptr<PartInfo>(new SlopeOutputInfo(info))), "px", c.version);
    if (c.version == 0)
      xml = WithoutElement(WithoutElement(xml, "m_valueSel"), "m_timeSel");
    const boost::shared_ptr<SlopeOutputInfo> loaded =
        boost::dynamic_pointer_cast<SlopeOutputInfo>(LoadInfo(xml));
    ASSERT_TRUE(loaded);
    ExpectSameValue(info.m_value, loaded->m_value, "m_value");
    ExpectSameValue(info.m_time, loaded->m_time, "m_time");
    EXPECT_EQ(c.value_sel, loaded->m_valueSel);
    EXPECT_EQ(c.time_sel, loaded->m_timeSel);
  }
}

TEST(DaInfo, CloneIsAnIndependentCopy) {
  CheckClones(DaClasses());
}

TEST(DaInfo, RenameChangesExactlyTheValueMembers) {
  CheckRenames(DaClasses());
}

}  // namespace
}  // namespace test
}  // namespace tavix
