#pragma once

// The table pieces of the axis part-info tests: axis entries and values off every default, the filled
// PartInfo fields and their golden fragment.

#include <string>

#include <gtest/gtest.h>

#include "PartInfoFixture.h"
#include "tavix/apl/PartInfo.h"
#include "tavix/apl/Value.h"

namespace tavix {
namespace test {
namespace axis {

using tavix::apl::CategoryType;
using tavix::apl::ImageType;
using tavix::apl::IniValue;
using tavix::apl::IUMValue;
using tavix::apl::PartInfo;
using tavix::apl::PartType;

inline IniValue AxisEntry(int n, const std::string& name) {
  return Entry("AXIS", "axis0" + std::to_string(n) + "Name", name);
}

// A literal whose unused entry still names memory n.
inline IUMValue LiteralValue(int n) {
  IUMValue value(std::to_string(70 + n));
  value.m_um = MemoryValue(n).m_um;
  return value;
}

// The element's PartInfo fragment as the golden fragments write it.
inline std::string PartInfoGolden(int ptype, int itype) {
  return FilledPartInfoXml(ptype, tavix::apl::CategoryType::CT_AXIS, itype);
}

}  // namespace axis
}  // namespace test
}  // namespace tavix
