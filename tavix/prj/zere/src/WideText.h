#pragma once

#include <string>

namespace tavix {
namespace glps {

// The wide (UTF-32) form of a text in the system code page, for the glyph fonts. Bytes that do not
// form a character of the code page become U+FFFD, so that a damaged text is still shown.
std::wstring ToWideText(const char* text);

}  // namespace glps
}  // namespace tavix
