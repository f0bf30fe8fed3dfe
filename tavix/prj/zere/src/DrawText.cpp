#include <FTGL/ftgl.h>

#include <cstring>
#include <string>

#include "WideText.h"
#include "fg/FontManager.h"
#include "tavix/base/Exception.h"
#include "tavix/os/GlApi.h"
#include "tavix/zere/Text.h"
#include "tavix/zere/Zere.h"

namespace tavix {
namespace glps {

void DrawText(int x, int y, const char* font_name, int font_size, const char* textstring) {
  const std::size_t buffLen = 10000;  // longest text + 1, as callers know it
  // clang-format off
  TAVIX_GENERAL_CHECK(strlen( textstring ) < buffLen);
  // clang-format on
  const double scale = GetCurrentScale();
  int size = font_size;
  if (scale > 0) {
    size = static_cast<int>(font_size * scale);
    // A glyph font cannot be sized 0; such text is below the limit scale anyway.
    if (size < 1)
      size = 1;
  }
  glRasterPos2f(static_cast<float>(x), static_cast<float>(y));
  const std::wstring wide = ToWideText(textstring);
  FTFont* font = fg::FontManager::Instance()->GetFont(font_name, size);
  if (font && scale > GetLimitScaleForTextRendering())
    font->Render(wide.c_str(), -1, FTPoint(0, 0, 0), FTPoint(0, 0, 0), FTGL::RENDER_ALL);
}

}  // namespace glps
}  // namespace tavix
