#pragma once

// The one fixture of the part-information tests: saving and loading records as a design file stores
// them (a shared pointer in an XML archive), golden element fragments, edits that turn a saved archive
// into an older one, value records and renames, and the checks that every family's table of classes
// runs: stored form, round trip, older archives, clone and input renames.

#include <cctype>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <boost/shared_ptr.hpp>

#include "fixtures/XmlTree.h"
#include "tavix/apl/PartInfoArchives.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/PartType.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace test {

inline std::string SaveInfo(const boost::shared_ptr<tavix::apl::PartInfo>& info) {
  std::ostringstream out;
  {
    boost::archive::xml_oarchive ar(out);
    ar << boost::serialization::make_nvp("info", info);
  }
  return out.str();
}

// Loads through the checked input archive; throws what the archive or the records throw.
inline boost::shared_ptr<tavix::apl::PartInfo> LoadInfo(const std::string& xml) {
  std::istringstream in(xml);
  tavix::base::XmlIArchive ar(in);
  boost::shared_ptr<tavix::apl::PartInfo> info;
  ar >> boost::serialization::make_nvp("info", info);
  return info;
}

template <class T>
boost::shared_ptr<T> RoundTrip(const T& info) {
  boost::shared_ptr<tavix::apl::PartInfo> saved(new T(info));
  boost::shared_ptr<tavix::apl::PartInfo> loaded = LoadInfo(SaveInfo(saved));
  boost::shared_ptr<T> typed = boost::dynamic_pointer_cast<T>(loaded);
  EXPECT_TRUE(typed) << "loaded as another class";
  return typed;
}

// The stored record: the element "px" of the saved shared pointer.
inline XmlNode SavedRecord(const boost::shared_ptr<tavix::apl::PartInfo>& info) {
  return ParseXml(SaveInfo(info)).Path("info/px");
}

// Compares the saved record's elements with a golden fragment "<px>...</px>" written by hand.
inline ::testing::AssertionResult MatchesGolden(const boost::shared_ptr<tavix::apl::PartInfo>& info,
                                                const std::string& golden) {
  return ElementsMatch(SavedRecord(info), ParseXml(golden));
}

// Sets the version attribute of the first element of that name (its first occurrence in the archive
// carries the class information, as Boost writes it).
inline std::string WithClassVersion(std::string xml, const std::string& element, int version) {
  const std::string::size_type at = xml.find("<" + element + " ");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no element " << element << " with class information";
    return xml;
  }
  const std::string::size_type close = xml.find('>', at);
  const std::string::size_type attr = xml.find(" version=\"", at);
  if (attr == std::string::npos || attr > close) {
    ADD_FAILURE() << "element " << element << " has no version";
    return xml;
  }
  const std::string::size_type value = attr + 10;
  const std::string::size_type end = xml.find('"', value);
  return xml.replace(value, end - value, std::to_string(version));
}

// Removes the first element of that name with its content (it must not contain one of the same name).
inline std::string WithoutElement(std::string xml, const std::string& element) {
  std::string::size_type at = xml.find("<" + element + ">");
  if (at == std::string::npos)
    at = xml.find("<" + element + " ");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no element " << element;
    return xml;
  }
  const std::string closing = "</" + element + ">";
  std::string::size_type end = xml.find(closing, at);
  std::string::size_type self_close = xml.find("/>", at);
  std::string::size_type open_end = xml.find('>', at);
  if (self_close != std::string::npos && self_close + 1 == open_end)
    end = self_close + 2;
  else if (end != std::string::npos)
    end += closing.size();
  else {
    ADD_FAILURE() << "element " << element << " is not closed";
    return xml;
  }
  return xml.erase(at, end - at);
}

// Replaces the text of the first element of that name.
inline std::string WithElementText(std::string xml, const std::string& element, const std::string& text) {
  const std::string opening = "<" + element + ">";
  const std::string::size_type at = xml.find(opening);
  const std::string::size_type end = xml.find("</" + element + ">", at);
  if (at == std::string::npos || end == std::string::npos) {
    ADD_FAILURE() << "no element " << element << " with text";
    return xml;
  }
  return xml.replace(at + opening.size(), end - at - opening.size(), text);
}

