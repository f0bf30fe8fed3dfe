#include <gtest/gtest.h>
#include <locale.h>

#include <string>

#include "fixtures/CommaLocale.h"
#include "fixtures/TempDir.h"
#include "tavix/base/Format.h"

namespace tavix {
namespace test {
namespace {

TEST(Format, HasNoLengthLimit) {
  const std::string big(100000, 'x');
  EXPECT_EQ(big, tavix::base::Format("%s", big.c_str()));
  const std::string padded = tavix::base::Format("%99998d|%s", 7, "end");
  ASSERT_EQ(100002u, padded.size());
  EXPECT_EQ("7|end", padded.substr(99997));
  EXPECT_EQ("um00012Name [0000012]", tavix::base::Format("um%05dName [%07d]", 12, 12));
}

TEST(Format, UsesAFullStopWhateverTheProcessLocale) {
  TempDir dir;
  CommaLocale comma(dir.path());
  ASSERT_TRUE(comma.ok()) << "no locale with a decimal comma could be made";
  EXPECT_EQ("1.5 2.25", tavix::base::Format("%.1f %g", 1.5, 2.25));
}

}  // namespace
}  // namespace test
}  // namespace tavix
