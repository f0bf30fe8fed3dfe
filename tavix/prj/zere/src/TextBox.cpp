#include "tavix/zere/TextBoxImpl.h"

namespace tavix {
namespace glps {

boost::shared_ptr<TextBox> TextBox::New(const std::string& font_name) {
  boost::shared_ptr<TextBoxImpl2> box(new TextBoxImpl2);
  box->SetFontName(font_name);
  return box;
}

}  // namespace glps
}  // namespace tavix