// Removes every element of that name.
inline std::string WithoutEveryElement(std::string xml, const std::string& element) {
  while (xml.find("<" + element + ">") != std::string::npos ||
         xml.find("<" + element + " ") != std::string::npos)
    xml = WithoutElement(xml, element);
  return xml;
}

// Value records and renames.

inline tavix::apl::IniValue Entry(const std::string& section, const std::string& key,
                                  const std::string& value) {
  tavix::apl::IniValue entry;
  entry.m_section = section;
  entry.m_key = key;
  entry.m_value = value;
  return entry;
}

inline tavix::apl::PartInfo::EditInputArg Rename(const std::string& section, const std::string& key,
                                                 const std::string& new_key, const std::string& new_value) {
  tavix::apl::PartInfo::EditInputArg arg;
  arg.m_section = section;
  arg.m_key = key;
  arg.m_new_key = new_key;
  arg.m_new_value = new_value;
  return arg;
}

// A user-memory reference whose literal is set as well, so that every field differs from a default.
inline tavix::apl::IUMValue MemoryValue(const tavix::apl::IniValue& memory, const std::string& literal) {
  tavix::apl::IUMValue value(memory);
  value.m_input = literal;
  return value;
}

// User memory n so referred to.
inline tavix::apl::IUMValue MemoryValue(int n) {
  return MemoryValue(
      Entry("UM", "um0000" + std::to_string(n) + "Name", "[000000" + std::to_string(n) + "]Cell"),
      std::to_string(40 + n));
}

// The stored PartInfo fields and the export numbers, all off their defaults.
inline void FillPartInfo(tavix::apl::PartInfo& info, tavix::apl::PartType::Value ptype,
                         tavix::apl::CategoryType::Value ctype, tavix::apl::ImageType::Value itype) {
  info.m_ptype = ptype;
  info.m_ctype = ctype;
  info.m_itype = itype;
  info.m_tag = "tag <" + std::to_string(ptype) + ">";
  info.m_comment = "comment & \"note\"";
  info.m_export_data.m_step_id = 11;
  info.m_export_data.m_next_t = 12;
  info.m_export_data.m_next_f = 13;
}

// The stored PartInfo element of a record so filled, as a golden fragment.
inline std::string FilledPartInfoXml(int ptype, int ctype, int itype) {
  return "<PartInfo version=\"0\"><m_ptype>" + std::to_string(ptype) + "</m_ptype><m_ctype>" +
         std::to_string(ctype) + "</m_ctype><m_itype>" + std::to_string(itype) + "</m_itype><m_tag>tag &lt;" +
         std::to_string(ptype) + "&gt;</m_tag><m_comment>comment &amp; \"note\"</m_comment></PartInfo>";
}

// Element fragments for golden archives: a leaf and the stored form of each value record (texts that
// need no escaping).
inline std::string Leaf(const std::string& name, const std::string& text) {
  return "<" + name + ">" + text + "</" + name + ">";
}
inline std::string Leaf(const std::string& name, int value) {
  return Leaf(name, std::to_string(value));
}
inline std::string Xml(const std::string& name, const tavix::apl::IniValue& v) {
  return "<" + name + ">" + Leaf("m_section", v.m_section) + Leaf("m_key", v.m_key) +
         Leaf("m_value", v.m_value) + "</" + name + ">";
}
inline std::string Xml(const std::string& name, const tavix::apl::IUMValue& v) {
  return "<" + name + ">" + Leaf("m_is_um", v.m_is_um) + Leaf("m_input", v.m_input) + Xml("m_um", v.m_um) +
         "</" + name + ">";
}
inline std::string Xml(const std::string& name, const tavix::apl::IMMValue& v) {
  return "<" + name + ">" + Leaf("m_is_mm", v.m_is_mm) + Leaf("m_input", v.m_input) + Xml("m_mm", v.m_mm) +
         "</" + name + ">";
}
// Members as text. Fields are the stored members of a record by name, in archive order.
using Fields = std::vector<std::pair<std::string, std::string>>;

