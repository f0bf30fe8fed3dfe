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

// A ramp stores both values before both selectors.
Members SlopeMembers(PartInfo& p) {
  auto& i = dynamic_cast<SlopeOutputInfo&>(p);
  return Members{
      {&i.m_ch}, {&i.m_value, &i.m_time}, {{&i.m_valueSel, "m_valueSel", 0}, {&i.m_timeSel, "m_timeSel", 1}}};
}

std::vector<RecordClass> DaClasses() {
  return {
      Valued<SpecifiedOutputInfo>("SpecifiedOutputInfo", PartType::PT_DA_SPECIFIED_OUTPUT,
                                  CategoryType::CT_DA,
                                  GoldenValued("tavix::apl::da::SpecifiedOutputInfo", 70, 4)),
      Channel<SlopeOutputInfo>("SlopeOutputInfo", PartType::PT_DA_SLOPE_OUTPUT, CategoryType::CT_DA,
                               ImageType::IT_PROCESS, &SlopeMembers,
                               "<px class_name=\"tavix::apl::da::SlopeOutputInfo\" version=\"1\">" +
                                   GoldenCh(71, 4, 1) + Xml("m_value", MemoryValue(1)) +
                                   Xml("m_time", MemoryValue(2)) +
                                   "<m_valueSel>2</m_valueSel><m_timeSel>3</m_timeSel></px>"),
      Channel<SlopeStopInfo>("SlopeStopInfo", PartType::PT_DA_SLOPE_STOP, CategoryType::CT_DA,
                             ImageType::IT_PROCESS, &ChMembers,
                             GoldenOnly("tavix::apl::da::SlopeStopInfo", GoldenCh(72, 4, 1))),
      Getter<DAValueGetInfo>("DAValueGetInfo", PartType::PT_DA_VALUE_GET, CategoryType::CT_DA,
                             GoldenOnly("tavix::apl::da::DAValueGetInfo", GoldenValueGetInfo(73, 4))),
      Decision<DAValueInfo>("DAValueInfo", PartType::PT_DA_VALUE, CategoryType::CT_DA,
                            GoldenOnly("tavix::apl::da::DAValueInfo", GoldenValueInfo(74, 4))),
  };
}

TEST(DaInfo, Defaults) {
  const SpecifiedOutputInfo specified;
  EXPECT_EQ(Text(IniValue()), Text(specified.m_ch)) << "m_ch";
  EXPECT_EQ(Text(IUMValue(std::string("0"))), Text(specified.m_value)) << "m_value";
  EXPECT_EQ(0, specified.m_valueSel);

  const SlopeOutputInfo slope;
  EXPECT_EQ(Text(IUMValue(std::string("0"))), Text(slope.m_value)) << "m_value";
  EXPECT_EQ(Text(IUMValue(std::string("0"))), Text(slope.m_time)) << "m_time";
  EXPECT_EQ(0, slope.m_valueSel);
  EXPECT_EQ(0, slope.m_timeSel);

  const SlopeStopInfo stop;
  EXPECT_EQ(Text(IniValue()), Text(stop.m_ch)) << "m_ch";

  const DAValueInfo value;
  EXPECT_EQ(0, value.m_judge);
  EXPECT_EQ(0, value.m_valueSel);
  const DAValueGetInfo get;
  EXPECT_EQ(0, get.m_sel);
}

TEST(DaInfo, StoredForm) {
  // A new ramp: both literal "0" values ahead of both selectors.
  const std::string empty = "<m_section></m_section><m_key></m_key><m_value></m_value>";
  const std::string zero = "<m_is_um>0</m_is_um><m_input>0</m_input><m_um>" + empty + "</m_um>";
  EXPECT_TRUE(MatchesGolden(boost::shared_ptr<PartInfo>(new SlopeOutputInfo),
                            "<px version=\"1\"><ChInfo><PartInfo><m_ptype>-1</m_ptype><m_ctype>-1</m_ctype>"
                            "<m_itype>-1</m_itype><m_tag></m_tag><m_comment></m_comment></PartInfo><m_ch>" +
                                empty + "</m_ch></ChInfo><m_value>" + zero + "</m_value><m_time>" + zero +
                                "</m_time><m_valueSel>0</m_valueSel><m_timeSel>0</m_timeSel></px>"));
}

// Each selector of a version-0 ramp follows its own value.
template <bool kValueMemory, bool kTimeMemory>
void Ramp(PartInfo& info) {
  SlopeOutputInfo& ramp = dynamic_cast<SlopeOutputInfo&>(info);
  ramp.m_value = kValueMemory ? MemoryValue(1) : IUMValue(std::string("100"));
  ramp.m_time = kTimeMemory ? MemoryValue(2) : IUMValue(std::string("250"));
  ramp.m_valueSel = 2;
  ramp.m_timeSel = 2;
}

// The older archives of every class, each table kept as long as the rows that point into it; each
// selector of a version-0 ramp follows its own value.
const std::vector<OlderArchive>& DaArchives() {
  static const std::vector<RecordClass> s_classes = DaClasses();
  static const std::vector<OlderArchive> s_archives = [] {
    std::vector<OlderArchive> archives = ChannelArchives<SpecifiedOutputInfo>(
        s_classes, "SpecifiedOutputInfo", "DAValueInfo", "DAValueGetInfo");
    const RecordClass* slope = &FindRecord(s_classes, "SlopeOutputInfo");
    const std::vector<std::string> selectors = {"m_valueSel", "m_timeSel"};
    const std::vector<OlderArchive> ramps = {
        // clang-format off
        {"both literal", slope, &Ramp<false, false>, {{"px", 0}}, selectors, {{"m_valueSel", "0"}, {"m_timeSel", "0"}}, nullptr},
        {"value in memory", slope, &Ramp<true, false>, {{"px", 0}}, selectors, {{"m_valueSel", "1"}, {"m_timeSel", "0"}}, nullptr},
        {"time in memory", slope, &Ramp<false, true>, {{"px", 0}}, selectors, {{"m_valueSel", "0"}, {"m_timeSel", "1"}}, nullptr},
        {"both in memory", slope, &Ramp<true, true>, {{"px", 0}}, selectors, {{"m_valueSel", "1"}, {"m_timeSel", "1"}}, nullptr},
        {"version 2 reads the stored selectors", slope, &Ramp<false, true>, {{"px", 2}}, {}, {}, nullptr},
        // clang-format on
    };
    archives.insert(archives.end(), ramps.begin(), ramps.end());
    return archives;
  }();
  return s_archives;
}

INSTANTIATE_TEST_SUITE_P(DaInfo, RecordChecks, ::testing::ValuesIn(DaClasses()), RecordRowName);
INSTANTIATE_TEST_SUITE_P(DaInfo, OlderArchiveChecks, ::testing::ValuesIn(DaArchives()), ArchiveRowName);

}  // namespace
}  // namespace test
}  // namespace tavix
