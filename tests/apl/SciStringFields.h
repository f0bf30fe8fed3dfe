#pragma once

// Member visitors of the serial-channel and string records, with what their tables build on them:
// the members as text, the members by kind for the table and its fill, the entries a rename may
// touch by name, and element fragments for golden archives.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PartInfoFixture.h"
#include "fixtures/PartTypeRows.h"
#include "tavix/apl/sci/SciInfos.h"
#include "tavix/apl/string/StringInfos.h"

namespace tavix {
namespace test {
namespace fields {

namespace apl = tavix::apl;
namespace str = tavix::apl::string;
namespace sci = tavix::apl::sci;

// Stored members below PartInfo, base members first, in the order of the archive.
template <class V>
void Visit(apl::ChInfo& i, V& v) {
  v("m_ch", i.m_ch);
}
template <class V>
void Visit(apl::ValueInfo& i, V& v) {
  Visit(static_cast<apl::ChInfo&>(i), v);
  v("m_judge", i.m_judge);
  v("m_value", i.m_value);
  v("m_valueSel", i.m_valueSel);
}
template <class V>
void Visit(apl::ValueGetInfo& i, V& v) {
  Visit(static_cast<apl::ChInfo&>(i), v);
  v("m_um", i.m_um);
  v("m_sel", i.m_sel);
}
template <class V>
void Visit(apl::ValueGetMMInfo& i, V& v) {
  Visit(static_cast<apl::ChInfo&>(i), v);
  v("m_mm", i.m_mm);
  v("m_sel", i.m_sel);
}
template <class V>
void Visit(sci::SendInfo& i, V& v) {
  Visit(static_cast<apl::ChInfo&>(i), v);
  v("m_value", i.m_value);
  v("m_valueSel", i.m_valueSel);
}
template <class V>
void Visit(sci::GetDataInfo& i, V& v) {
  Visit(static_cast<apl::ValueGetMMInfo&>(i), v);
  v("m_um", i.m_um);
  v("m_umsel", i.m_umsel);
  v("m_len", i.m_len);
}
template <class V>
void Visit(sci::DataClearInfo& i, V& v) {
  v("m_ch", i.m_ch);
}
template <class V>
void Visit(sci::ErrorClearInfo& i, V& v) {
  v("m_ch", i.m_ch);
}
template <class V>
void Visit(str::OperationInfo& i, V& v) {
  v("m_mm", i.m_mm);
}
template <class V>
void Visit(str::Type0Info& i, V& v) {
  Visit(static_cast<str::OperationInfo&>(i), v);
  v("m_value0", i.m_value0);
  v("m_value1", i.m_value1);
  v("m_sel", i.m_sel);
  v("m_value0Sel", i.m_value0Sel);
  v("m_value1Sel", i.m_value1Sel);
}
template <class V>
void Visit(str::TypeJudgeInfo& i, V& v) {
  v("m_judge", i.m_judge);
  v("m_value0", i.m_value0);
  v("m_value1", i.m_value1);
  v("m_value0Sel", i.m_value0Sel);
  v("m_value1Sel", i.m_value1Sel);
}
template <class V>
void Visit(str::CutInfo& i, V& v) {
  Visit(static_cast<apl::ValueGetMMInfo&>(i), v);
  v("m_mmSpecify", i.m_mmSpecify);
  v("m_mmSpecifySel", i.m_mmSpecifySel);
  v("m_startPos", i.m_startPos);
  v("m_startPosSel", i.m_startPosSel);
  v("m_num", i.m_num);
  v("m_numSel", i.m_numSel);
}
template <class V>
void Visit(str::AtoIInfo& i, V& v) {
  Visit(static_cast<apl::ValueGetInfo&>(i), v);
  v("m_mmSpecify", i.m_mmSpecify);
  v("m_mmSpecifySel", i.m_mmSpecifySel);
  v("m_cardinalNum", i.m_cardinalNum);
}
template <class V>
void Visit(str::ItoAInfo& i, V& v) {
  Visit(static_cast<apl::ValueGetMMInfo&>(i), v);
  v("m_umSpecify", i.m_umSpecify);
  v("m_umSpecifySel", i.m_umSpecifySel);
  v("m_cardinalNum", i.m_cardinalNum);
}
template <class V>
void Visit(str::GetStringLengthInfo& i, V& v) {
  Visit(static_cast<apl::ValueGetInfo&>(i), v);
  v("m_mmSpecify", i.m_mmSpecify);
  v("m_mmSpecifySel", i.m_mmSpecifySel);
}
template <class V>
void Visit(str::FindStringInfo& i, V& v) {
  Visit(static_cast<apl::ValueGetInfo&>(i), v);
  v("m_mmSpecify", i.m_mmSpecify);
  v("m_mmSpecifySel", i.m_mmSpecifySel);
  v("m_mmFind", i.m_mmFind);
  v("m_mmFindSel", i.m_mmFindSel);
  v("m_dirSel", i.m_dirSel);
  v("m_startPos", i.m_startPos);
  v("m_startPosSel", i.m_startPosSel);
}
template <class V>
void Visit(str::CopyInfo& i, V& v) {
  Visit(static_cast<apl::ValueGetMMInfo&>(i), v);
  v("m_mmSpecify", i.m_mmSpecify);
  v("m_mmSpecifySel", i.m_mmSpecifySel);
  v("m_num", i.m_num);
  v("m_numSel", i.m_numSel);
}
template <class V>
void Visit(str::SetInfo& i, V& v) {
  Visit(static_cast<apl::ValueGetMMInfo&>(i), v);
  v("m_mmSpecify", i.m_mmSpecify);
  v("m_mmSpecifySel", i.m_mmSpecifySel);
  v("m_num", i.m_num);
  v("m_numSel", i.m_numSel);
}

// The members as one line of text, e.g. "m_ch=(SCI,ch1Name,Port) m_value={1,t2,(USM,...)} m_valueSel=2".
class Flattener {
 public:
  std::string m_text;
  void operator()(const char* name, int v) { Add(name, std::to_string(v)); }
  void operator()(const char* name, const apl::IniValue& v) { Add(name, Ini(v)); }
  void operator()(const char* name, const apl::IUMValue& v) {
    Add(name, "{" + std::to_string(v.m_is_um) + "," + v.m_input + "," + Ini(v.m_um) + "}");
  }
  void operator()(const char* name, const apl::IMMValue& v) {
    Add(name, "{" + std::to_string(v.m_is_mm) + "," + v.m_input + "," + Ini(v.m_mm) + "}");
  }

