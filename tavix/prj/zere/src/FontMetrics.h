#pragma once

namespace tavix {
namespace glps {

// The ascender and descender (normally negative) of a glyph font at font_size pixels, truncated to ints;
// false, leaving both alone, when no glyph font is available.
bool GetFontMetrics(const char* font_name, int font_size, int& ascender, int& descender);

}  // namespace glps
}  // namespace tavix
