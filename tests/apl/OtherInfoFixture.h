#pragma once

// Shared helpers of the tests of the other category: each class is described by a small table entry
// (how to fill it with values off every default, how to list its fields, its stored form when new,
// and its renamed entries); the generic checks run over a table of such entries.

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PartInfoFixture.h"
#include "tavix/apl/other/OtherInfos.h"
#include "tavix/base/Utility.h"

namespace tavix {
namespace test {
namespace other {

using tavix::apl::CategoryType;
using tavix::apl::ImageType;
using tavix::apl::IniValue;
using tavix::apl::IUMValue;
using tavix::apl::PartInfo;
using tavix::apl::PartType;

// Field name and its value as text, in declaration order.
using Fields = std::vector<std::pair<std::string, std::string>>;

inline IniValue Entry(const std::string& section, const std::string& key, const std::string& value) {
  IniValue entry;
  entry.m_section = section;
  entry.m_key = key;
  entry.m_value = value;
  return entry;
}

inline PartInfo::EditInputArg Rename(const std::string& section, const std::string& key,
                                     const std::string& new_key, const std::string& new_value) {
  PartInfo::EditInputArg arg;
  arg.m_section = section;
  arg.m_key = key;
  arg.m_new_key = new_key;
  arg.m_new_value = new_value;
  return arg;
}

inline std::string Text(const IniValue& v) {
  return "{" + v.m_section + "|" + v.m_key + "|" + v.m_value + "}";
}
inline std::string Text(const IUMValue& v) {
  return std::string("{") + (v.m_is_um ? "um" : "literal") + "|" + v.m_input + "|" + Text(v.m_um) + "}";
}
inline std::string Text(const std::string& v) {
  return "'" + v + "'";
}
inline std::string Text(int v) {
  return std::to_string(v);
}
inline std::string Text(bool v) {
  return v ? "true" : "false";
}

// A user memory entry of the seed and slot, off every default.
inline IniValue Memory(int seed, int n) {
  const int number = seed * 10 + n;
  return Entry("UM", tavix::base::Format("um%05dName", number), tavix::base::Format("[%07d]Cell", number));
}

// A memory reference whose literal text is set too, so that all three of its fields are off default.
inline IUMValue MemoryValue(int seed, int n) {
  IUMValue value(Memory(seed, n));
  value.m_input = std::to_string(seed * 100 + n);
  return value;
}

// An int off every default of this category (0 and 1).
inline int Code(int seed, int n) {
  return 2 + seed * 10 + n;
}

// The stored PartInfo fields and the step numbers, from the seed.
inline void FillPartInfo(PartInfo& info, int seed) {
  info.m_ptype = seed % 2 ? PartType::PT_OTHER_TIMER : PartType::PT_OTHER_START;
  info.m_ctype = CategoryType::CT_OTHER;
  info.m_itype = seed % 2 ? ImageType::IT_DECISION : ImageType::IT_TERMINATOR;
  info.m_tag = "tag <" + std::to_string(seed) + ">";
  info.m_comment = "comment & \"" + std::to_string(seed) + "\"";
  info.m_export_data.m_step_id = seed * 3;
  info.m_export_data.m_next_t = seed * 3 + 1;
  info.m_export_data.m_next_f = seed * 3 + 2;
}

inline Fields StoredPartInfoFields(const PartInfo& info) {
  return {{"m_ptype", Text(static_cast<int>(info.m_ptype))},
          {"m_ctype", Text(static_cast<int>(info.m_ctype))},
          {"m_itype", Text(static_cast<int>(info.m_itype))},
          {"m_tag", Text(info.m_tag)},
          {"m_comment", Text(info.m_comment)}};
}

inline std::string ExportText(const PartInfo& info) {
  return Text(info.m_export_data.m_step_id) + "," + Text(info.m_export_data.m_next_t) + "," +
         Text(info.m_export_data.m_next_f);
}

// An entry renamed by OnEditInput: the IniValue itself or the entry of an IUMValue.
struct Slot {
  std::string name;
  std::function<IniValue&(PartInfo&)> entry;
};

template <class T>
Slot EntrySlot(const std::string& name, IniValue T::*member) {
  return {name, [member](PartInfo& info) -> IniValue& { return dynamic_cast<T&>(info).*member; }};
}

template <class T>
Slot ValueSlot(const std::string& name, IUMValue T::*member) {
  return {name, [member](PartInfo& info) -> IniValue& { return (dynamic_cast<T&>(info).*member).m_um; }};
}

struct OtherClass {
  std::string name;
  std::string key;  // export key
  int version;      // current class version
  PartType::Value ptype;
  ImageType::Value itype;
  std::function<boost::shared_ptr<PartInfo>()> make;
  std::function<void(PartInfo&, int)> fill;  // every own field from the seed
  std::function<Fields(const PartInfo&)> fields;
  std::string golden;  // own elements of a new record
  std::vector<Slot> slots;
};

template <class T>
OtherClass Class(const std::string& name, int version, PartType::Value ptype, ImageType::Value itype,
                 std::function<void(T&, int)> fill, std::function<Fields(const T&)> fields,
                 std::string golden, std::vector<Slot> slots = {}) {
  OtherClass c;
  c.name = name;
  c.key = "tavix::apl::other::" + name;
  c.version = version;
  c.ptype = ptype;
  c.itype = itype;
  c.make = [] { return boost::shared_ptr<PartInfo>(new T); };
  c.fill = [fill](PartInfo& info, int seed) {
    FillPartInfo(info, seed);
    fill(dynamic_cast<T&>(info), seed);
  };
  c.fields = [fields](const PartInfo& info) {
    Fields all = StoredPartInfoFields(info);
    const Fields own = fields(dynamic_cast<const T&>(info));
    all.insert(all.end(), own.begin(), own.end());
    return all;
  };
  c.golden = std::move(golden);
  c.slots = std::move(slots);
  return c;
}

// Stored form of value records, for golden fragments.
inline std::string IniXml(const char* element, const IniValue& v = IniValue()) {
  return std::string("<") + element + "><m_section>" + v.m_section + "</m_section><m_key>" + v.m_key +
         "</m_key><m_value>" + v.m_value + "</m_value></" + element + ">";
}
inline std::string LiteralXml(const char* element, const std::string& literal) {
  return std::string("<") + element + "><m_is_um>0</m_is_um><m_input>" + literal + "</m_input>" +
         IniXml("m_um") + "</" + element + ">";
}

inline void ExpectSameFields(const Fields& expected, const Fields& actual, const std::string& what) {
  ASSERT_EQ(expected.size(), actual.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(expected[i].first, actual[i].first) << what;
    EXPECT_EQ(expected[i].second, actual[i].second) << what << ": " << expected[i].first;
  }
}

inline boost::shared_ptr<PartInfo> Filled(const OtherClass& c, int seed) {
  boost::shared_ptr<PartInfo> info = c.make();
  c.fill(*info, seed);
  return info;
}

// A new record as the generator makes it, saved; compared with the hand-written own elements.
inline void CheckGoldens(const std::vector<OtherClass>& classes) {
  for (const OtherClass& c : classes) {
    boost::shared_ptr<PartInfo> info = c.make();
    info->m_ptype = c.ptype;
    info->m_ctype = CategoryType::CT_OTHER;
    info->m_itype = c.itype;
    info->m_tag = "Tag " + c.name;
    info->m_comment = "Tag " + c.name;
    const std::string golden = "<px class_name=\"" + c.key + "\" version=\"" + std::to_string(c.version) +
                               "\"><PartInfo version=\"0\"><m_ptype>" + std::to_string(c.ptype) +
                               "</m_ptype><m_ctype>1</m_ctype><m_itype>" + std::to_string(c.itype) +
                               "</m_itype><m_tag>Tag " + c.name + "</m_tag><m_comment>Tag " + c.name +
                               "</m_comment></PartInfo>" + c.golden + "</px>";
    EXPECT_TRUE(MatchesGolden(info, golden)) << c.name;
  }
}

// Every field is off its default after filling, and a saved and loaded record keeps every one; the
// step numbers are not stored.
inline void CheckRoundTrips(const std::vector<OtherClass>& classes) {
  for (const OtherClass& c : classes) {
    const boost::shared_ptr<PartInfo> fresh = c.make();
    const boost::shared_ptr<PartInfo> info = Filled(c, 1);
    const Fields before = c.fields(*fresh);
    const Fields filled = c.fields(*info);
    ASSERT_EQ(before.size(), filled.size()) << c.name;
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_NE(before[i].second, filled[i].second) << c.name << ": fill leaves " << before[i].first;

    const boost::shared_ptr<PartInfo> loaded = LoadInfo(SaveInfo(info));
    ASSERT_TRUE(loaded) << c.name;
    EXPECT_EQ(typeid(*info), typeid(*loaded)) << c.name;
    ExpectSameFields(filled, c.fields(*loaded), c.name);
    EXPECT_EQ("-1,-1,-1", ExportText(*loaded)) << c.name;
  }
}

// A clone has the same dynamic type and every field, the step numbers included, and is independent.
inline void CheckClones(const std::vector<OtherClass>& classes) {
  for (const OtherClass& c : classes) {
    const boost::shared_ptr<PartInfo> info = Filled(c, 1);
    const Fields original = c.fields(*info);
    const boost::shared_ptr<PartInfo> clone = info->Clone();
    ASSERT_TRUE(clone) << c.name;
    EXPECT_NE(info.get(), clone.get()) << c.name;
    EXPECT_EQ(typeid(*info), typeid(*clone)) << c.name;
    ExpectSameFields(original, c.fields(*clone), c.name);
    EXPECT_EQ(ExportText(*info), ExportText(*clone)) << c.name;

    c.fill(*clone, 2);
    ExpectSameFields(original, c.fields(*info), c.name + " after changing the clone");
    EXPECT_NE(c.fields(*info), c.fields(*clone)) << c.name;
  }
}

// OnEditInput renames each listed entry, alone, and leaves every other field alone; an entry that
// several members share is renamed in all of them; a rename that matches nothing changes nothing.
inline void CheckRenames(const std::vector<OtherClass>& classes) {
  const IniValue old_entry = Entry("UM", "um00555Name", "[0000555]Old");
  const IniValue new_entry = Entry("UM", "um00777Name", "[0000777]Renamed");
  const PartInfo::EditInputArg arg = Rename("UM", "um00555Name", "um00777Name", "Renamed");
  for (const OtherClass& c : classes) {
    for (const Slot& slot : c.slots) {
      const boost::shared_ptr<PartInfo> info = Filled(c, 1);
      slot.entry(*info) = old_entry;
      const boost::shared_ptr<PartInfo> expected = info->Clone();
      slot.entry(*expected) = new_entry;
      info->OnEditInput(arg);
      ExpectSameFields(c.fields(*expected), c.fields(*info), c.name + " renaming " + slot.name);
    }

    const boost::shared_ptr<PartInfo> shared = Filled(c, 1);
    for (const Slot& slot : c.slots)
      slot.entry(*shared) = old_entry;
    const boost::shared_ptr<PartInfo> expected = shared->Clone();
    for (const Slot& slot : c.slots)
      slot.entry(*expected) = new_entry;
    shared->OnEditInput(arg);
    ExpectSameFields(c.fields(*expected), c.fields(*shared), c.name + " renaming a shared entry");

    const boost::shared_ptr<PartInfo> untouched = Filled(c, 1);
    const Fields before = c.fields(*untouched);
    untouched->OnEditInput(arg);
    ExpectSameFields(before, c.fields(*untouched), c.name + " renaming an unused entry");
  }
}

// Saves a filled record and turns it into an archive of an older (or newer) class version.
inline std::string OlderArchive(const boost::shared_ptr<PartInfo>& info, int version,
                                const std::vector<std::string>& absent) {
  std::string xml = WithClassVersion(SaveInfo(info), "px", version);
  for (const std::string& element : absent)
    xml = WithoutElement(xml, element);
  return xml;
}

}  // namespace other
}  // namespace test
}  // namespace tavix
