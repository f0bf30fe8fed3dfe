#pragma once

// Shared helpers of the channel part-info tests: entries and renames, filling records with values that
// differ from every default, comparing them, and the generic checks every channel class passes.

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "PartInfoFixture.h"
#include "tavix/apl/ChInfo.h"
#include "tavix/apl/ValueGetInfo.h"
#include "tavix/apl/ValueInfo.h"

namespace tavix {
namespace test {
namespace channel {

using tavix::apl::CategoryType;
using tavix::apl::ChInfo;
using tavix::apl::ImageType;
using tavix::apl::IniValue;
using tavix::apl::IUMValue;
using tavix::apl::PartInfo;
using tavix::apl::PartType;
using tavix::apl::ValueGetInfo;
using tavix::apl::ValueInfo;

inline void ExpectSameEntry(const IniValue& expected, const IniValue& actual, const char* what) {
  EXPECT_EQ(expected.m_section, actual.m_section) << what;
  EXPECT_EQ(expected.m_key, actual.m_key) << what;
  EXPECT_EQ(expected.m_value, actual.m_value) << what;
}

inline void ExpectSameValue(const IUMValue& expected, const IUMValue& actual, const char* what) {
  EXPECT_EQ(expected.m_is_um, actual.m_is_um) << what;
  EXPECT_EQ(expected.m_input, actual.m_input) << what;
  ExpectSameEntry(expected.m_um, actual.m_um, what);
}

// A value whose three fields all differ from the default literal "0".
inline IUMValue MemoryValue(int n) {
  IUMValue value(Entry("UM", "um0000" + std::to_string(n) + "Name", "[000000" + std::to_string(n) + "]Cell"));
  value.m_input = std::to_string(40 + n);
  return value;
}

// The stored PartInfo fields and the export numbers, all off their defaults.
inline void FillPartInfo(PartInfo& info, PartType::Value ptype, CategoryType::Value ctype,
                         ImageType::Value itype) {
  info.m_ptype = ptype;
  info.m_ctype = ctype;
  info.m_itype = itype;
  info.m_tag = "tag <" + std::to_string(ptype) + ">";
  info.m_comment = "comment & \"note\"";
  info.m_export_data.m_step_id = 11;
  info.m_export_data.m_next_t = 12;
  info.m_export_data.m_next_f = 13;
}

inline void FillCh(ChInfo& info, PartType::Value ptype, CategoryType::Value ctype, ImageType::Value itype) {
  FillPartInfo(info, ptype, ctype, itype);
  info.m_ch = Entry("CH", "ch03Name", "Channel 3");
}

inline void FillValueInfo(ValueInfo& info, PartType::Value ptype, CategoryType::Value ctype) {
  FillCh(info, ptype, ctype, ImageType::IT_DECISION);
  info.m_judge = 5;
  info.m_value = MemoryValue(1);
  info.m_valueSel = 2;
}

inline void FillValueGetInfo(ValueGetInfo& info, PartType::Value ptype, CategoryType::Value ctype) {
  FillCh(info, ptype, ctype, ImageType::IT_PROCESS);
  info.m_um = Entry("UM", "um00009Name", "[0000009]Result");
  info.m_sel = 2;
}

// Compares the stored fields; the export numbers are compared only when copied (not stored).
inline void ExpectSameCh(const ChInfo& expected, const ChInfo& actual, bool copied) {
  EXPECT_EQ(expected.m_ptype, actual.m_ptype);
  EXPECT_EQ(expected.m_ctype, actual.m_ctype);
  EXPECT_EQ(expected.m_itype, actual.m_itype);
  EXPECT_EQ(expected.m_tag, actual.m_tag);
  EXPECT_EQ(expected.m_comment, actual.m_comment);
  const PartInfo::ExportData none;
  const PartInfo::ExportData& want = copied ? expected.m_export_data : none;
  EXPECT_EQ(want.m_step_id, actual.m_export_data.m_step_id);
  EXPECT_EQ(want.m_next_t, actual.m_export_data.m_next_t);
  EXPECT_EQ(want.m_next_f, actual.m_export_data.m_next_f);
  ExpectSameEntry(expected.m_ch, actual.m_ch, "m_ch");
}

inline void ExpectSameValueInfo(const ValueInfo& expected, const ValueInfo& actual, bool copied) {
  ExpectSameCh(expected, actual, copied);
  EXPECT_EQ(expected.m_judge, actual.m_judge);
  ExpectSameValue(expected.m_value, actual.m_value, "m_value");
  EXPECT_EQ(expected.m_valueSel, actual.m_valueSel);
}

inline void ExpectSameValueGetInfo(const ValueGetInfo& expected, const ValueGetInfo& actual, bool copied) {
  ExpectSameCh(expected, actual, copied);
  ExpectSameEntry(expected.m_um, actual.m_um, "m_um");
  EXPECT_EQ(expected.m_sel, actual.m_sel);
}

// Golden text of the PartInfo element and of the channel as FillCh sets them.
inline std::string GoldenPartInfo(int ptype, int ctype, int itype) {
  return "<PartInfo version=\"0\"><m_ptype>" + std::to_string(ptype) + "</m_ptype><m_ctype>" +
         std::to_string(ctype) + "</m_ctype><m_itype>" + std::to_string(itype) + "</m_itype><m_tag>tag &lt;" +
         std::to_string(ptype) + "&gt;</m_tag><m_comment>comment &amp; \"note\"</m_comment></PartInfo>";
}

inline std::string GoldenCh(int ptype, int ctype, int itype) {
  return "<ChInfo version=\"0\">" + GoldenPartInfo(ptype, ctype, itype) +
         "<m_ch><m_section>CH</m_section><m_key>ch03Name</m_key><m_value>Channel 3</m_value></m_ch></ChInfo>";
}

// The value MemoryValue(n) as stored.
inline std::string GoldenMemoryValue(const std::string& element, int n) {
  const std::string num = std::to_string(n);
  return "<" + element + "><m_is_um>1</m_is_um><m_input>" + std::to_string(40 + n) +
         "</m_input><m_um><m_section>UM</m_section><m_key>um0000" + num + "Name</m_key><m_value>[000000" +
         num + "]Cell</m_value></m_um></" + element + ">";
}

// Classes with a channel, one value and its selector (the value is a memory reference when filled).
template <class T>
void FillValued(T& info, PartType::Value ptype, CategoryType::Value ctype) {
  FillCh(info, ptype, ctype, ImageType::IT_PROCESS);
  info.m_value = MemoryValue(2);
  info.m_valueSel = 2;
}

template <class T>
void ExpectSameValued(const T& expected, const T& actual, bool copied) {
  ExpectSameCh(expected, actual, copied);
  ExpectSameValue(expected.m_value, actual.m_value, "m_value");
  EXPECT_EQ(expected.m_valueSel, actual.m_valueSel);
}

// Older and newer archives of a class whose selector m_valueSel came with version 1 (selector rule).
template <class T>
void CheckSelectorRuleOfOlderVersions() {
  const struct {
    const char* name;
    bool memory;
    int version;
    int expected_sel;
  } cases[] = {
      {"version 0, memory reference", true, 0, 1},
      {"version 0, literal", false, 0, 0},
      {"newer version reads the stored selector", true, 4, 2},
      {"newer version, literal", false, 4, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(typeid(T).name()) + ": " + c.name);
    T info;
    FillValued(info, PartType::PT_UNKNOWN, CategoryType::CT_UNKNOWN);
    if (!c.memory)
      info.m_value = IUMValue(std::string("7"));
    std::string xml = WithClassVersion(SaveInfo(boost::shared_ptr<PartInfo>(new T(info))), "px", c.version);
    if (c.version == 0)
      xml = WithoutElement(xml, "m_valueSel");
    const boost::shared_ptr<T> loaded = boost::dynamic_pointer_cast<T>(LoadInfo(xml));
    ASSERT_TRUE(loaded);
    ExpectSameValue(info.m_value, loaded->m_value, "m_value");
    EXPECT_EQ(c.expected_sel, loaded->m_valueSel);
  }
}

// Older and newer archives of ValueInfo under a derived class: the default rule keeps the selector 0
// whatever the value holds.
template <class T>
void CheckValueInfoOlderVersions() {
  const struct {
    const char* name;
    bool memory;
    int version;
    int expected_sel;
  } cases[] = {
      {"version 0, memory reference", true, 0, 0},
      {"version 0, literal", false, 0, 0},
      {"newer version reads the stored selector", true, 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(typeid(T).name()) + ": " + c.name);
    T info;
    FillValueInfo(info, PartType::PT_UNKNOWN, CategoryType::CT_UNKNOWN);
    if (!c.memory)
      info.m_value = IUMValue(std::string("7"));
    std::string xml =
        WithClassVersion(SaveInfo(boost::shared_ptr<PartInfo>(new T(info))), "ValueInfo", c.version);
    if (c.version == 0)
      xml = WithoutElement(xml, "m_valueSel");
    const boost::shared_ptr<T> loaded = boost::dynamic_pointer_cast<T>(LoadInfo(xml));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(info.m_judge, loaded->m_judge);
    ExpectSameValue(info.m_value, loaded->m_value, "m_value");
    EXPECT_EQ(c.expected_sel, loaded->m_valueSel);
  }
}

// The same for ValueGetInfo and its m_sel.
template <class T>
void CheckValueGetInfoOlderVersions() {
  const struct {
    const char* name;
    int version;
    int expected_sel;
  } cases[] = {
      {"version 0", 0, 0},
      {"newer version reads the stored selector", 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(typeid(T).name()) + ": " + c.name);
    T info;
    FillValueGetInfo(info, PartType::PT_UNKNOWN, CategoryType::CT_UNKNOWN);
    std::string xml =
        WithClassVersion(SaveInfo(boost::shared_ptr<PartInfo>(new T(info))), "ValueGetInfo", c.version);
    if (c.version == 0)
      xml = WithoutElement(xml, "m_sel");
    const boost::shared_ptr<T> loaded = boost::dynamic_pointer_cast<T>(LoadInfo(xml));
    ASSERT_TRUE(loaded);
    ExpectSameEntry(info.m_um, loaded->m_um, "m_um");
    EXPECT_EQ(c.expected_sel, loaded->m_sel);
  }
}

// Golden forms of the filled bases.
inline std::string GoldenValueInfo(int ptype, int ctype) {
  return "<ValueInfo version=\"1\">" + GoldenCh(ptype, ctype, 3) + "<m_judge>5</m_judge>" +
         GoldenMemoryValue("m_value", 1) + "<m_valueSel>2</m_valueSel></ValueInfo>";
}

inline std::string GoldenValueGetInfo(int ptype, int ctype) {
  return "<ValueGetInfo version=\"1\">" + GoldenCh(ptype, ctype, 1) +
         "<m_um><m_section>UM</m_section><m_key>um00009Name</m_key><m_value>[0000009]Result</m_value></m_um>"
         "<m_sel>2</m_sel></ValueGetInfo>";
}

inline std::string GoldenValued(const std::string& class_name, int ptype, int ctype) {
  return "<px class_name=\"" + class_name + "\" version=\"1\">" + GoldenCh(ptype, ctype, 1) +
         GoldenMemoryValue("m_value", 2) + "<m_valueSel>2</m_valueSel></px>";
}

inline std::string GoldenOnly(const std::string& class_name, const std::string& base) {
  return "<px class_name=\"" + class_name + "\" version=\"0\">" + base + "</px>";
}

// One concrete channel class: how to make, fill and compare it, its stored form when filled, and
// the entries its OnEditInput renames.
struct ChannelClass {
  const char* name;
  std::function<PartInfo*()> make;
  std::function<void(PartInfo&)> fill;
  std::function<void(const PartInfo&, const PartInfo&, bool copied)> expect_same;
  std::string golden;
  std::vector<Slot> renamed;
};

template <class T, class Base>
std::function<void(const PartInfo&, const PartInfo&, bool)> SameAs(void (*compare)(const Base&, const Base&,
                                                                                   bool)) {
  return [compare](const PartInfo& expected, const PartInfo& actual, bool copied) {
    compare(dynamic_cast<const T&>(expected), dynamic_cast<const T&>(actual), copied);
  };
}

template <class T>
std::function<PartInfo*()> Maker() {
  return [] { return new T; };
}


inline Slot ChSlot() {
  return {"m_ch", [](PartInfo& info) -> IniValue& { return dynamic_cast<ChInfo&>(info).m_ch; }};
}

// Generic checks, each over a table of classes.

inline void CheckGoldens(const std::vector<ChannelClass>& classes) {
  for (const ChannelClass& c : classes) {
    boost::shared_ptr<PartInfo> info(c.make());
    c.fill(*info);
    EXPECT_TRUE(MatchesGolden(info, c.golden)) << c.name;
  }
}

inline void CheckRoundTrips(const std::vector<ChannelClass>& classes) {
  for (const ChannelClass& c : classes) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<PartInfo> info(c.make());
    c.fill(*info);
    const boost::shared_ptr<PartInfo> loaded = LoadInfo(SaveInfo(info));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(typeid(*info), typeid(*loaded));
    c.expect_same(*info, *loaded, false);
  }
}

inline void CheckClones(const std::vector<ChannelClass>& classes) {
  for (const ChannelClass& c : classes) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<PartInfo> info(c.make());
    c.fill(*info);
    boost::shared_ptr<PartInfo> reference(c.make());
    c.fill(*reference);
    const boost::shared_ptr<PartInfo> clone = info->Clone();
    ASSERT_TRUE(clone);
    ASSERT_EQ(typeid(*info), typeid(*clone));
    EXPECT_NE(info.get(), clone.get());
    c.expect_same(*info, *clone, true);
    // Changing every part of the clone leaves the source as it was.
    clone->m_comment = "changed";
    clone->m_export_data.m_step_id = 99;
    for (const Slot& slot : c.renamed)
      slot.entry(*clone).m_value = "changed";
    c.expect_same(*reference, *info, true);
  }
}

// Each renamed entry alone matches the argument: exactly that entry changes. Then all match at once.
inline void CheckRenames(const std::vector<ChannelClass>& classes) {
  const IniValue matching = Entry("UM", "um00012Name", "[0000012]Old");
  const IniValue other = Entry("UM", "um00013Name", "[0000013]Other");
  const IniValue renamed = Entry("UM", "um00020Name", "[0000020]Speed");
  const PartInfo::EditInputArg arg = Rename("UM", "um00012Name", "um00020Name", "Speed");
  for (const ChannelClass& c : classes) {
    for (std::size_t target = 0; target <= c.renamed.size(); ++target) {
      const bool all = target == c.renamed.size();
      SCOPED_TRACE(std::string(c.name) + ": " + (all ? "all" : c.renamed[target].name));
      boost::shared_ptr<PartInfo> info(c.make());
      c.fill(*info);
      for (std::size_t i = 0; i < c.renamed.size(); ++i)
        c.renamed[i].entry(*info) = all || i == target ? matching : other;
      boost::shared_ptr<PartInfo> expected = info->Clone();
      for (std::size_t i = 0; i < c.renamed.size(); ++i)
        if (all || i == target)
          c.renamed[i].entry(*expected) = renamed;
      info->OnEditInput(arg);
      c.expect_same(*expected, *info, true);
    }
  }
}

}  // namespace channel
}  // namespace test
}  // namespace tavix
