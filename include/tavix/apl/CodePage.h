#pragma once

// Conversion between the system code page (tavix::os::GetSystemCodePage) and UTF-8 for every text file
// the editor reads or writes. Both stop at the first zero character and never throw on bad input:
// an invalid sequence of the source becomes U+FFFD in UTF-8 and "?" in the code page, and so does a
// character that the code page cannot represent. When the code page is UTF-8 both are validating
// copies.

#include <string>

namespace tavix {
namespace apl {

std::string ConvertSjisToUtf8(const std::string& text);
std::string ConvertUtf8ToSjis(const std::string& text);

namespace detail {

// The same conversions with the code page named (an iconv character set); an unknown code page
// converts as UTF-8.
std::string ConvertCodePageToUtf8(const std::string& text, const std::string& code_page);
std::string ConvertUtf8ToCodePage(const std::string& text, const std::string& code_page);

}  // namespace detail

}  // namespace apl
}  // namespace tavix
