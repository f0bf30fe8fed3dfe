// The active record of the multi-axis drives: any index a file holds is checked before it is used.
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "tavix/apl/axis/AxisInfos.h"

namespace tavix {
namespace test {
namespace {

namespace ax = tavix::apl::axis;

template <class Info>
void ExpectActiveSingleChecked() {
  Info info;
  info.m_singles.resize(2);
  const Info& view = info;
  struct Case {
    int index;
    int record;  // -1: none
  } cases[] = {{-1, -1}, {-2, -1}, {INT_MIN, -1}, {0, 0}, {1, 1}, {2, -1}, {INT_MAX, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    info.m_active_single_index = c.index;
    typename Info::Single* const expected = c.record < 0 ? nullptr : &info.m_singles[c.record];
    EXPECT_EQ(expected, info.GetActiveSingle());
    EXPECT_EQ(expected, view.GetActiveSingle());
  }
  info.m_singles.clear();
  info.m_active_single_index = 0;
  EXPECT_EQ(nullptr, info.GetActiveSingle());
}

TEST(MultiAxisActiveSingle, EveryDriveChecksTheIndexAgainstItsRecords) {
  {
    SCOPED_TRACE("jog");
    ExpectActiveSingleChecked<ax::JogDriveInfo>();
  }
  {
    SCOPED_TRACE("inch");
    ExpectActiveSingleChecked<ax::InchDriveInfo>();
  }
  {
    SCOPED_TRACE("absolute");
    ExpectActiveSingleChecked<ax::ABSDriveInfo>();
  }
  {
    SCOPED_TRACE("origin");
    ExpectActiveSingleChecked<ax::ORGDriveInfo>();
  }
  {
    SCOPED_TRACE("abort");
    ExpectActiveSingleChecked<ax::AbortInfo>();
  }
}

}  // namespace
}  // namespace test
}  // namespace tavix
