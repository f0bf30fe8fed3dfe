#include <string>

#include "tavix/os/CopyData.h"
#include "tavix/os/Text.h"

namespace tavix {
namespace os {

std::string CopyDataPayloadFromUtf8(const std::string& text) {
  const std::u16string units = Utf8ToUtf16(text);
  std::string payload;
  payload.reserve(units.size() * 2 + 2);
  for (const char16_t unit : units) {
    payload += static_cast<char>(unit & 0xFF);
    payload += static_cast<char>(unit >> 8);
  }
  payload.append(2, '\0');
  return payload;
}

std::string CopyDataPayloadToUtf8(const std::string& payload) {
  std::u16string units;
  for (std::size_t i = 0; i + 1 < payload.size(); i += 2) {
    const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(payload[i]) |
                                                (static_cast<unsigned char>(payload[i + 1]) << 8));
    if (unit == 0)
      break;
    units += unit;
  }
  // Unpaired surrogates become U+FFFD, so that the conversion cannot fail.
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      units[i] = 0xFFFD;
    }
  }
  return Utf16ToUtf8(units);
}

}  // namespace os
}  // namespace tavix
