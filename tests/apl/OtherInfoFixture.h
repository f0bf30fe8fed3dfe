#pragma once

// The table entries of the other category: each class is filled with values off every default, lists
// its fields, gives its stored form when new and its renamed entries; the part-info fixture's checks
// run over a table of them.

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
inline int Number(int seed, int n) {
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

// A class of the category: its own members filled from the seed and listed, and the stored form of its
// own elements when new (after the PartInfo element that the generator's fields give).
template <class T>
RecordClass Class(const std::string& name, int version, PartType::Value ptype, ImageType::Value itype,
                  std::function<void(T&, int)> fill, std::function<Fields(const T&)> fields,
                  const std::string& golden, std::vector<Slot> slots = {}) {
  RecordClass c = Record<T>(name, &FillPartInfo, fill, fields, "", std::move(slots));
  c.generate = [name, ptype, itype](PartInfo& info) {
    info.m_ptype = ptype;
    info.m_ctype = CategoryType::CT_OTHER;
    info.m_itype = itype;
    info.m_tag = "Tag " + name;
    info.m_comment = "Tag " + name;
  };
  c.new_golden = "<px class_name=\"tavix::apl::other::" + name + "\" version=\"" + std::to_string(version) +
                 "\"><PartInfo version=\"0\"><m_ptype>" + std::to_string(ptype) +
                 "</m_ptype><m_ctype>1</m_ctype><m_itype>" + std::to_string(itype) + "</m_itype><m_tag>Tag " +
                 name + "</m_tag><m_comment>Tag " + name + "</m_comment></PartInfo>" + golden + "</px>";
  return c;
}

}  // namespace other
}  // namespace test
}  // namespace tavix
