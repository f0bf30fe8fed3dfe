#pragma once

// Text measuring and drawing in the catalogued TrueType fonts. Texts are multibyte strings in the
// system code page; font sizes are pixels (one point a pixel at 72 dpi).

#include <string>
#include <vector>

#include "tavix/zere/Namespace.h"

namespace tavix {
namespace glps {

// Measures one line at the unscaled size: width = its advance, height = ascender + |descender|.
// Returns 0, 1 when no glyph font is available, or the code of the error caught and logged (-50 for an
// empty or unknown font name or a size not above 0); width and height are written only when the
// result is 0 or 1 (0 and 0 for 1).
int GetTextRange(const std::string& font_name, int font_size, const std::string& text, int& width,
                 int& height);

// Replaces the content of names with the sorted family names of the catalogued fonts.
void GetFontNames(std::vector<std::string>& names);

// Whether the font catalogue holds font_name, compared without regard to case.
bool IsValidFont(const std::string& font_name);

// Draws one line with its baseline's left end at (x, y) of the current GL space in the current GL
// colour, at font_size times the current canvas scale, and only while that scale is above the
// text-rendering limit. Texts of any length are drawn.
void DrawText(int x, int y, const char* font_name, int font_size, const char* textstring);

// Measures one line at the unscaled size: size[0] its advance, size[1] ascender + |descender|, and the
// font's ascender and descender (normally negative) when asked for. 0, or 1 when no glyph font is
// available.
int GetTextSize(const char* font_name, int font_size, const char* text, int size[2], int* ascender,
                int* descender);

}  // namespace glps
}  // namespace tavix
