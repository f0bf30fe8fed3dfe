#pragma once

// The table entries of the channel part infos: the members of each layout, the records built from them
// for the part-info fixture's checks, their golden forms and older archives.

#include <string>
#include <utility>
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

// Entry 0 of a filled record is its channel, entry 1 the memory a getter stores to; value i refers to
// user memory i + 1.
inline IniValue FilledEntry(int i) {
  return i == 0 ? Entry("CH", "ch03Name", "Channel 3") : Entry("UM", "um00009Name", "[0000009]Result");
}

inline IUMValue FilledValue(int i) {
  return MemoryValue(i + 1);
}

// The members of each layout, in archive order.
inline Members ChMembers(PartInfo& p) {
  return Members{{&dynamic_cast<ChInfo&>(p).m_ch}};
}

// A channel, one value and its selector, which came with version 1.
template <class T>
Members ValuedMembers(PartInfo& p) {
  auto& i = dynamic_cast<T&>(p);
  return Members{{&i.m_ch}, {&i.m_value}, {{&i.m_valueSel, "m_valueSel", 0}}};
}

inline Members ValueInfoMembers(PartInfo& p) {
  auto& i = dynamic_cast<ValueInfo&>(p);
  return Members{{&i.m_ch}, {&i.m_value}, {{&i.m_judge, "m_judge", -1, 0}, {&i.m_valueSel, "m_valueSel", 0}}};
}

inline Members ValueGetInfoMembers(PartInfo& p) {
  auto& i = dynamic_cast<ValueGetInfo&>(p);
  return Members{{&i.m_ch, &i.m_um}, {}, {{&i.m_sel, "m_sel", -1}}};
}

// One concrete channel class: its PartInfo fields as FillPartInfo sets them and its stored form when
// filled.
template <class T>
RecordClass Channel(const std::string& name, PartType::Value ptype, CategoryType::Value ctype,
                    ImageType::Value itype, MembersOf members, std::string golden) {
  return MembersRecord(
      name, [] { return boost::shared_ptr<PartInfo>(new T); }, std::move(members),
      [ptype, ctype, itype](PartInfo& info) { FillPartInfo(info, ptype, ctype, itype); },
      {&FilledEntry, &FilledValue, nullptr}, std::move(golden));
}

template <class T>
RecordClass Valued(const std::string& name, PartType::Value ptype, CategoryType::Value ctype,
                   std::string golden) {
  return Channel<T>(name, ptype, ctype, ImageType::IT_PROCESS, &ValuedMembers<T>, std::move(golden));
}

template <class T>
RecordClass Decision(const std::string& name, PartType::Value ptype, CategoryType::Value ctype,
                     std::string golden) {
  return Channel<T>(name, ptype, ctype, ImageType::IT_DECISION, &ValueInfoMembers, std::move(golden));
}

template <class T>
RecordClass Getter(const std::string& name, PartType::Value ptype, CategoryType::Value ctype,
                   std::string golden) {
  return Channel<T>(name, ptype, ctype, ImageType::IT_PROCESS, &ValueGetInfoMembers, std::move(golden));
}

// Golden text of the filled channel.
inline std::string GoldenCh(int ptype, int ctype, int itype) {
  return "<ChInfo version=\"0\">" + FilledPartInfoXml(ptype, ctype, itype) +
         "<m_ch><m_section>CH</m_section><m_key>ch03Name</m_key><m_value>Channel 3</m_value></m_ch></ChInfo>";
}

// Golden forms of the filled bases and of a filled class with a channel, one value and its selector.
inline std::string GoldenValueInfo(int ptype, int ctype) {
  return "<ValueInfo version=\"1\">" + GoldenCh(ptype, ctype, 3) + "<m_judge>2</m_judge>" +
         Xml("m_value", MemoryValue(1)) + "<m_valueSel>3</m_valueSel></ValueInfo>";
}

