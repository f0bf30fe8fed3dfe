#include "hst/TextBox.h"

#include "hst/Clipboard.h"
#include "tavix/os/Text.h"

namespace hst {

namespace detail {

bool EditText(std::string& text, char32_t c, bool multiline) {
  if (c == 8) {
    if (text.empty())
      return false;
    std::u32string u = tavix::os::Utf8ToUtf32(text);
    u.pop_back();
    text = tavix::os::Utf32ToUtf8(u);
    return true;
  }
  if (c == 3) {
    if (!text.empty())
      Clipboard::SetText(text);
    return false;
  }
  if (c == 22) {
    std::string paste = Clipboard::GetText();
    if (!multiline) {
      const std::size_t end = paste.find_first_of("\r\n");
      if (end != std::string::npos)
        paste.erase(end);
    }
    if (paste.empty())
      return false;
    text += paste;
    return true;
  }
  if (c == '\r' || c == '\n') {
    if (!multiline)
      return false;
    text += "\r\n";
    return true;
  }
  if (c < 0x20 || c == 0x7F || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
    return false;
  text += tavix::os::Utf32ToUtf8(std::u32string(1, c));
  return true;
}

}  // namespace detail

boost::shared_ptr<TextBox> TextBox::New() {
  return Make(new TextBox());
}

TextBox::TextBox() {
  SetSize(hst::Size(100, 20));
}

void TextBox::OnTypedChar(char32_t c) {
  if (m_read_only && c != 3)
    return;
  std::string text = Text();
  if (detail::EditText(text, c, m_multiline))
    SetText(text);
}

}  // namespace hst
