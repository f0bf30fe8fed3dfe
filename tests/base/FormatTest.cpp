#include <gtest/gtest.h>
#include <locale.h>

#include <string>

#include "tavix/base/Utility.h"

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

// Restores the numeric locale of the process.
class NumericLocale {
 public:
  NumericLocale() : m_previous(setlocale(LC_NUMERIC, nullptr)) {}
  ~NumericLocale() { setlocale(LC_NUMERIC, m_previous.c_str()); }
  bool Use(const char* name) { return setlocale(LC_NUMERIC, name) != nullptr; }

 private:
  std::string m_previous;
};

TEST(Format, UsesAFullStopWhateverTheProcessLocale) {
  NumericLocale scope;
  bool found = false;
  for (const char* name :
       {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8", "ru_RU.UTF-8", "de_DE"}) {
    if (scope.Use(name) && *localeconv()->decimal_point == ',') {
      found = true;
      break;
    }
  }
  if (!found)
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_EQ("1.5 2.25", tavix::base::Format("%.1f %g", 1.5, 2.25));
}

}  // namespace
}  // namespace test
}  // namespace tavix
