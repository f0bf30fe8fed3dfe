#pragma once

// Member visitors of the serial-channel and string records, with what their tables build on them:
// filling every stored member with a distinct value, the members as text, the entries a rename may
// touch, and element fragments for golden archives.

#include <cstdio>
#include <functional>
#include <string>
#include <typeinfo>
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

// Gives every member a value of its own: ints count up from the seed, entries are string-memory
// entries numbered alike, value records are references that also hold a literal.
class Filler {
 public:
  explicit Filler(int seed) : m_n(seed) {}
  void operator()(const char*, int& v) { v = ++m_n; }
  void operator()(const char*, apl::IniValue& v) {
    char key[32], value[32];
    ++m_n;
    std::snprintf(key, sizeof key, "usm%05dName", m_n);
    std::snprintf(value, sizeof value, "[%07d]S%d", m_n, m_n);
    v = Entry("USM", key, value);
  }
  void operator()(const char* name, apl::IUMValue& v) {
    v.m_is_um = true;
    v.m_input = "n" + std::to_string(++m_n);
    (*this)(name, v.m_um);
  }
  void operator()(const char* name, apl::IMMValue& v) {
    v.m_is_mm = true;
    v.m_input = "t" + std::to_string(++m_n);
    (*this)(name, v.m_mm);
  }

 private:
  int m_n;
};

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

// Every entry of a record (those inside value records too, named "m_value.m_mm"), and every literal.
class EntryCollector {
 public:
  std::vector<std::pair<std::string, apl::IniValue*>> m_entries;
  std::vector<std::pair<std::string, std::string*>> m_literals;
  void operator()(const char*, int&) {}
  void operator()(const char* name, apl::IniValue& v) { m_entries.emplace_back(name, &v); }
  void operator()(const char* name, apl::IUMValue& v) {
    m_entries.emplace_back(std::string(name) + ".m_um", &v.m_um);
    m_literals.emplace_back(name, &v.m_input);
  }
  void operator()(const char* name, apl::IMMValue& v) {
    m_entries.emplace_back(std::string(name) + ".m_mm", &v.m_mm);
    m_literals.emplace_back(name, &v.m_input);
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

// A record of its part type with every member set, its export numbers included.
template <class T>
T Filled(apl::PartType::Value type, int seed = 100) {
  T info;
  const TypedPartType* row = FindTypedPartType(type);
  info.m_ptype = type;
  info.m_ctype = static_cast<apl::CategoryType::Value>(row->category);
  info.m_itype = static_cast<apl::ImageType::Value>(row->image);
  info.m_tag = std::string("tag ") + row->enumerator;
  info.m_comment = "comment " + std::to_string(seed);
  info.m_export_data.m_step_id = seed + 1;
  info.m_export_data.m_next_t = seed + 2;
  info.m_export_data.m_next_f = seed + 3;
  Filler filler(seed);
  Visit(info, filler);
  return info;
}

template <class T>
boost::shared_ptr<apl::PartInfo> Shared(const T& info) {
  return boost::shared_ptr<apl::PartInfo>(new T(info));
}

// Element fragments for golden archives.
// An element with the class version that its first occurrence carries.
inline std::string Versioned(const std::string& name, int version, const std::string& content) {
  return "<" + name + " version=\"" + std::to_string(version) + "\">" + content + "</" + name + ">";
}
// The stored record: the concrete class with its version.
inline std::string Px(const std::string& class_name, int version, const std::string& content) {
  return "<px class_name=\"" + class_name + "\" version=\"" + std::to_string(version) + "\">" + content +
         "</px>";
}
inline std::string PartInfoXml(const apl::PartInfo& i) {
  return Versioned("PartInfo", 0,
                   Leaf("m_ptype", i.m_ptype) + Leaf("m_ctype", i.m_ctype) + Leaf("m_itype", i.m_itype) +
                       Leaf("m_tag", i.m_tag) + Leaf("m_comment", i.m_comment));
}
inline std::string ChInfoXml(const apl::ChInfo& i) {
  return Versioned("ChInfo", 0, PartInfoXml(i) + Xml("m_ch", i.m_ch));
}
inline std::string ValueInfoXml(const apl::ValueInfo& i) {
  return Versioned("ValueInfo", 1,
                   ChInfoXml(i) + Leaf("m_judge", i.m_judge) + Xml("m_value", i.m_value) +
                       Leaf("m_valueSel", i.m_valueSel));
}
inline std::string ValueGetInfoXml(const apl::ValueGetInfo& i) {
  return Versioned("ValueGetInfo", 1, ChInfoXml(i) + Xml("m_um", i.m_um) + Leaf("m_sel", i.m_sel));
}
inline std::string ValueGetMMInfoXml(const apl::ValueGetMMInfo& i) {
  return Versioned("ValueGetMMInfo", 0, ChInfoXml(i) + Xml("m_mm", i.m_mm) + Leaf("m_sel", i.m_sel));
}

// The stored members below PartInfo as fields.
class FieldLister {
 public:
  Fields m_fields;
  template <class V>
  void operator()(const char* name, const V& v) {
    m_fields.emplace_back(name, Text(v));
  }
};

template <class T>
Fields OwnFields(const T& info) {
  T copy = info;
  FieldLister lister;
  Visit(copy, lister);
  return lister.m_fields;
}

// The entry of that name ("m_ch", or "m_value.m_mm" inside a value record).
template <class T>
Slot NamedEntry(const std::string& name) {
  return {name, [name](apl::PartInfo& info) -> apl::IniValue& {
            EntryCollector c;
            Visit(dynamic_cast<T&>(info), c);
            for (auto& e : c.m_entries)
              if (e.first == name)
                return *e.second;
            ADD_FAILURE() << "no entry " << name;
            static apl::IniValue s_none;
            return s_none;
          }};
}

// A class of the table: a record of its part type with every member set from the seed, adjusted; the
// entries its rename reaches, by name.
template <class T>
RecordClass Case(const char* name, apl::PartType::Value type, const std::vector<std::string>& renamed,
                 void (*adjust)(T&) = nullptr) {
  std::vector<Slot> slots;
  for (const std::string& entry : renamed)
    slots.push_back(NamedEntry<T>(entry));
  RecordClass c = Record<T>(
      name, nullptr,
      [type, adjust](T& info, int seed) {
        info = Filled<T>(type, seed * 100);
        if (adjust)
          adjust(info);
      },
      &OwnFields<T>, "", slots);
  c.entries = [](apl::PartInfo& info) {
    EntryCollector collector;
    Visit(dynamic_cast<T&>(info), collector);
    std::vector<apl::IniValue*> entries;
    for (auto& e : collector.m_entries)
      entries.push_back(e.second);
    return entries;
  };
  return c;
}

}  // namespace fields
}  // namespace test
}  // namespace tavix