inline std::string Text(const tavix::apl::IniValue& v) {
  return "{" + v.m_section + "|" + v.m_key + "|" + v.m_value + "}";
}
inline std::string Text(const tavix::apl::IUMValue& v) {
  return std::string("{") + (v.m_is_um ? "um" : "literal") + "|" + v.m_input + "|" + Text(v.m_um) + "}";
}
inline std::string Text(const tavix::apl::IMMValue& v) {
  return std::string("{") + (v.m_is_mm ? "mm" : "literal") + "|" + v.m_input + "|" + Text(v.m_mm) + "}";
}
inline std::string Text(const std::string& v) {
  return "'" + v + "'";
}
inline std::string Text(const char* v) {
  return Text(std::string(v));
}
inline std::string Text(int v) {
  return std::to_string(v);
}
inline std::string Text(bool v) {
  return v ? "true" : "false";
}

inline Fields StoredPartInfoFields(const tavix::apl::PartInfo& info) {
  return {{"m_ptype", Text(static_cast<int>(info.m_ptype))},
          {"m_ctype", Text(static_cast<int>(info.m_ctype))},
          {"m_itype", Text(static_cast<int>(info.m_itype))},
          {"m_tag", Text(info.m_tag)},
          {"m_comment", Text(info.m_comment)}};
}

inline std::string ExportText(const tavix::apl::PartInfo& info) {
  return Text(info.m_export_data.m_step_id) + "," + Text(info.m_export_data.m_next_t) + "," +
         Text(info.m_export_data.m_next_f);
}

inline void ExpectSameFields(const Fields& expected, const Fields& actual, const std::string& what) {
  ASSERT_EQ(expected.size(), actual.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(expected[i].first, actual[i].first) << what;
    EXPECT_EQ(expected[i].second, actual[i].second) << what << ": " << expected[i].first;
  }
}

// Sets the named fields of a field list; every name must be there.
inline Fields WithFields(Fields fields, const Fields& changes, const std::string& what) {
  for (const auto& change : changes) {
    bool found = false;
    for (auto& field : fields)
      if (field.first == change.first) {
        field.second = change.second;
        found = true;
      }
    EXPECT_TRUE(found) << what << ": no field " << change.first;
  }
  return fields;
}

// An entry that OnEditInput renames: an IniValue member or the entry of a value record.
struct Slot {
  std::string name;
  std::function<tavix::apl::IniValue&(tavix::apl::PartInfo&)> entry;
};

// One concrete class of a family's table.
struct RecordClass {
  std::string name;
  std::function<boost::shared_ptr<tavix::apl::PartInfo>()> make;  // a new record
  std::function<void(tavix::apl::PartInfo&, int seed)> fill;  // every member (PartInfo's too) from the seed
  std::function<Fields(const tavix::apl::PartInfo&)> fields;  // every stored member, PartInfo's first
  std::string golden;  // stored form "<px>...</px>" of the record filled from seed 1; empty: none
  std::function<void(tavix::apl::PartInfo&)> generate;  // sets PartInfo's fields as the generator does
  std::string new_golden;   // stored form of a new record so generated; empty: none
  std::vector<Slot> slots;  // the entries that OnEditInput renames
  // Every entry of the record, those inside value records too; when given, a rename of an entry that
  // all of them hold must reach exactly the slots.
  std::function<std::vector<tavix::apl::IniValue*>(tavix::apl::PartInfo&)> entries;
  bool fill_sets_every_field = true;  // the fill leaves no field at its default
};

inline boost::shared_ptr<tavix::apl::PartInfo> Filled(const RecordClass& c, int seed = 1) {
  boost::shared_ptr<tavix::apl::PartInfo> info = c.make();
  c.fill(*info, seed);
  return info;
}

inline const RecordClass& FindRecord(const std::vector<RecordClass>& classes, const std::string& name) {
  for (const RecordClass& c : classes)
    if (c.name == name)
      return c;
  ADD_FAILURE() << "no class " << name;
  return classes.front();
}

