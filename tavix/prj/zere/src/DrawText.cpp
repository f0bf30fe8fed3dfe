#include <FTGL/ftgl.h>

#include <string>

#include "WideText.h"
#include "fg/FontManager.h"
#include "tavix/os/GlApi.h"
#include "tavix/zere/Text.h"
#include "tavix/zere/Zere.h"

namespace tavix {
namespace glps {

void DrawText(int x, int y, const char* font_name, int font_size, const char* textstring) {
  const double scale = GetCurrentScale();
  int size = font_size;
  if (scale > 0) {
    size = static_cast<int>(font_size * scale);
    // A glyph font cannot be sized 0; such text is below the limit scale anyway.
    if (size < 1)
      size = 1;
  }
  glRasterPos2f(static_cast<float>(x), static_cast<float>(y));
  FTFont* font = fg::FontManager::Instance()->GetFont(font_name, size);
  if (font && scale > GetLimitScaleForTextRendering())
    font->Render(ToWideText(textstring).c_str(), -1, FTPoint(0, 0, 0), FTPoint(0, 0, 0), FTGL::RENDER_ALL);
}

}  // namespace glps
}  // namespace tavix
