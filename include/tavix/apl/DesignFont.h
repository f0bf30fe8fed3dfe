#pragma once

namespace tavix {
namespace apl {

// The font name that every part and connector text box holds once its design was written to or read
// from an archive; the archive itself keeps the name the text box had before it was written.
inline constexpr char kDesignFontName[] = "MS Gothic";

}  // namespace apl
}  // namespace tavix
