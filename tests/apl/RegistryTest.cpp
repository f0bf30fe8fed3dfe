// The whole registry of part-information classes: export keys, class versions, and one archive that
// holds a record of every class.
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <boost/serialization/extended_type_info.hpp>
#include <boost/serialization/extended_type_info_typeid.hpp>
#include <boost/serialization/vector.hpp>
#include <boost/serialization/void_cast.hpp>

#include <gtest/gtest.h>

#include "PartInfoFixture.h"
#include "fixtures/EveryPartInfo.h"
#include "fixtures/PartTypeRows.h"

namespace tavix {
namespace test {
namespace {

using boost::serialization::extended_type_info;
using tavix::apl::PartInfo;

struct ClassEntry {
  const extended_type_info* type;  // the class's own type information
  boost::shared_ptr<PartInfo> (*make)();
};

// Every concrete class by the key its type information holds.
const std::map<std::string, ClassEntry>& Classes() {
  static const std::map<std::string, ClassEntry> s_classes = [] {
    std::map<std::string, ClassEntry> classes;
#define X(T)                                                                        \
  {                                                                                 \
    const extended_type_info& type = boost::serialization::singleton<               \
        boost::serialization::extended_type_info_typeid<T> >::get_const_instance(); \
    classes[type.get_key() ? type.get_key() : ""] =                                 \
        ClassEntry{&type, []() { return boost::shared_ptr<PartInfo>(new T); }};     \
  }
    TAVIX_EVERY_PART_INFO(X)
#undef X
    return classes;
  }();
  return s_classes;
}

// A new record of the class registered under key (found through Boost's registry), or empty.
boost::shared_ptr<PartInfo> Construct(const std::string& key) {
  const extended_type_info* found = extended_type_info::find(key.c_str());
  const auto entry = Classes().find(key);
  if (!found || entry == Classes().end() || entry->second.type != found)
    return boost::shared_ptr<PartInfo>();
  return entry->second.make();
}

// The export keys of the concrete classes, from the typed part-type rows.
std::vector<std::string> ConcreteKeys() {
  std::vector<std::string> keys;
  for (const TypedPartType& row : kTypedPartTypes)
    if (row.class_name)
      keys.push_back(row.class_name);
  return keys;
}

TEST(Registry, EveryConcreteClassResolvesToItself) {
  const std::vector<std::string> keys = ConcreteKeys();
  EXPECT_EQ(108u, keys.size());
  EXPECT_EQ(108u, std::set<std::string>(keys.begin(), keys.end()).size());
  EXPECT_EQ(108u, Classes().size());
  for (const std::string& key : keys) {
    const boost::shared_ptr<PartInfo> info = Construct(key);
    ASSERT_TRUE(info) << key << " is not registered";
    // Saving the object writes the key of its own dynamic type: the one it was found by.
    const XmlNode record = SavedRecord(info);
    EXPECT_EQ(key, record.attributes.at("class_name")) << key;
    const boost::shared_ptr<PartInfo> clone = info->Clone();
    EXPECT_EQ(typeid(*info), typeid(*clone)) << key;
  }
}

TEST(Registry, AbstractBasesHaveKeysAndTheOthersNone) {
  for (const char* key : {"tavix::apl::ValueInfo", "tavix::apl::ValueGetInfo",
                          "tavix::apl::axis::SingleAxisInputInfo", "tavix::apl::axis::SingleAxisOutputInfo",
                          "tavix::apl::operation::Type0Info", "tavix::apl::operation::Type1Info",
                          "tavix::apl::operation::Type2Info", "tavix::apl::string::OperationInfo",
                          "tavix::apl::string::Type0Info", "tavix::apl::string::TypeJudgeInfo"})
    EXPECT_NE(nullptr, extended_type_info::find(key)) << key;
  for (const char* key : {"tavix::apl::PartInfo", "tavix::apl::ChInfo", "tavix::apl::ValueGetMMInfo",
                          "tavix::apl::axis::SingleAxisInfo", "tavix::apl::axis::MultiAxisInfo",
                          "tavix::apl::operation::OperationInfo", "tavix::apl::IniValue",
                          "tavix::apl::IUMValue", "tavix::apl::IMMValue"})
    EXPECT_EQ(nullptr, extended_type_info::find(key)) << key;
}

// clang-format off
#define TAVIX_VERSION_OF(T, expected) {#T, boost::serialization::version<tavix::apl::T>::value, expected}
// clang-format on

TEST(Registry, ClassVersions) {
  // clang-format off
  const struct {
    const char* name;
    int actual;
    int expected;
  } cases[] = {
      TAVIX_VERSION_OF(axis::ABSDriveInfo::Single, 2), TAVIX_VERSION_OF(axis::InchDriveInfo::Single, 2),
      TAVIX_VERSION_OF(axis::JogDriveInfo::Single, 2), TAVIX_VERSION_OF(axis::ORGDriveInfo::Single, 2),
      TAVIX_VERSION_OF(axis::AxisPositionInfo, 2), TAVIX_VERSION_OF(operation::UMInfo, 2),
      TAVIX_VERSION_OF(other::TPDataStateInfo, 2), TAVIX_VERSION_OF(other::TimerInfo, 2),
      TAVIX_VERSION_OF(ValueInfo, 1), TAVIX_VERSION_OF(ValueGetInfo, 1), TAVIX_VERSION_OF(ad::PresetInfo, 1),
      TAVIX_VERSION_OF(axis::AbortInfo, 1), TAVIX_VERSION_OF(axis::AxisBehaviorStateInfo, 1),
      TAVIX_VERSION_OF(axis::AxisPositionGetInfo, 1), TAVIX_VERSION_OF(axis::CurrentValueWriteInfo, 1),
      TAVIX_VERSION_OF(axis::ORGIngInfo, 1), TAVIX_VERSION_OF(axis::PositionOverrideInfo, 1),
      TAVIX_VERSION_OF(axis::SingleAxisInputInfo, 1), TAVIX_VERSION_OF(axis::SingleAxisOutputInfo, 1),
      TAVIX_VERSION_OF(axis::SpeedOverrideInfo, 1), TAVIX_VERSION_OF(axis::detail::AccelSingleInMulti, 1),
      TAVIX_VERSION_OF(counter::ValueWriteInfo, 1), TAVIX_VERSION_OF(da::SlopeOutputInfo, 1),
      TAVIX_VERSION_OF(da::SpecifiedOutputInfo, 1), TAVIX_VERSION_OF(io::BitOutputInfo, 1),
      TAVIX_VERSION_OF(io::PortOutputInfo, 1), TAVIX_VERSION_OF(io::BrinkOutputInfo, 1),
      TAVIX_VERSION_OF(io::InputportGetInfo, 1), TAVIX_VERSION_OF(io::OutputportGetInfo, 1),
      TAVIX_VERSION_OF(io::InputBitInfo, 1), TAVIX_VERSION_OF(io::OutputBitInfo, 1),
      TAVIX_VERSION_OF(io::BrinkStatusInfo, 1), TAVIX_VERSION_OF(operation::Type0Info, 1),
      TAVIX_VERSION_OF(operation::Type1Info, 1), TAVIX_VERSION_OF(operation::Type2Info, 1),
      TAVIX_VERSION_OF(other::EmergencyStopStateGetInfo, 1), TAVIX_VERSION_OF(other::EmergencyStopStateInfo, 1),
      TAVIX_VERSION_OF(other::FlowStateInfo, 1), TAVIX_VERSION_OF(other::ReadCPUMemoryInfo, 1),
      TAVIX_VERSION_OF(other::TPDataCGetInfo, 1), TAVIX_VERSION_OF(other::TPDataCWriteInfo, 1),
      TAVIX_VERSION_OF(other::TPDataGetInfo, 1), TAVIX_VERSION_OF(other::TPDataWriteInfo, 1),
      TAVIX_VERSION_OF(other::UMCopyInfo, 1), TAVIX_VERSION_OF(other::WriteCPUMemoryInfo, 1),
      TAVIX_VERSION_OF(string::AtoIInfo, 1), TAVIX_VERSION_OF(string::ItoAInfo, 1),
      TAVIX_VERSION_OF(PartInfo, 0), TAVIX_VERSION_OF(IniValue, 0), TAVIX_VERSION_OF(IUMValue, 0),
      TAVIX_VERSION_OF(IMMValue, 0), TAVIX_VERSION_OF(ChInfo, 0), TAVIX_VERSION_OF(axis::MultiAxisInfo, 0),
      TAVIX_VERSION_OF(axis::SingleAxisInfo, 0), TAVIX_VERSION_OF(other::FlowOperationInfo, 0),
  };
  // clang-format on
  std::map<std::string, int> versions;
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, c.actual) << c.name;
    versions[std::string("tavix::apl::") + c.name] = c.expected;
  }
  // Each concrete class is stored with its typed version, every class not in the list with version 0.
  for (const std::string& key : ConcreteKeys()) {
    const boost::shared_ptr<PartInfo> info = Construct(key);
    ASSERT_TRUE(info) << key;
    const int expected = versions.count(key) ? versions[key] : 0;
    EXPECT_EQ(std::to_string(expected), SavedRecord(info).attributes.at("version")) << key;
  }
}

TEST(Registry, OneArchiveHoldingEveryClassRoundTrips) {
  std::vector<boost::shared_ptr<PartInfo> > infos;
  for (const std::string& key : ConcreteKeys()) {
    infos.push_back(Construct(key));
    ASSERT_TRUE(infos.back()) << key;
    infos.back()->m_comment = key;
  }
  std::ostringstream out;
  {
    boost::archive::xml_oarchive ar(out);
    ar << boost::serialization::make_nvp("infos", infos);
  }
  std::vector<boost::shared_ptr<PartInfo> > loaded;
  {
    std::istringstream in(out.str());
    tavix::base::XmlIArchive ar(in);
    ar >> boost::serialization::make_nvp("infos", loaded);
  }
  ASSERT_EQ(infos.size(), loaded.size());
  std::ostringstream again;
  {
    boost::archive::xml_oarchive ar(again);
    ar << boost::serialization::make_nvp("infos", loaded);
  }
  for (std::size_t i = 0; i < infos.size(); ++i) {
    EXPECT_EQ(typeid(*infos[i]), typeid(*loaded[i])) << infos[i]->m_comment;
    EXPECT_EQ(infos[i]->m_comment, loaded[i]->m_comment);
  }
  EXPECT_TRUE(ElementsMatch(ParseXml(again.str()), ParseXml(out.str())));
}

}  // namespace
}  // namespace test
}  // namespace tavix
