#include "hst/DataGridView.h"

#include "tavix/os/Text.h"

namespace hst {

namespace {

// East Asian wide and full-width characters (half-width katakana and forms excepted).
bool Wide(char32_t c) {
  if (c < 0x1100)
    return false;
  if (c <= 0x115F)
    return true;
  if (c >= 0xFF61 && c <= 0xFFDC)
    return false;
  return (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

hst::Size TextRenderer::MeasureText(const std::string& text, const Font& /*font*/) {
  if (text.empty())
    return hst::Size(0, s_line_height);
  std::u32string chars;
  try {
    chars = tavix::os::Utf8ToUtf32(text);
  } catch (...) {
    return hst::Size(static_cast<int>(text.size()) * s_char_width, s_line_height);
  }
  int width = 0;
  for (char32_t c : chars)
    width += Wide(c) ? 2 * s_char_width : s_char_width;
  return hst::Size(width, s_line_height);
}

}  // namespace hst