 private:
  static std::string Ini(const apl::IniValue& v) {
    return "(" + v.m_section + "," + v.m_key + "," + v.m_value + ")";
  }
  void Add(const char* name, const std::string& text) {
    if (!m_text.empty())
      m_text += " ";
    m_text += std::string(name) + "=" + text;
  }
};

// The PartInfo members and the visited ones; the export numbers are not part of it.
template <class T>
std::string Flatten(T info) {
  Flattener f;
  f("m_ptype", info.m_ptype);
  f("m_ctype", info.m_ctype);
  f("m_itype", info.m_itype);
  f.m_text += " m_tag=" + info.m_tag + " m_comment=" + info.m_comment;
  Visit(info, f);
  return f.m_text;
}

// The visited members by kind (ints are codes of no selector link), and every entry by name ("m_ch",
// or "m_value.m_mm" inside a value record).
class MemberLister {
 public:
  Members m_members;
  std::vector<std::pair<std::string, apl::IniValue*>> m_entries;
  void operator()(const char* name, int& v) { m_members.codes.push_back({&v, name, -1}); }
  void operator()(const char* name, apl::IniValue& v) {
    m_members.entries.push_back(&v);
    m_entries.emplace_back(name, &v);
  }
  void operator()(const char* name, apl::IUMValue& v) {
    m_members.values.push_back(&v);
    m_entries.emplace_back(std::string(name) + ".m_um", &v.m_um);
  }
  void operator()(const char* name, apl::IMMValue& v) {
    m_members.marks.push_back(&v);
    m_entries.emplace_back(std::string(name) + ".m_mm", &v.m_mm);
  }
};

template <class T>
Members VisitedMembers(apl::PartInfo& info) {
  MemberLister lister;
  Visit(dynamic_cast<T&>(info), lister);
  return lister.m_members;
}

// What filling gives entry, value record and memory text i: string-memory entries and references
// that also hold a literal, each one distinct.
inline apl::IniValue FilledEntry(int i) {
  return Entry("USM", "usm0001" + std::to_string(i) + "Name", "[000001" + std::to_string(i) + "]Entry");
}
inline apl::IUMValue FilledValue(int i) {
  return MemoryValue(i + 1);
}
inline apl::IMMValue FilledMark(int i) {
  const std::string n = std::to_string(i + 1);
  apl::IMMValue mark(Entry("USM", "usm0000" + n + "Name", "[000000" + n + "]Text"));
  mark.m_input = "t" + n;
  return mark;
}

// PartInfo's fields as a generated record of the part type has them, tag and comment set.
inline void FillHeader(apl::PartInfo& info, apl::PartType::Value type) {
  const TypedPartType* row = FindTypedPartType(type);
  FillPartInfo(info, type, static_cast<apl::CategoryType::Value>(row->category),
               static_cast<apl::ImageType::Value>(row->image));
}

template <class T>
boost::shared_ptr<apl::PartInfo> Shared(const T& info) {
  return boost::shared_ptr<apl::PartInfo>(new T(info));
}

// The entry of that name.
template <class T>
Slot NamedEntry(const std::string& name) {
  return {name, [name](apl::PartInfo& info) -> apl::IniValue& {
            MemberLister lister;
            Visit(dynamic_cast<T&>(info), lister);
            for (auto& e : lister.m_entries)
              if (e.first == name)
                return *e.second;
            ADD_FAILURE() << "no entry " << name;
            static apl::IniValue s_none;
            return s_none;
          }};
}

// A class of the table: a record of its part type with its members filled by kind; the entries its
// rename reaches, by name.
template <class T>
RecordClass Case(const char* name, apl::PartType::Value type, const std::vector<std::string>& renamed) {
  RecordClass c = MembersRecord(
      name, [] { return boost::shared_ptr<apl::PartInfo>(new T); }, &VisitedMembers<T>,
      [type](apl::PartInfo& info) { FillHeader(info, type); }, {&FilledEntry, &FilledValue, &FilledMark}, "");
  c.slots.clear();
  for (const std::string& entry : renamed)
    c.slots.push_back(NamedEntry<T>(entry));
  return c;
}

// Element fragments for golden archives of records so filled: code i of a record is i + 2.
// An element with the class version that its first occurrence carries.
inline std::string Versioned(const std::string& name, int version, const std::string& content) {
  return "<" + name + " version=\"" + std::to_string(version) + "\">" + content + "</" + name + ">";
}
// The stored record: the concrete class with its version.
inline std::string Px(const std::string& class_name, int version, const std::string& content) {
  return "<px class_name=\"" + class_name + "\" version=\"" + std::to_string(version) + "\">" + content +
         "</px>";
}
inline std::string EntryXml(const std::string& name, int i) {
  return Xml(name, FilledEntry(i));
}
inline std::string ValueXml(const std::string& name, int i) {
  return Xml(name, FilledValue(i));
}
inline std::string MarkXml(const std::string& name, int i) {
  return Xml(name, FilledMark(i));
}
inline std::string PartInfoXml(apl::PartType::Value type) {
  const TypedPartType* row = FindTypedPartType(type);
  return FilledPartInfoXml(type, row->category, row->image);
}
// The bases, whose members come first of each kind: the channel is entry 0.
inline std::string ChInfoXml(apl::PartType::Value type) {
  return Versioned("ChInfo", 0, PartInfoXml(type) + EntryXml("m_ch", 0));
}
inline std::string ValueInfoXml(apl::PartType::Value type) {
  return Versioned("ValueInfo", 1,
                   ChInfoXml(type) + Leaf("m_judge", 2) + ValueXml("m_value", 0) + Leaf("m_valueSel", 3));
}
inline std::string ValueGetInfoXml(apl::PartType::Value type) {
  return Versioned("ValueGetInfo", 1, ChInfoXml(type) + EntryXml("m_um", 1) + Leaf("m_sel", 2));
}
inline std::string ValueGetMMInfoXml(apl::PartType::Value type) {
  return Versioned("ValueGetMMInfo", 0, ChInfoXml(type) + EntryXml("m_mm", 1) + Leaf("m_sel", 2));
}

}  // namespace fields
}  // namespace test
}  // namespace tavix
