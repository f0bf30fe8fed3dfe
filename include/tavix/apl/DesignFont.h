#pragma once

#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>

namespace tavix {
namespace apl {

// The font name that every part and connector text box holds once its design was written to or read
// from an archive; the archive itself keeps the name the text box had before it was written.
inline constexpr char kDesignFontName[] = "MS Gothic";

// The elements that the text boxes of part and connector designs share, in their order, with the
// font rule above.
template <class Archive, class TextBox>
void SerializeTextBox(Archive& ar, TextBox& box) {
  ar& boost::serialization::make_nvp("m_font_name", box.m_font_name);
  box.m_font_name = kDesignFontName;
  ar& boost::serialization::make_nvp("m_font_size", box.m_font_size);
  ar& boost::serialization::make_nvp("m_text_color", box.m_text_color);
  ar& boost::serialization::make_nvp("m_bg", box.m_bg);
}

}  // namespace apl
}  // namespace tavix