// The golden fragment of the named class of a table, to be set.
inline std::string& GoldenOfClass(std::vector<RecordClass>& classes, const std::string& name) {
  for (RecordClass& c : classes)
    if (c.name == name)
      return c.golden;
  ADD_FAILURE() << "no class " << name;
  static std::string s_none;
  return s_none;
}

// The checks below run over a family's table as parameterised tests (RecordChecksTest.cpp): each
// family instantiates RecordChecks over its classes and OlderArchiveChecks over its older archives.

// The filled record, and a new one as the generator makes it, are stored as their golden fragments say.
inline void ExpectGolden(const RecordClass& c) {
  if (!c.golden.empty()) {
    EXPECT_TRUE(MatchesGolden(Filled(c), c.golden)) << c.name;
  }
  if (!c.new_golden.empty()) {
    const boost::shared_ptr<tavix::apl::PartInfo> info = c.make();
    if (c.generate)
      c.generate(*info);
    EXPECT_TRUE(MatchesGolden(info, c.new_golden)) << c.name << " when new";
  }
}

// Saved and loaded again, the record is of its class and keeps every stored field; the step numbers
// are not stored.
inline void ExpectRoundTrip(const RecordClass& c) {
  const boost::shared_ptr<tavix::apl::PartInfo> info = Filled(c);
  const Fields filled = c.fields(*info);
  if (c.fill_sets_every_field) {
    const Fields fresh = c.fields(*c.make());
    ASSERT_EQ(fresh.size(), filled.size()) << c.name;
    for (std::size_t i = 0; i < fresh.size(); ++i)
      EXPECT_NE(fresh[i].second, filled[i].second) << c.name << ": the fill leaves " << fresh[i].first;
  }
  const boost::shared_ptr<tavix::apl::PartInfo> loaded = LoadInfo(SaveInfo(info));
  ASSERT_TRUE(loaded) << c.name;
  ASSERT_EQ(typeid(*info), typeid(*loaded)) << c.name;
  ExpectSameFields(filled, c.fields(*loaded), c.name);
  EXPECT_EQ("-1,-1,-1", ExportText(*loaded)) << c.name;
}

// A clone is a distinct record of the same class with every field, the step numbers included;
// changing the clone leaves the source as it was.
inline void ExpectClone(const RecordClass& c) {
  const boost::shared_ptr<tavix::apl::PartInfo> info = Filled(c);
  info->m_export_data.m_step_id = 31;
  info->m_export_data.m_next_t = 32;
  info->m_export_data.m_next_f = 33;
  const Fields original = c.fields(*info);
  const boost::shared_ptr<tavix::apl::PartInfo> clone = info->Clone();
  ASSERT_TRUE(clone) << c.name;
  EXPECT_NE(info.get(), clone.get()) << c.name;
  ASSERT_EQ(typeid(*info), typeid(*clone)) << c.name;
  ExpectSameFields(original, c.fields(*clone), c.name);
  EXPECT_EQ("31,32,33", ExportText(*clone)) << c.name;

  c.fill(*clone, 2);
  for (const Slot& slot : c.slots)
    slot.entry(*clone).m_value = "changed";
  clone->m_comment = "changed";
  clone->m_export_data.m_step_id = 99;
  ExpectSameFields(original, c.fields(*info), c.name + " after changing the clone");
  EXPECT_EQ("31,32,33", ExportText(*info)) << c.name;
  EXPECT_NE(c.fields(*info), c.fields(*clone)) << c.name;
}

