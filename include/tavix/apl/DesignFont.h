#pragma once

// What the text boxes of part and connector designs share.

#include <string>

#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>

#include "tavix/zere/ValueSerialization.h"
#include "tavix/zere/Values.h"

namespace tavix {
namespace apl {

// The font name that every part and connector text box holds once its design was written to or read
// from an archive; the archive itself keeps the name the text box had before it was written.
inline constexpr char kDesignFontName[] = "MS Gothic";

// The members both text boxes begin with.
struct DesignTextBox {
  std::string m_font_name;  // system code page
  int m_font_size = -1;
  tavix::glps::Color m_text_color;
  tavix::glps::Fill m_bg;
};

// The shared elements, in their order, with the font rule above.
template <class Archive>
void SerializeTextBox(Archive& ar, DesignTextBox& box) {
  ar& boost::serialization::make_nvp("m_font_name", box.m_font_name);
  box.m_font_name = kDesignFontName;
  ar& boost::serialization::make_nvp("m_font_size", box.m_font_size);
  ar& boost::serialization::make_nvp("m_text_color", box.m_text_color);
  ar& boost::serialization::make_nvp("m_bg", box.m_bg);
}

}  // namespace apl
}  // namespace tavix
