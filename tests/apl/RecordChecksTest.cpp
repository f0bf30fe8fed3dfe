// The checks that every part-info family runs over its table, one row per class (or older archive);
// the families instantiate them beside their own tests.
#include <gtest/gtest.h>

#include "PartInfoFixture.h"

namespace tavix {
namespace test {
namespace {

TEST_P(RecordChecks, StoredForm) {
  if (GetParam().golden.empty() && GetParam().new_golden.empty())
    GTEST_SKIP() << GetParam().name << " has no golden fragment";
  ExpectGolden(GetParam());
}

TEST_P(RecordChecks, RoundTrip) {
  ExpectRoundTrip(GetParam());
}

TEST_P(RecordChecks, Clone) {
  ExpectClone(GetParam());
}

TEST_P(RecordChecks, Rename) {
  ExpectRename(GetParam());
}

TEST_P(OlderArchiveChecks, Load) {
  ExpectOlderArchive(GetParam());
}

}  // namespace
}  // namespace test
}  // namespace tavix
