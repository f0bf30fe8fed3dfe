#pragma once

#include <string>
#include <vector>

#include "hst/Control.h"

namespace hst {

// A text box. Typed characters go to the end of the text: Backspace (8) removes the last character,
// Ctrl+C (3) copies the whole text to the clipboard, Ctrl+V (22) appends the clipboard's text (only its
// first line unless the box is multiline); Enter adds a line break in a multiline box.
class TextBox : public Control {
 public:
  static boost::shared_ptr<TextBox> New();
  bool Multiline() const { return m_multiline; }
  void SetMultiline(bool m) { m_multiline = m; }
  bool ReadOnly() const { return m_read_only; }
  void SetReadOnly(bool r) { m_read_only = r; }
  void OnTypedChar(char32_t c) override;

 protected:
  TextBox();

 private:
  bool m_multiline = false;
  bool m_read_only = false;
};

namespace detail {
// The edit of a typed character on a text; false when the character changes nothing.
bool EditText(std::string& text, char32_t c, bool multiline);
}  // namespace detail

}  // namespace hst
