#pragma once

// The table entries of the channel part infos: filling records with values that differ from every
// default, their fields, golden forms and older archives, for the part-info fixture's checks.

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

// The stored fields below PartInfo of the bases, and of a class with a channel, one value and its
// selector.
inline Fields ChFields(const ChInfo& info) {
  return {{"m_ch", Text(info.m_ch)}};
}

inline Fields ValueInfoFields(const ValueInfo& info) {
  return {{"m_ch", Text(info.m_ch)},
          {"m_judge", Text(info.m_judge)},
          {"m_value", Text(info.m_value)},
          {"m_valueSel", Text(info.m_valueSel)}};
}

inline Fields ValueGetInfoFields(const ValueGetInfo& info) {
  return {{"m_ch", Text(info.m_ch)}, {"m_um", Text(info.m_um)}, {"m_sel", Text(info.m_sel)}};
}

template <class T>
Fields ValuedFields(const T& info) {
  return {{"m_ch", Text(info.m_ch)}, {"m_value", Text(info.m_value)}, {"m_valueSel", Text(info.m_valueSel)}};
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

// Classes with a channel, one value and its selector (the value is a memory reference when filled).
template <class T>
void FillValued(T& info, PartType::Value ptype, CategoryType::Value ctype) {
  FillCh(info, ptype, ctype, ImageType::IT_PROCESS);
  info.m_value = MemoryValue(2);
  info.m_valueSel = 2;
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
template <class T>
std::vector<OlderArchive> ValueInfoArchives(const RecordClass& c) {
  return {
      // clang-format off
      {"ValueInfo version 0, memory reference", &c, nullptr, {{"ValueInfo", 0}}, {"m_valueSel"},
       {{"m_valueSel", "0"}}, nullptr},
      {"ValueInfo version 0, literal", &c, &LiteralValue<T>, {{"ValueInfo", 0}}, {"m_valueSel"},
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

// Golden forms of the filled bases.
inline std::string GoldenValueInfo(int ptype, int ctype) {
  return "<ValueInfo version=\"1\">" + GoldenCh(ptype, ctype, 3) + "<m_judge>5</m_judge>" +
         Xml("m_value", MemoryValue(1)) + "<m_valueSel>2</m_valueSel></ValueInfo>";
}

inline std::string GoldenValueGetInfo(int ptype, int ctype) {
  return "<ValueGetInfo version=\"1\">" + GoldenCh(ptype, ctype, 1) +
         "<m_um><m_section>UM</m_section><m_key>um00009Name</m_key><m_value>[0000009]Result</m_value></m_um>"
         "<m_sel>2</m_sel></ValueGetInfo>";
}

inline std::string GoldenValued(const std::string& class_name, int ptype, int ctype) {
  return "<px class_name=\"" + class_name + "\" version=\"1\">" + GoldenCh(ptype, ctype, 1) +
         Xml("m_value", MemoryValue(2)) + "<m_valueSel>2</m_valueSel></px>";
}

inline std::string GoldenOnly(const std::string& class_name, const std::string& base) {
  return "<px class_name=\"" + class_name + "\" version=\"0\">" + base + "</px>";
}

// The older archives of a channel family: the selector rule of its valued class, ValueInfo's default
// rule under its decision and ValueGetInfo's under its getter.
template <class Valued, class Decision>
std::vector<OlderArchive> ChannelArchives(const std::vector<RecordClass>& classes, const std::string& valued,
                                          const std::string& decision, const std::string& getter) {
  std::vector<OlderArchive> archives = SelectorRuleArchives<Valued>(FindRecord(classes, valued));
  for (const OlderArchive& a : ValueInfoArchives<Decision>(FindRecord(classes, decision)))
    archives.push_back(a);
  for (const OlderArchive& a : ValueGetInfoArchives(FindRecord(classes, getter)))
    archives.push_back(a);
  return archives;
}

// One concrete channel class: how to fill it (the same values from every seed), its fields below
// PartInfo, its stored form when filled and the entries its OnEditInput renames.
template <class T>
RecordClass Channel(const std::string& name, void (*fill)(T&), Fields (*fields)(const T&), std::string golden,
                    std::vector<Slot> slots) {
  return Record<T>(
      name, nullptr, [fill](T& info, int) { fill(info); }, fields, std::move(golden), std::move(slots));
}

inline Slot ChSlot() {
  return {"m_ch", [](PartInfo& info) -> IniValue& { return dynamic_cast<ChInfo&>(info).m_ch; }};
}

}  // namespace channel
}  // namespace test
}  // namespace tavix
