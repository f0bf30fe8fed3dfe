#include "hst/Message.h"

namespace hst {

std::u16string CopyData::Utf16Text() const {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < Data.size(); i += 2) {
    const char16_t unit = static_cast<char16_t>(Data[i] | (Data[i + 1] << 8));
    if (unit == 0)
      break;
    text.push_back(unit);
  }
  return text;
}

CopyData CopyData::FromUtf16(const std::u16string& text, std::uintptr_t dw_data) {
  CopyData data;
  data.dwData = dw_data;
  data.Data.reserve((text.size() + 1) * 2);
  for (char16_t unit : text) {
    data.Data.push_back(static_cast<unsigned char>(unit & 0xFF));
    data.Data.push_back(static_cast<unsigned char>(unit >> 8));
  }
  data.Data.push_back(0);
  data.Data.push_back(0);
  return data;
}

}  // namespace hst