// OnEditInput renames each listed entry alone and leaves every other field as it was; an entry that
// all listed members hold is renamed in each of them; a rename that matches nothing changes nothing.
inline void ExpectRename(const RecordClass& c) {
  const tavix::apl::IniValue old_entry = Entry("UM", "um00555Name", "[0000555]Old");
  const tavix::apl::IniValue new_entry = Entry("UM", "um00777Name", "[0000777]Renamed");
  const tavix::apl::PartInfo::EditInputArg arg = Rename("UM", "um00555Name", "um00777Name", "Renamed");
  for (const Slot& slot : c.slots) {
    const boost::shared_ptr<tavix::apl::PartInfo> info = Filled(c);
    slot.entry(*info) = old_entry;
    const boost::shared_ptr<tavix::apl::PartInfo> expected = info->Clone();
    slot.entry(*expected) = new_entry;
    info->OnEditInput(arg);
    ExpectSameFields(c.fields(*expected), c.fields(*info), c.name + " renaming " + slot.name);
  }

  const boost::shared_ptr<tavix::apl::PartInfo> shared = Filled(c);
  for (const Slot& slot : c.slots)
    slot.entry(*shared) = old_entry;
  const boost::shared_ptr<tavix::apl::PartInfo> expected = shared->Clone();
  for (const Slot& slot : c.slots)
    slot.entry(*expected) = new_entry;
  shared->OnEditInput(arg);
  ExpectSameFields(c.fields(*expected), c.fields(*shared), c.name + " renaming a shared entry");

  if (c.entries) {
    const boost::shared_ptr<tavix::apl::PartInfo> alike = Filled(c);
    for (tavix::apl::IniValue* entry : c.entries(*alike))
      *entry = old_entry;
    const boost::shared_ptr<tavix::apl::PartInfo> renamed = alike->Clone();
    for (const Slot& slot : c.slots)
      slot.entry(*renamed) = new_entry;
    alike->OnEditInput(arg);
    ExpectSameFields(c.fields(*renamed), c.fields(*alike),
                     c.name + " renaming an entry that every member holds");
  }

  const boost::shared_ptr<tavix::apl::PartInfo> untouched = Filled(c);
  const Fields before = c.fields(*untouched);
  untouched->OnEditInput(arg);
  ExpectSameFields(before, c.fields(*untouched), c.name + " renaming an unused entry");
}

// An archive of an older (or newer) class version: the filled record, adjusted, saved with the class
// versions lowered (or raised) and the elements of the later versions removed; after loading, the
// fields are those of the saved record with the changes applied.
struct OlderArchive {
  std::string name;
  const RecordClass* cls;
  std::function<void(tavix::apl::PartInfo&)> adjust;    // before saving; may be empty
  std::vector<std::pair<std::string, int>> versions;    // element whose class version is set
  std::vector<std::string> absent;                      // elements removed wherever they occur
  Fields changes;                                       // fields that differ from the saved record
  std::function<std::string(const std::string&)> edit;  // a further edit of the archive; may be empty
};

inline std::string OlderXml(const OlderArchive& a, const tavix::apl::PartInfo& info) {
  std::string xml = SaveInfo(info.Clone());
  for (const auto& version : a.versions)
    xml = WithClassVersion(xml, version.first, version.second);
  for (const std::string& element : a.absent)
    xml = WithoutEveryElement(xml, element);
  if (a.edit)
    xml = a.edit(xml);
  return xml;
}

inline void ExpectOlderArchive(const OlderArchive& a) {
  const std::string what = a.cls->name + ": " + a.name;
  const boost::shared_ptr<tavix::apl::PartInfo> info = Filled(*a.cls);
  if (a.adjust)
    a.adjust(*info);
  const Fields expected = WithFields(a.cls->fields(*info), a.changes, what);
  const boost::shared_ptr<tavix::apl::PartInfo> loaded = LoadInfo(OlderXml(a, *info));
  ASSERT_TRUE(loaded) << what;
  ASSERT_EQ(typeid(*info), typeid(*loaded)) << what;
  ExpectSameFields(expected, a.cls->fields(*loaded), what);
}

// A family's table and its older archives as rows of the checks; rows are named after the class (and
// the archive), with what a test name cannot hold as '_'.
class RecordChecks : public ::testing::TestWithParam<RecordClass> {};
class OlderArchiveChecks : public ::testing::TestWithParam<OlderArchive> {};

inline std::string RowName(const std::string& name) {
  std::string row;
  for (const char ch : name)
    row += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return row;
}

inline std::string RecordRowName(const ::testing::TestParamInfo<RecordClass>& info) {
  return RowName(info.param.name);
}

