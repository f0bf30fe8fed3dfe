#pragma once

#include <stdexcept>
#include <string>

namespace tavix {
namespace os {

// Thrown by the conversions for input that is not valid in its character set or cannot be written in
// the target one.
struct ConversionError : public std::runtime_error {
  explicit ConversionError(const std::string& message) : std::runtime_error(message) {}
};

// The character set of the named locale ("" = the user's environment) as iconv names it; the C/POSIX
// locale (ASCII) counts as "UTF-8". Empty when the locale does not exist.
std::string CodesetOfLocale(const std::string& locale_name);

// The system code page: the character set of the user's locale, determined once ("UTF-8" when the
// environment names no usable locale).
const std::string& GetSystemCodePage();

// Byte conversion between two iconv character sets; throws ConversionError.
std::string ConvertText(const std::string& text, const std::string& from_charset,
                        const std::string& to_charset);

// To UTF-8, each input byte that starts no valid sequence as U+FFFD; throws only when iconv has no
// such conversion.
std::string ToUtf8Replacing(const std::string& text, const std::string& from_charset);

std::u16string Utf8ToUtf16(const std::string& text);
std::string Utf16ToUtf8(const std::u16string& text);
std::u32string Utf8ToUtf32(const std::string& text);
std::string Utf32ToUtf8(const std::u32string& text);

std::string SystemToUtf8(const std::string& text);
// For showing stored text: system text to UTF-8 as ToUtf8Replacing converts it.
std::string SystemToUtf8Replacing(const std::string& text);
std::string Utf8ToSystem(const std::string& text);
std::u16string SystemToUtf16(const std::string& text);
std::string Utf16ToSystem(const std::u16string& text);
std::u32string SystemToUtf32(const std::string& text);
std::string Utf32ToSystem(const std::u32string& text);

}  // namespace os
}  // namespace tavix
