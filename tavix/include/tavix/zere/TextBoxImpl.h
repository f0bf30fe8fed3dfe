#pragma once

#include <string>
#include <vector>

#include "tavix/base/Exception.h"
#include "tavix/zere/RectangleImpl.h"
#include "tavix/zere/Text.h"
#include "tavix/zere/TextBox.h"

namespace tavix {
namespace glps {

// The TextBox properties; B is a RectangleImpl of a ShapeImpl of TextBox. Its setters only check and
// store (SetText also splits the text into lines).
template <class B>
struct TextBoxImpl : public B {
  std::string m_font_name;
  int m_font_size = 1;
  Color m_text_color;
  std::string m_text;
  std::vector<std::string> m_split_text;

  // The font is the first of the sorted catalogue names.
  TextBoxImpl() {
    std::vector<std::string> fonts;
    GetFontNames(fonts);
    TAVIX_GENERAL_CHECK(!fonts.empty());
    m_font_name = fonts.front();
  }

  std::string GetFontName() const override { return m_font_name; }
  void SetFontName(const std::string& font_name) override {
    // clang-format off
    TAVIX_PRE_CONDITION(IsValidFont( font_name ));
    // clang-format on
    m_font_name = font_name;
  }
  int GetFontSize() const override { return m_font_size; }
  void SetFontSize(int size) override {
    TAVIX_PRE_CONDITION(0 < size);
    m_font_size = size;
  }
  Color GetTextColor() const override { return m_text_color; }
  void SetTextColor(const Color& color) override { m_text_color = color; }
  std::string GetText() const override { return m_text; }
  void SetText(const std::string& text) override {
    m_text = text;
    m_split_text = SplitLines(text);
  }

  // The lines of text, split at every LF; a CR just before the LF is dropped. The part after the last
  // LF is the last line, also when it is empty.
  static std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type begin = 0;
    for (;;) {
      const std::string::size_type lf = text.find('\n', begin);
      if (lf == std::string::npos)
        break;
      std::string::size_type end = lf;
      if (begin < end && text[end - 1] == '\r')
        --end;
      lines.push_back(text.substr(begin, end - begin));
      begin = lf + 1;
    }
    lines.push_back(text.substr(begin));
    return lines;
  }
};

// The text box that TextBox::New makes; it lays itself out after every change of stroke, font, size or
// text. The drawing code recognises text boxes by this class.
struct TextBoxImpl2 : public TextBoxImpl<RectangleImpl<ShapeImpl<TextBox> > > {
  typedef TextBoxImpl<RectangleImpl<ShapeImpl<TextBox> > > Base;

  void SetStroke(const Stroke& stroke) override {
    Base::SetStroke(stroke);
    Layout();
  }
  void SetFontName(const std::string& font_name) override {
    Base::SetFontName(font_name);
    Layout();
  }
  void SetFontSize(int size) override {
    Base::SetFontSize(size);
    Layout();
  }
  void SetText(const std::string& text) override {
    Base::SetText(text);
    Layout();
  }

  // Width: the widest line; height: the sum of the line heights; each plus twice the stroke width.
  // An empty text is 2 x stroke width in both. A line that cannot be measured throws its error code and
  // leaves width and height as they were.
  void Layout() {
    const int frame = 2 * m_stroke.width;
    int width = frame;
    int height = frame;
    if (!m_text.empty()) {
      int widest = 0;
      int sum = 0;
      for (const std::string& line : m_split_text) {
        int w = 0, h = 0;
        const int rc = GetTextRange(m_font_name, m_font_size, line, w, h);
        TAVIX_RC_CHECK(rc);
        if (widest < w)
          widest = w;
        sum += h;
      }
      width += widest;
      height += sum;
    }
    SetWidth(width);
    SetHeight(height);
  }
};

}  // namespace glps
}  // namespace tavix
