#include "WideText.h"

#include <cstring>

#include "tavix/os/Text.h"

namespace tavix {
namespace glps {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char32_t), "glyph fonts take UTF-32 wide strings");

void Append(std::wstring& out, const std::u32string& chars) {
  for (char32_t c : chars)
    out.push_back(static_cast<wchar_t>(c));
}

}  // namespace

std::wstring ToWideText(const char* text) {
  std::wstring out;
  const std::string bytes(text);
  try {
    Append(out, tavix::os::SystemToUtf32(bytes));
    return out;
  } catch (const tavix::os::ConversionError&) {
  }
  // Character by character: the shortest run of bytes that converts is one character.
  out.clear();
  std::string::size_type i = 0;
  while (i < bytes.size()) {
    bool done = false;
    for (std::string::size_type n = 1; n <= 4 && i + n <= bytes.size() && !done; ++n) {
      try {
        Append(out, tavix::os::SystemToUtf32(bytes.substr(i, n)));
        i += n;
        done = true;
      } catch (const tavix::os::ConversionError&) {
      }
    }
    if (!done) {
      out.push_back(static_cast<wchar_t>(0xFFFD));
      ++i;
    }
  }
  return out;
}

}  // namespace glps
}  // namespace tavix
