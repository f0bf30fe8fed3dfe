#pragma once

// The table entries of the other category: each class is described by its members, filled with values
// off every default, and gives its stored form when new; the part-info fixture's checks run over a
// table of them.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PartInfoFixture.h"
#include "tavix/apl/other/OtherInfos.h"
#include "tavix/base/Format.h"

namespace tavix {
namespace test {
namespace other {

using tavix::apl::CategoryType;
using tavix::apl::ImageType;
using tavix::apl::IniValue;
using tavix::apl::IUMValue;
using tavix::apl::PartInfo;
using tavix::apl::PartType;

// The record as its class, for the member lists.
template <class T>
T& As(PartInfo& info) {
  return dynamic_cast<T&>(info);
}

// A user memory entry of the seed and slot, off every default.
inline IniValue Memory(int seed, int n) {
  const int number = seed * 10 + n;
  return Entry("UM", tavix::base::Format("um%05dName", number), tavix::base::Format("[%07d]Cell", number));
}

// A memory reference of the seed and slot whose literal text is set too.
inline IUMValue MemoryValue(int seed, int n) {
  return tavix::test::MemoryValue(Memory(seed, n), std::to_string(seed * 100 + n));
}

// The stored form of a new record of the class as the generator makes it: the PartInfo element with the
// generator's fields, then the class's own elements.
inline void SetGenerated(RecordClass& c, const std::string& name, int version, PartType::Value ptype,
                         ImageType::Value itype, const std::string& golden) {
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
}

// A class of the category described by its members: entry i of the filled record is memory i of seed 1,
// value i a reference to memory i of seed 2.
template <class T>
RecordClass OtherRecord(const std::string& name, int version, PartType::Value ptype, ImageType::Value itype,
                        MembersOf members, const std::string& golden) {
  RecordClass c = MembersRecord(
      name, [] { return boost::shared_ptr<PartInfo>(new T); }, members,
      [ptype, itype](PartInfo& info) { FillPartInfo(info, ptype, CategoryType::CT_OTHER, itype); },
      {[](int i) { return Memory(1, i); }, [](int i) { return MemoryValue(2, i); }, nullptr}, "");
  SetGenerated(c, name, version, ptype, itype, golden);
  return c;
}

}  // namespace other
}  // namespace test
}  // namespace tavix
