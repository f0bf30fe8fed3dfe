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

std::vector<ChannelClass> CounterClasses() {
  return {
      {"ValueWriteInfo",
       Maker<ValueWriteInfo>(),
       [](PartInfo& info) {
         FillValued(dynamic_cast<ValueWriteInfo&>(info), PartType::PT_COUNTER_VALUE_WRITE,
                    CategoryType::CT_COUNTER);
       },
       SameAs<ValueWriteInfo>(&ExpectSameValued<ValueWriteInfo>),
       GoldenValued("tavix::apl::counter::ValueWriteInfo", 80, 5),
       {ChSlot(), ValueSlot("m_value", &ValueWriteInfo::m_value)}},
      {"CounterValueGetInfo",
       Maker<CounterValueGetInfo>(),
       [](PartInfo& info) {
         FillValueGetInfo(dynamic_cast<CounterValueGetInfo&>(info), PartType::PT_COUNTER_VALUE_GET,
                          CategoryType::CT_COUNTER);
       },
       SameAs<CounterValueGetInfo>(&ExpectSameValueGetInfo),
       GoldenOnly("tavix::apl::counter::CounterValueGetInfo", GoldenValueGetInfo(81, 5)),
       {ChSlot(), EntrySlot<CounterValueGetInfo>("m_um", &CounterValueGetInfo::m_um)}},
      {"CounterValueInfo",
       Maker<CounterValueInfo>(),
       [](PartInfo& info) {
         FillValueInfo(dynamic_cast<CounterValueInfo&>(info), PartType::PT_COUNTER_VALUE,
                       CategoryType::CT_COUNTER);
       },
       SameAs<CounterValueInfo>(&ExpectSameValueInfo),
       GoldenOnly("tavix::apl::counter::CounterValueInfo", GoldenValueInfo(82, 5)),
       {ChSlot(), ValueSlot<CounterValueInfo>("m_value", &CounterValueInfo::m_value)}},
  };
}

TEST(CounterInfo, Defaults) {
  const ValueWriteInfo write;
  ExpectSameEntry(IniValue(), write.m_ch, "m_ch");
  ExpectSameValue(IUMValue(std::string("0")), write.m_value, "m_value");
  EXPECT_EQ(0, write.m_valueSel);

  const CounterValueInfo value;
  EXPECT_EQ(0, value.m_judge);
  ExpectSameValue(IUMValue(std::string("0")), value.m_value, "m_value");
  EXPECT_EQ(0, value.m_valueSel);

  const CounterValueGetInfo get;
  ExpectSameEntry(IniValue(), get.m_um, "m_um");
  EXPECT_EQ(0, get.m_sel);
}

TEST(CounterInfo, StoredForm) {
  CheckGoldens(CounterClasses());
}

TEST(CounterInfo, RoundTripKeepsEveryStoredField) {
  CheckRoundTrips(CounterClasses());
}

TEST(CounterInfo, OlderAndNewerArchives) {
  CheckSelectorRuleOfOlderVersions<ValueWriteInfo>();
  CheckValueInfoOlderVersions<CounterValueInfo>();
  CheckValueGetInfoOlderVersions<CounterValueGetInfo>();
}

TEST(CounterInfo, CloneIsAnIndependentCopy) {
  CheckClones(CounterClasses());
}

TEST(CounterInfo, RenameChangesExactlyTheValueMembers) {
  CheckRenames(CounterClasses());
}

}  // namespace
}  // namespace test
}  // namespace tavix
