#include "tavix/os/Text.h"

#include <errno.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace tavix {
namespace os {

namespace {

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
const char kUtf16[] = "UTF-16LE";
const char kUtf32[] = "UTF-32LE";
#else
const char kUtf16[] = "UTF-16BE";
const char kUtf32[] = "UTF-32BE";
#endif

class Converter {
 public:
  Converter(const std::string& from, const std::string& to) : m_from(from), m_to(to) {
    m_cd = iconv_open(to.c_str(), from.c_str());
    if (m_cd == reinterpret_cast<iconv_t>(-1))
      throw ConversionError("no conversion from " + from + " to " + to);
  }
  ~Converter() { iconv_close(m_cd); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // With a replacement, each input byte that starts no valid sequence becomes that text of the target
  // character set in place of an error.
  std::string Run(const char* data, std::size_t size, const std::string* replacement = nullptr) {
    // A converter is reused: start from the initial shift state, whatever the last run left.
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    std::vector<char> buffer(size * 2 + 64);
    char* in = const_cast<char*>(data);
    std::size_t in_left = size;
    while (in_left > 0) {
      char* dst = buffer.data();
      std::size_t dst_left = buffer.size();
      const std::size_t rc = iconv(m_cd, &in, &in_left, &dst, &dst_left);
      const int error = errno;
      out.append(buffer.data(), buffer.size() - dst_left);
      if (rc == static_cast<std::size_t>(-1) && error != E2BIG) {
        if (!replacement || (error != EILSEQ && error != EINVAL))
          Fail(error, static_cast<std::size_t>(in - data));
        out += *replacement;
        ++in;
        --in_left;
      }
    }
    // Ends any pending shift state of the target character set.
    for (;;) {
      char* dst = buffer.data();
      std::size_t dst_left = buffer.size();
      const std::size_t rc = iconv(m_cd, nullptr, nullptr, &dst, &dst_left);
      const int error = errno;
      out.append(buffer.data(), buffer.size() - dst_left);
      if (rc != static_cast<std::size_t>(-1))
        return out;
      if (error != E2BIG)
        Fail(error, size);
    }
  }

 private:
  [[noreturn]] void Fail(int error, std::size_t offset) const {
    if (error == EILSEQ)
      throw ConversionError("invalid or unconvertible " + m_from + " input for " + m_to + " at byte " +
                            std::to_string(offset));
    if (error == EINVAL)
      throw ConversionError("incomplete " + m_from + " input at byte " + std::to_string(offset));
    throw ConversionError("conversion from " + m_from + " to " + m_to + " failed");
  }

  std::string m_from;
  std::string m_to;
  iconv_t m_cd;
};

// The converters this thread has opened, by source and target character set; a few pairs are in use,
// so the table is emptied when it grows past that rather than kept in order of use.
const std::size_t kMaxConverters = 16;

Converter& GetConverter(const std::string& from, const std::string& to) {
  thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<Converter> > t_converters;
  const std::pair<std::string, std::string> key(from, to);
  const auto known = t_converters.find(key);
  if (known != t_converters.end())
    return *known->second;
  std::unique_ptr<Converter> made(new Converter(from, to));
  if (t_converters.size() >= kMaxConverters)
    t_converters.clear();
  return *(t_converters[key] = std::move(made));
}

std::string Convert(const char* data, std::size_t size, const std::string& from, const std::string& to) {
  return GetConverter(from, to).Run(data, size);
}

const std::string kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

bool IsAscii(const std::string& text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80)
      return false;
  return true;
}

// Whether the system code page writes every ASCII character as that one byte, without shift states:
// each of the 128 bytes alone, and all of them in a row, convert to the same bytes of UTF-8.
bool SystemCodePageIsAscii() {
  static const bool s_ascii = [] {
    std::string all;
    try {
      for (int c = 0; c < 0x80; ++c) {
        const std::string one(1, static_cast<char>(c));
        if (Convert(one.data(), one.size(), GetSystemCodePage(), "UTF-8") != one)
          return false;
        all += one;
      }
      return Convert(all.data(), all.size(), GetSystemCodePage(), "UTF-8") == all;
    } catch (const ConversionError&) {
      return false;
    }
  }();
  return s_ascii;
}

// ASCII text of the system code page needs no conversion to a Unicode form: each byte is its character.
bool CopiesFromSystem(const std::string& text) {
  return IsAscii(text) && SystemCodePageIsAscii();
}

template <class Char>
std::basic_string<Char> ToWide(const std::string& text, const std::string& from, const char* to) {
  if (IsAscii(text) && (from == "UTF-8" || (from == GetSystemCodePage() && SystemCodePageIsAscii())))
    return std::basic_string<Char>(text.begin(), text.end());
  const std::string bytes = Convert(text.data(), text.size(), from, to);
  std::basic_string<Char> result(bytes.size() / sizeof(Char), Char());
  if (!result.empty())
    std::copy(bytes.data(), bytes.data() + result.size() * sizeof(Char), reinterpret_cast<char*>(&result[0]));
  return result;
}

template <class Char>
std::string FromWide(const std::basic_string<Char>& text, const char* from, const std::string& to) {
  return Convert(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(Char), from, to);
}

}  // namespace

std::string CodesetOfLocale(const std::string& locale_name) {
  const locale_t locale = newlocale(LC_CTYPE_MASK, locale_name.c_str(), static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0))
    return std::string();
  std::string codeset = nl_langinfo_l(CODESET, locale);
  freelocale(locale);
  if (codeset.empty() || codeset == "ANSI_X3.4-1968" || codeset == "ASCII" || codeset == "US-ASCII")
    codeset = "UTF-8";
  return codeset;
}

