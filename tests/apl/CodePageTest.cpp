// Conversions between the system code page and UTF-8.
#include <string>

#include <gtest/gtest.h>

#include "tavix/apl/CodePage.h"
#include "tavix/os/Text.h"

namespace {

using tavix::apl::ConvertSjisToUtf8;
using tavix::apl::ConvertUtf8ToSjis;
using tavix::apl::detail::ConvertCodePageToUtf8;
using tavix::apl::detail::ConvertUtf8ToCodePage;

const std::string kFffd = "\xEF\xBF\xBD";
// "軸" and "カウンタ" in UTF-8 and in Shift-JIS (typed from the code tables).
const std::string kAxisUtf8 = "\xE8\xBB\xB8";
const std::string kAxisSjis = "\x8E\xB2";
const std::string kCounterUtf8 = "\xE3\x82\xAB\xE3\x82\xA6\xE3\x83\xB3\xE3\x82\xBF";
const std::string kCounterSjis = "\x83\x4A\x83\x45\x83\x93\x83\x5E";

TEST(CodePageTest, SystemCodePageIsUtf8Here) {
  ASSERT_EQ("UTF-8", tavix::os::GetSystemCodePage());
  struct Case {
    std::string input, to_utf8, to_code_page;
  } const cases[] = {
      {"", "", ""},
      {"plain ASCII 123", "plain ASCII 123", "plain ASCII 123"},
      {kAxisUtf8 + "/" + kCounterUtf8, kAxisUtf8 + "/" + kCounterUtf8, kAxisUtf8 + "/" + kCounterUtf8},
      {std::string("ab\0cd", 5), "ab", "ab"},  // an embedded zero ends the text
      {std::string("\0x", 2), "", ""},
      {"a\xFF"
       "b",
       "a" + kFffd + "b", "a?b"},  // a byte that never starts UTF-8
      {"\xC3", kFffd, "?"},        // cut sequence at the end
      {"\xE8\xBB"
       "x",
       kFffd + "x", "?x"},                                          // one substitute for the cut prefix
      {"\xC0\xAF", kFffd + kFffd, "??"},                            // overlong form
      {"\xED\xA0\x80", kFffd + kFffd + kFffd, "???"},               // surrogate
      {"\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd, "????"},  // beyond U+10FFFF
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.to_utf8, ConvertSjisToUtf8(c.input)) << c.input;
    EXPECT_EQ(c.to_code_page, ConvertUtf8ToSjis(c.input)) << c.input;
  }
}

TEST(CodePageTest, ShiftJisCodePage) {
  const std::string sjis = "SHIFT_JIS";
  struct Case {
    std::string sjis, utf8;
  } const round_trips[] = {
      {"", ""},
      {"ABC", "ABC"},
      {kAxisSjis, kAxisUtf8},
      {kCounterSjis + "1", kCounterUtf8 + "1"},
      {"\xB1", "\xEF\xBD\xB1"},  // half-width katakana
  };
  for (const Case& c : round_trips) {
    EXPECT_EQ(c.utf8, ConvertCodePageToUtf8(c.sjis, sjis));
    EXPECT_EQ(c.sjis, ConvertUtf8ToCodePage(c.utf8, sjis));
  }
  // Substitutions: invalid Shift-JIS into UTF-8, invalid UTF-8 and characters Shift-JIS lacks into it.
  EXPECT_EQ(kAxisUtf8 + kFffd, ConvertCodePageToUtf8(kAxisSjis + "\x8E", sjis));  // cut at the end
  EXPECT_EQ("a" + kFffd + "b", ConvertCodePageToUtf8("a\xA0"
                                                     "b",
                                                     sjis));
  EXPECT_EQ(std::string("a?b") + kAxisSjis, ConvertUtf8ToCodePage("a\xF0\x9F\x98\x80"
                                                                  "b" +
                                                                      kAxisUtf8,
                                                                  sjis));
  struct Invalid {
    std::string utf8, sjis;
  } const invalid[] = {
      {"x\xFFy", "x?y"},
      {"\xC0\xAF", "??"},  // overlong form
      {"\xE8\xBB"
       "x",
       "?x"},                                           // one substitute for a cut prefix
      {"\xED\xA0\x80" + kAxisUtf8, "???" + kAxisSjis},  // surrogate
      {kAxisUtf8 + "\xC3", kAxisSjis + "?"},            // cut at the end
  };
  for (const Invalid& c : invalid)
    EXPECT_EQ(c.sjis, ConvertUtf8ToCodePage(c.utf8, sjis)) << c.utf8;
  EXPECT_EQ(kAxisSjis, ConvertUtf8ToCodePage(kAxisUtf8 + std::string("\0"
                                                                     "z",
                                                                     2),
                                             sjis));
  // Alternating code pages reuse nothing stale.
  EXPECT_EQ(kAxisUtf8, ConvertCodePageToUtf8(kAxisSjis, sjis));
  EXPECT_EQ(kFffd + kFffd, ConvertCodePageToUtf8(kAxisSjis, "UTF-8"));
  EXPECT_EQ(kAxisUtf8, ConvertCodePageToUtf8(kAxisSjis, sjis));
}

}  // namespace
