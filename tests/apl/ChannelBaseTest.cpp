// The channel bases: abstractness, registration, and which constructor value an older archive leaves
// in a selector the base did not store yet.
#include <type_traits>

#include <gtest/gtest.h>
#include <boost/serialization/extended_type_info.hpp>

#include "ChannelFixture.h"

namespace tavix {
namespace test {

// Classes whose constructors start the bases' selectors elsewhere than the bases do.
struct DirectGetProbe : tavix::apl::ValueGetInfo {
  DirectGetProbe() { m_sel = 1; }
  boost::shared_ptr<PartInfo> Clone() const override { return CloneImpl<DirectGetProbe>(); }
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ValueGetInfo);
  }
};

struct MemoryJudgeProbe : tavix::apl::ValueInfo {
  MemoryJudgeProbe() { m_valueSel = 1; }
  boost::shared_ptr<PartInfo> Clone() const override { return CloneImpl<MemoryJudgeProbe>(); }
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& BOOST_SERIALIZATION_BASE_OBJECT_NVP(ValueInfo);
  }
};

}  // namespace test
}  // namespace tavix

TAVIX_APL_EXPORT_KEY(tavix::test::DirectGetProbe)
TAVIX_APL_EXPORT_IMPLEMENT(tavix::test::DirectGetProbe)
TAVIX_APL_EXPORT_KEY(tavix::test::MemoryJudgeProbe)
TAVIX_APL_EXPORT_IMPLEMENT(tavix::test::MemoryJudgeProbe)

namespace tavix {
namespace test {
namespace {

using namespace channel;

TEST(ChannelBase, AbstractBasesAndTheirKeys) {
  static_assert(std::is_abstract<ChInfo>::value, "ChInfo leaves Clone pure");
  static_assert(std::is_abstract<ValueInfo>::value, "ValueInfo leaves Clone pure");
  static_assert(std::is_abstract<ValueGetInfo>::value, "ValueGetInfo leaves Clone pure");
  using boost::serialization::extended_type_info;
  EXPECT_NE(nullptr, extended_type_info::find("tavix::apl::ValueInfo"));
  EXPECT_NE(nullptr, extended_type_info::find("tavix::apl::ValueGetInfo"));
  EXPECT_EQ(nullptr, extended_type_info::find("tavix::apl::ChInfo"));
  EXPECT_EQ(1, static_cast<int>(boost::serialization::version<ValueInfo>::value));
  EXPECT_EQ(1, static_cast<int>(boost::serialization::version<ValueGetInfo>::value));
  EXPECT_EQ(0, static_cast<int>(boost::serialization::version<ChInfo>::value));
}

// A selector that an older base version did not store keeps the value the concrete class's constructor
// gave it, memory reference or not.
TEST(ChannelBase, OlderBaseKeepsTheDerivedConstructorsSelector) {
  DirectGetProbe get;
  get.m_sel = 2;
  const boost::shared_ptr<PartInfo> loaded_get = LoadInfo(WithoutElement(
      WithClassVersion(SaveInfo(boost::shared_ptr<PartInfo>(new DirectGetProbe(get))), "ValueGetInfo", 0),
      "m_sel"));
  EXPECT_EQ(1, dynamic_cast<DirectGetProbe&>(*loaded_get).m_sel);

  for (const bool memory : {false, true}) {
    MemoryJudgeProbe judge;
    judge.m_value = memory ? MemoryValue(4) : IUMValue(std::string("3"));
    judge.m_valueSel = 2;
    const boost::shared_ptr<PartInfo> loaded = LoadInfo(WithoutElement(
        WithClassVersion(SaveInfo(boost::shared_ptr<PartInfo>(new MemoryJudgeProbe(judge))), "ValueInfo", 0),
        "m_valueSel"));
    EXPECT_EQ(1, dynamic_cast<MemoryJudgeProbe&>(*loaded).m_valueSel) << "memory " << memory;
  }
}

}  // namespace
}  // namespace test
}  // namespace tavix
