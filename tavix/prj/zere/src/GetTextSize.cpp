#include <FTGL/ftgl.h>

#include <cmath>
#include <string>

#include "FontMetrics.h"
#include "WideText.h"
#include "fg/FontManager.h"
#include "tavix/zere/Text.h"

namespace tavix {
namespace glps {

bool GetFontMetrics(const char* font_name, int font_size, int& ascender, int& descender) {
  FTFont* font = fg::FontManager::Instance()->GetFont(font_name, font_size);
  if (!font)
    return false;
  ascender = static_cast<int>(font->Ascender());
  descender = static_cast<int>(font->Descender());
  return true;
}

int GetTextSize(const char* font_name, int font_size, const char* text, int size[2], int* ascender,
                int* descender) {
  const std::wstring wide = ToWideText(text);
  FTFont* font = fg::FontManager::Instance()->GetFont(font_name, font_size);
  if (!font)
    return 1;
  const float advance = font->Advance(wide.c_str(), -1, FTPoint());
  const float a = font->Ascender();
  const float d = font->Descender();
  size[0] = static_cast<int>(advance);
  size[1] = static_cast<int>(a + std::fabs(d));
  if (ascender)
    *ascender = static_cast<int>(a);
  if (descender)
    *descender = static_cast<int>(d);
  return 0;
}

}  // namespace glps
}  // namespace tavix