inline std::string ArchiveRowName(const ::testing::TestParamInfo<OlderArchive>& info) {
  return RowName(info.param.cls->name + " " + info.param.name);
}

inline void PrintTo(const RecordClass& c, std::ostream* os) {
  *os << c.name;
}

inline void PrintTo(const OlderArchive& a, std::ostream* os) {
  *os << a.cls->name << ": " << a.name;
}

// Records described by pointers to their members, each member named once: entries, value records,
// memory-text records, int codes, texts, flags and members of no such kind, each kind in archive
// order. Filling gives entry, value and mark i what the family's functions make of i (a further seed
// appends itself to their texts), code i the number i + 2 (+ 10 for each further seed), text i its
// element name, the seed and characters that need escaping, and every flag the opposite of its
// constructor value.
struct Code {
  int* field;
  std::string element;
  int value;           // the value record whose selector the code is (-1: none, the default rule)
  unsigned since = 1;  // the class version that added it
  int initial = 0;     // its constructor value
};

struct Word {
  std::string* field;
  std::string element;
};

struct Flag {
  bool* field;
  std::string element;
  bool initial = false;  // its constructor value
};

// A member of no kind above (an enum, a number that is no code): how the seed sets it and its text.
struct OtherMember {
  std::string element;
  std::function<void(int seed)> fill;
  std::function<std::string()> text;
};

struct Members {
  std::vector<tavix::apl::IniValue*> entries = {};
  std::vector<tavix::apl::IUMValue*> values = {};
  std::vector<Code> codes = {};
  std::vector<Word> words = {};
  std::vector<Flag> flags = {};
  std::vector<tavix::apl::IMMValue*> marks = {};
  std::vector<OtherMember> others = {};
};

using MembersOf = std::function<Members(tavix::apl::PartInfo&)>;

inline Fields MemberFields(const MembersOf& members, const tavix::apl::PartInfo& info) {
  Members m = members(const_cast<tavix::apl::PartInfo&>(info));
  Fields fields = StoredPartInfoFields(info);
  for (std::size_t i = 0; i < m.entries.size(); ++i)
    fields.emplace_back("entry " + std::to_string(i), Text(*m.entries[i]));
  for (std::size_t i = 0; i < m.values.size(); ++i)
    fields.emplace_back("value " + std::to_string(i), Text(*m.values[i]));
  for (std::size_t i = 0; i < m.marks.size(); ++i)
    fields.emplace_back("mark " + std::to_string(i), Text(*m.marks[i]));
  for (const Code& code : m.codes)
    fields.emplace_back(code.element, Text(*code.field));
  for (const Word& word : m.words)
    fields.emplace_back(word.element, Text(*word.field));
  for (const Flag& flag : m.flags)
    fields.emplace_back(flag.element, Text(*flag.field));
  for (const OtherMember& other : m.others)
    fields.emplace_back(other.element, other.text());
  return fields;
}

// What filling makes of member i of each record kind; mark may be empty when no class has one.
struct MemberValues {
  std::function<tavix::apl::IniValue(int)> entry;
  std::function<tavix::apl::IUMValue(int)> value;
  std::function<tavix::apl::IMMValue(int)> mark;
};

