// Counter part infos: defaults, stored form, round trips, older archives, clones and renames.
#include "tavix/apl/counter/CounterInfos.h"

#include <gtest/gtest.h>

#include "ChannelFixture.h"

namespace tavix {
namespace test {
namespace {

using namespace channel;
using tavix::apl::counter::CounterValueGetInfo;
using tavix::apl::counter::CounterValueInfo;
using tavix::apl::counter::ValueWriteInfo;

std::vector<RecordClass> CounterClasses() {
  return {
      Valued<ValueWriteInfo>("ValueWriteInfo", PartType::PT_COUNTER_VALUE_WRITE, CategoryType::CT_COUNTER,
                             GoldenValued("tavix::apl::counter::ValueWriteInfo", 80, 5)),
      Getter<CounterValueGetInfo>(
          "CounterValueGetInfo", PartType::PT_COUNTER_VALUE_GET, CategoryType::CT_COUNTER,
          GoldenOnly("tavix::apl::counter::CounterValueGetInfo", GoldenValueGetInfo(81, 5))),
      Decision<CounterValueInfo>("CounterValueInfo", PartType::PT_COUNTER_VALUE, CategoryType::CT_COUNTER,
                                 GoldenOnly("tavix::apl::counter::CounterValueInfo", GoldenValueInfo(82, 5))),
  };
}

TEST(CounterInfo, Defaults) {
  const ValueWriteInfo write;
  EXPECT_EQ(Text(IniValue()), Text(write.m_ch)) << "m_ch";
  EXPECT_EQ(Text(IUMValue(std::string("0"))), Text(write.m_value)) << "m_value";
  EXPECT_EQ(0, write.m_valueSel);

  const CounterValueInfo value;
  EXPECT_EQ(0, value.m_judge);
  EXPECT_EQ(Text(IUMValue(std::string("0"))), Text(value.m_value)) << "m_value";
  EXPECT_EQ(0, value.m_valueSel);

  const CounterValueGetInfo get;
  EXPECT_EQ(Text(IniValue()), Text(get.m_um)) << "m_um";
  EXPECT_EQ(0, get.m_sel);
}

// The older archives of every class, each table kept as long as the rows that point into it.
const std::vector<OlderArchive>& CounterArchives() {
  static const std::vector<RecordClass> s_classes = CounterClasses();
  static const std::vector<OlderArchive> s_archives =
      ChannelArchives<ValueWriteInfo>(s_classes, "ValueWriteInfo", "CounterValueInfo", "CounterValueGetInfo");
  return s_archives;
}

INSTANTIATE_TEST_SUITE_P(CounterInfo, RecordChecks, ::testing::ValuesIn(CounterClasses()), RecordRowName);
INSTANTIATE_TEST_SUITE_P(CounterInfo, OlderArchiveChecks, ::testing::ValuesIn(CounterArchives()),
                         ArchiveRowName);

}  // namespace
}  // namespace test
}  // namespace tavix
