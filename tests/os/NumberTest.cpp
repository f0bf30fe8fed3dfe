#include <gtest/gtest.h>
#include <locale.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fixtures/CommaLocale.h"
#include "fixtures/TempDir.h"
#include "tavix/os/Number.h"

namespace tavix {
namespace test {
namespace {

TEST(NumberText, Integers) {
  EXPECT_EQ("0", tavix::os::FormatInteger(0));
  EXPECT_EQ("-42", tavix::os::FormatInteger(-42));
  EXPECT_EQ("-9223372036854775808", tavix::os::FormatInteger(LLONG_MIN));
  EXPECT_EQ("18446744073709551615", tavix::os::FormatUnsigned(ULLONG_MAX));
}

TEST(NumberText, Doubles) {
  struct Case {
    double value;
    std::string shortest;
    int decimals;
    std::string fixed;
  };
  const std::vector<Case> cases = {
      {0.1, "0.1", 3, "0.100"},
      {-1.5, "-1.5", 0, "-2"},
      {1e300, "1e+300", 0, ""},
      {1e21, "1e+21", 0, "1" + std::string(21, '0')},
      {123456.789, "123456.789", 1, "123456.8"},
      {-0.0, "-0", 2, "-0.00"},
      {std::numeric_limits<double>::infinity(), "inf", 2, "inf"},
      {std::nan(""), "nan", 2, "nan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortest);
    EXPECT_EQ(c.shortest, tavix::os::FormatDouble(c.value));
    if (!c.fixed.empty()) {
      EXPECT_EQ(c.fixed, tavix::os::FormatDouble(c.value, c.decimals));
    }
  }
  // The largest double in full: 309 digits, the point and the decimals.
  EXPECT_EQ(309u + 1 + 100, tavix::os::FormatDouble(std::numeric_limits<double>::max(), 100).size());
  EXPECT_EQ(310u + 1 + 100, tavix::os::FormatDouble(-std::numeric_limits<double>::max(), 100).size());
}

TEST(NumberText, ShortestFormReadsBackExactly) {
  for (double v : {0.1, 1.0 / 3, 2.0 / 3 * 1e-300, 6.02214076e23, -123.456, 5e-324}) {
    double back = 0;
    ASSERT_TRUE(tavix::os::ParseDouble(tavix::os::FormatDouble(v), back)) << v;
    EXPECT_EQ(v, back);
  }
}

TEST(NumberText, ParsingTakesTheWholeText) {
  long long i = 7;
  EXPECT_TRUE(tavix::os::ParseInteger("-12", i));
  EXPECT_EQ(-12, i);
  for (const char* bad : {"", "12x", " 12", "1.5", "99999999999999999999"}) {
    i = 7;
    EXPECT_FALSE(tavix::os::ParseInteger(bad, i)) << bad;
    EXPECT_EQ(7, i);
  }
  double d = 7;
  EXPECT_TRUE(tavix::os::ParseDouble("2.5e3", d));
  EXPECT_EQ(2500.0, d);
  for (const char* bad : {"", "1,5", "2.5 ", "x"}) {
    d = 7;
    EXPECT_FALSE(tavix::os::ParseDouble(bad, d)) << bad;
    EXPECT_EQ(7.0, d);
  }
}

TEST(NumberText, IndependentOfTheProcessLocale) {
  TempDir dir;
  CommaLocale comma(dir.path());
  ASSERT_TRUE(comma.ok()) << "no locale with a decimal comma could be made";
  EXPECT_EQ("1.5", tavix::os::FormatDouble(1.5));
  EXPECT_EQ("1.50", tavix::os::FormatDouble(1.5, 2));
  double d = 0;
  EXPECT_TRUE(tavix::os::ParseDouble("1.5", d));
  EXPECT_EQ(1.5, d);
}

}  // namespace
}  // namespace test
}  // namespace tavix