// A class of such a family; header sets PartInfo's fields (and sizes the lists whose elements the
// members name). The slots are the entries and the entries of the value records; every entry, those
// of the memory-text records too, is what a rename of an entry that all of them hold must reach.
inline RecordClass MembersRecord(const std::string& name,
                                 std::function<boost::shared_ptr<tavix::apl::PartInfo>()> make,
                                 MembersOf members, std::function<void(tavix::apl::PartInfo&)> header,
                                 MemberValues made, std::string golden) {
  RecordClass c;
  c.name = name;
  c.make = make;
  c.fill = [members, header, made](tavix::apl::PartInfo& info, int seed) {
    header(info);
    Members m = members(info);
    const std::string further = seed == 1 ? "" : " " + std::to_string(seed);
    for (std::size_t i = 0; i < m.entries.size(); ++i) {
      *m.entries[i] = made.entry(static_cast<int>(i));
      m.entries[i]->m_value += further;
    }
    for (std::size_t i = 0; i < m.values.size(); ++i) {
      *m.values[i] = made.value(static_cast<int>(i));
      m.values[i]->m_input += further;
      m.values[i]->m_um.m_value += further;
    }
    for (std::size_t i = 0; i < m.marks.size(); ++i) {
      *m.marks[i] = made.mark(static_cast<int>(i));
      m.marks[i]->m_input += further;
      m.marks[i]->m_mm.m_value += further;
    }
    for (std::size_t i = 0; i < m.codes.size(); ++i)
      *m.codes[i].field = static_cast<int>(i) + 2 + (seed - 1) * 10;
    for (const Word& word : m.words)
      *word.field = word.element + " <" + std::to_string(seed) + "> & co";
    for (const Flag& flag : m.flags)
      *flag.field = !flag.initial;
    for (const OtherMember& other : m.others)
      other.fill(seed);
    if (seed != 1)
      info.m_comment += " " + std::to_string(seed);
  };
  c.fields = [members](const tavix::apl::PartInfo& info) { return MemberFields(members, info); };
  c.golden = std::move(golden);
  const boost::shared_ptr<tavix::apl::PartInfo> sample = make();
  header(*sample);
  const Members m = members(*sample);
  for (std::size_t i = 0; i < m.entries.size(); ++i)
    c.slots.push_back(
        {"entry " + std::to_string(i), [members, i](tavix::apl::PartInfo& info) -> tavix::apl::IniValue& {
           return *members(info).entries[i];
         }});
  for (std::size_t i = 0; i < m.values.size(); ++i)
    c.slots.push_back(
        {"value " + std::to_string(i), [members, i](tavix::apl::PartInfo& info) -> tavix::apl::IniValue& {
           return members(info).values[i]->m_um;
         }});
  c.entries = [members](tavix::apl::PartInfo& info) {
    Members all = members(info);
    std::vector<tavix::apl::IniValue*> entries = all.entries;
    for (tavix::apl::IUMValue* value : all.values)
      entries.push_back(&value->m_um);
    for (tavix::apl::IMMValue* mark : all.marks)
      entries.push_back(&mark->m_mm);
    return entries;
  };
  return c;
}

// Older archives of such a class, for every version below the current one of the element that carries
// it and each pattern of operands that refer to memory: the codes a version did not have are absent;
// a selector then becomes 1 when its value refers to memory, every other code keeps its constructor
// value. A newer version reads the current elements.
struct ReferencePattern {
  const char* name;
  std::function<bool(int)> refers;
};

inline std::vector<OlderArchive> MembersOlderArchives(const RecordClass& c, const MembersOf& members,
                                                      const std::string& element, unsigned current,
                                                      const std::vector<ReferencePattern>& patterns) {
  std::vector<OlderArchive> archives;
  const boost::shared_ptr<tavix::apl::PartInfo> sample = c.make();
  const std::vector<Code> codes = members(*sample).codes;
  for (unsigned version = 0; version < current; ++version) {
    for (const ReferencePattern& p : patterns) {
      OlderArchive a;
      a.name = element + " version " + std::to_string(version) + ", " + p.name;
      a.cls = &c;
      a.versions = {{element, static_cast<int>(version)}};
      const std::function<bool(int)> refers = p.refers;
      a.adjust = [members, refers](tavix::apl::PartInfo& info) {
        Members m = members(info);
        for (std::size_t i = 0; i < m.values.size(); ++i)
          m.values[i]->m_is_um = refers(static_cast<int>(i));
      };
      for (const Code& code : codes) {
        if (code.since <= version)
          continue;
        a.absent.push_back(code.element);
        a.changes.emplace_back(code.element,
                               Text(code.value >= 0 && p.refers(code.value) ? 1 : code.initial));
      }
      archives.push_back(a);
    }
  }
  archives.push_back(
      {element + " version 5 reads the current elements", &c, nullptr, {{element, 5}}, {}, {}, nullptr});
  return archives;
}

}  // namespace test
}  // namespace tavix
