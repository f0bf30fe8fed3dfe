#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "tavix/os/Text.h"

namespace tavix {
namespace test {
namespace {

using tavix::os::ConversionError;

TEST(CodePage, TheCLocaleCountsAsUtf8) {
  EXPECT_EQ("UTF-8", tavix::os::CodesetOfLocale("C"));
  EXPECT_EQ("UTF-8", tavix::os::CodesetOfLocale("POSIX"));
  EXPECT_EQ("UTF-8", tavix::os::CodesetOfLocale("C.UTF-8"));
  EXPECT_EQ("", tavix::os::CodesetOfLocale("xx_NOWHERE.NONE"));
  const std::string user = tavix::os::CodesetOfLocale("");
  EXPECT_EQ(user.empty() ? "UTF-8" : user, tavix::os::GetSystemCodePage());
}

TEST(TextConversion, Utf8AndUtf16RoundTrip) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const std::vector<Case> cases = {
      {"", u""},
      {"abc", u"abc"},
      {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", u"\u65e5\u672c\u8a9e"},
      {"x\xf0\x9f\x98\x80y", u"x\U0001F600y"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(c.utf16, tavix::os::Utf8ToUtf16(c.utf8));
    EXPECT_EQ(c.utf8, tavix::os::Utf16ToUtf8(c.utf16));
    const std::u32string utf32 = tavix::os::Utf8ToUtf32(c.utf8);
    EXPECT_EQ(c.utf8, tavix::os::Utf32ToUtf8(utf32));
  }
  EXPECT_EQ(2u, tavix::os::Utf8ToUtf16("\xf0\x9f\x98\x80").size()) << "a surrogate pair";
  EXPECT_EQ(U"\U0001F600", tavix::os::Utf8ToUtf32("\xf0\x9f\x98\x80"));
  // Long text needs no fixed buffer.
  std::string long_text;
  for (int i = 0; i < 20000; ++i)
    long_text += "\xe6\x97\xa5z";
  EXPECT_EQ(long_text, tavix::os::Utf16ToUtf8(tavix::os::Utf8ToUtf16(long_text)));
}

TEST(TextConversion, InvalidInputIsAnError) {
  for (const std::string& bad : {std::string("ab\xff"), std::string("\xe6\x97"), std::string("\xc0\xaf"),
                                 std::string("\xed\xa0\x80")}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(tavix::os::Utf8ToUtf16(bad), ConversionError);
    EXPECT_THROW(tavix::os::Utf8ToUtf32(bad), ConversionError);
  }
  try {
    tavix::os::Utf8ToUtf16("ok\xff");
    FAIL() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_NE(std::string::npos, std::string(e.what()).find("at byte 2")) << e.what();
  }
  EXPECT_THROW(tavix::os::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), ConversionError);
  EXPECT_THROW(tavix::os::Utf32ToUtf8(std::u32string(1, char32_t(0x110000))), ConversionError);
  EXPECT_THROW(tavix::os::ConvertText("x", "UTF-8", "NO-SUCH-CHARSET"), ConversionError);
}

// For showing stored text, each byte that starts no valid sequence becomes U+FFFD and the rest converts.
TEST(TextConversion, InvalidBytesShownAsReplacements) {
  const struct {
    const char* charset;
    std::string in;
    std::string out;
  } cases[] = {
      {"UTF-8", "ab\xff", "ab\xef\xbf\xbd"},
      {"UTF-8", "\xe6\x97", "\xef\xbf\xbd\xef\xbf\xbd"},            // cut short
      {"UTF-8", "\xff\xe6\x97\xa5x", "\xef\xbf\xbd\xe6\x97\xa5x"},  // then a valid one
      {"UTF-8", std::string("a\0\xc0\xaf", 4), std::string("a\0\xef\xbf\xbd\xef\xbf\xbd", 8)},
      {"UTF-8", "Caf\xc3\xa9", "Caf\xc3\xa9"},
      {"UTF-8", "", ""},
      {"SHIFT_JIS", "\x82\xa0\xff\x82", "\xe3\x81\x82\xef\xbf\xbd\xef\xbf\xbd"},  // あ, bad, cut
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.charset) + " " + c.in);
    const iconv_t probe = iconv_open("UTF-8", c.charset);
    if (probe == reinterpret_cast<iconv_t>(-1))
      continue;
    iconv_close(probe);
    EXPECT_EQ(c.out, tavix::os::ToUtf8Replacing(c.in, c.charset));
  }
  EXPECT_THROW(tavix::os::ToUtf8Replacing("x", "NO-SUCH-CHARSET"), ConversionError);
  if (tavix::os::GetSystemCodePage() == "UTF-8") {
    EXPECT_EQ("ok\xef\xbf\xbd", tavix::os::SystemToUtf8Replacing("ok\xff"));
  }
}

TEST(TextConversion, ShiftJisThroughIconv) {
  const iconv_t probe = iconv_open("SHIFT_JIS", "UTF-8");
  if (probe == reinterpret_cast<iconv_t>(-1))
    GTEST_SKIP() << "iconv has no Shift-JIS here";
  iconv_close(probe);
  const std::string utf8 = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e.txt";
  const std::string sjis = "\x93\xfa\x96\x7b\x8c\xea.txt";
  EXPECT_EQ(sjis, tavix::os::ConvertText(utf8, "UTF-8", "SHIFT_JIS"));
  EXPECT_EQ(utf8, tavix::os::ConvertText(sjis, "SHIFT_JIS", "UTF-8"));
  EXPECT_THROW(tavix::os::ConvertText("\xf0\x9f\x98\x80", "UTF-8", "SHIFT_JIS"), ConversionError)
      << "not representable";
}

// Converters are kept open between calls: a conversion that failed half-way, in a shift state of a
// stateful character set, leaves nothing behind for the next one.
TEST(TextConversion, EachConversionStartsAfresh) {
  const iconv_t probe = iconv_open("ISO-2022-JP", "UTF-8");
  if (probe == reinterpret_cast<iconv_t>(-1))
    GTEST_SKIP() << "iconv has no ISO-2022-JP here";
  iconv_close(probe);
  const std::string nihon = "\xe6\x97\xa5\xe6\x9c\xac";  // two kanji, UTF-8
  const std::string jis = "\x1b$BF|K\\\x1b(B";           // the same in ISO-2022-JP
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(jis, tavix::os::ConvertText(nihon, "UTF-8", "ISO-2022-JP"));
    EXPECT_THROW(tavix::os::ConvertText(nihon + "\xff", "UTF-8", "ISO-2022-JP"), ConversionError);
    EXPECT_EQ("A", tavix::os::ConvertText("A", "UTF-8", "ISO-2022-JP"));
    EXPECT_EQ(nihon + "A", tavix::os::ConvertText("\x1b$BF|K\\\x1b(BA", "ISO-2022-JP", "UTF-8"));
    EXPECT_THROW(tavix::os::ConvertText("\x1b$BF", "ISO-2022-JP", "UTF-8"), ConversionError);
    EXPECT_EQ("A", tavix::os::ConvertText("A", "ISO-2022-JP", "UTF-8"));
  }
}

// Text of the system code page: ASCII and other characters alike, invalid bytes refused.
TEST(TextConversion, SystemTextToUnicode) {
  EXPECT_EQ(U"P123 Hello ~", tavix::os::SystemToUtf32("P123 Hello ~"));
  EXPECT_EQ(u"P123", tavix::os::SystemToUtf16("P123"));
  EXPECT_EQ(std::u32string(U"a\0b", 3), tavix::os::SystemToUtf32(std::string("a\0b", 3)));
  EXPECT_EQ(U"", tavix::os::SystemToUtf32(""));
  if (tavix::os::GetSystemCodePage() == "UTF-8") {
    EXPECT_EQ(U"Caf\u00e9", tavix::os::SystemToUtf32("Caf\xc3\xa9"));
    EXPECT_THROW(tavix::os::SystemToUtf32("ab\xff"), ConversionError);
    EXPECT_EQ(U"ok", tavix::os::SystemToUtf32("ok"));
  }
}

}  // namespace
}  // namespace test
}  // namespace tavix