inline std::string GoldenValueGetInfo(int ptype, int ctype) {
  return "<ValueGetInfo version=\"1\">" + GoldenCh(ptype, ctype, 1) +
         "<m_um><m_section>UM</m_section><m_key>um00009Name</m_key><m_value>[0000009]Result</m_value></m_um>"
         "<m_sel>2</m_sel></ValueGetInfo>";
}

inline std::string GoldenValued(const std::string& class_name, int ptype, int ctype) {
  return "<px class_name=\"" + class_name + "\" version=\"1\">" + GoldenCh(ptype, ctype, 1) +
         Xml("m_value", MemoryValue(1)) + "<m_valueSel>2</m_valueSel></px>";
}

inline std::string GoldenOnly(const std::string& class_name, const std::string& base) {
  return "<px class_name=\"" + class_name + "\" version=\"0\">" + base + "</px>";
}

// Makes the value of a filled record a literal.
template <class T>
void LiteralValue(PartInfo& info) {
  dynamic_cast<T&>(info).m_value = IUMValue(std::string("7"));
}

// Older and newer archives of a class whose selector m_valueSel came with version 1 (selector rule).
template <class T>
std::vector<OlderArchive> SelectorRuleArchives(const RecordClass& c) {
  return {
      // clang-format off
      {"version 0, memory reference", &c, nullptr, {{"px", 0}}, {"m_valueSel"}, {{"m_valueSel", "1"}}, nullptr},
      {"version 0, literal", &c, &LiteralValue<T>, {{"px", 0}}, {"m_valueSel"}, {{"m_valueSel", "0"}}, nullptr},
      {"newer version reads the stored selector", &c, nullptr, {{"px", 4}}, {}, {}, nullptr},
      {"newer version, literal", &c, &LiteralValue<T>, {{"px", 4}}, {}, {}, nullptr},
      // clang-format on
  };
}

// Older and newer archives of ValueInfo under a derived class: the default rule keeps the selector 0
// whatever the value holds.
inline std::vector<OlderArchive> ValueInfoArchives(const RecordClass& c) {
  return {
      // clang-format off
      {"ValueInfo version 0, memory reference", &c, nullptr, {{"ValueInfo", 0}}, {"m_valueSel"},
       {{"m_valueSel", "0"}}, nullptr},
      {"ValueInfo version 0, literal", &c, &LiteralValue<ValueInfo>, {{"ValueInfo", 0}}, {"m_valueSel"},
       {{"m_valueSel", "0"}}, nullptr},
      {"newer ValueInfo reads the stored selector", &c, nullptr, {{"ValueInfo", 3}}, {}, {}, nullptr},
      // clang-format on
  };
}

// The same for ValueGetInfo and its m_sel.
inline std::vector<OlderArchive> ValueGetInfoArchives(const RecordClass& c) {
  return {
      {"ValueGetInfo version 0", &c, nullptr, {{"ValueGetInfo", 0}}, {"m_sel"}, {{"m_sel", "0"}}, nullptr},
      {"newer ValueGetInfo reads the stored selector", &c, nullptr, {{"ValueGetInfo", 3}}, {}, {}, nullptr},
  };
}

// The older archives of a channel family: the selector rule of its valued class, ValueInfo's default
// rule under its decision and ValueGetInfo's under its getter.
template <class T>
std::vector<OlderArchive> ChannelArchives(const std::vector<RecordClass>& classes, const std::string& valued,
                                          const std::string& decision, const std::string& getter) {
  std::vector<OlderArchive> archives = SelectorRuleArchives<T>(FindRecord(classes, valued));
  for (const OlderArchive& a : ValueInfoArchives(FindRecord(classes, decision)))
    archives.push_back(a);
  for (const OlderArchive& a : ValueGetInfoArchives(FindRecord(classes, getter)))
    archives.push_back(a);
  return archives;
}

}  // namespace channel
}  // namespace test
}  // namespace tavix