const std::string& GetSystemCodePage() {
  static const std::string s_code_page = [] {
    const std::string codeset = CodesetOfLocale("");
    return codeset.empty() ? std::string("UTF-8") : codeset;
  }();
  return s_code_page;
}

std::string ConvertText(const std::string& text, const std::string& from_charset,
                        const std::string& to_charset) {
  return Convert(text.data(), text.size(), from_charset, to_charset);
}

std::string ToUtf8Replacing(const std::string& text, const std::string& from_charset) {
  return GetConverter(from_charset, "UTF-8").Run(text.data(), text.size(), &kReplacementUtf8);
}

std::u16string Utf8ToUtf16(const std::string& text) {
  return ToWide<char16_t>(text, "UTF-8", kUtf16);
}
std::string Utf16ToUtf8(const std::u16string& text) {
  return FromWide(text, kUtf16, "UTF-8");
}
std::u32string Utf8ToUtf32(const std::string& text) {
  return ToWide<char32_t>(text, "UTF-8", kUtf32);
}
std::string Utf32ToUtf8(const std::u32string& text) {
  return FromWide(text, kUtf32, "UTF-8");
}

std::string SystemToUtf8(const std::string& text) {
  if (CopiesFromSystem(text))
    return text;
  return ConvertText(text, GetSystemCodePage(), "UTF-8");
}
std::string SystemToUtf8Replacing(const std::string& text) {
  if (CopiesFromSystem(text))
    return text;
  return ToUtf8Replacing(text, GetSystemCodePage());
}
std::string Utf8ToSystem(const std::string& text) {
  return ConvertText(text, "UTF-8", GetSystemCodePage());
}
std::u16string SystemToUtf16(const std::string& text) {
  return ToWide<char16_t>(text, GetSystemCodePage(), kUtf16);
}
std::string Utf16ToSystem(const std::u16string& text) {
  return FromWide(text, kUtf16, GetSystemCodePage());
}
std::u32string SystemToUtf32(const std::string& text) {
  return ToWide<char32_t>(text, GetSystemCodePage(), kUtf32);
}
std::string Utf32ToSystem(const std::u32string& text) {
  return FromWide(text, kUtf32, GetSystemCodePage());
}

}  // namespace os
}  // namespace tavix
