#pragma once

#include <boost/shared_ptr.hpp>
#include <string>

#include "tavix/zere/Rectangle.h"

namespace tavix {
namespace glps {

// A rectangle showing lines of text in one font, size and colour; it sizes itself to its text whenever
// the text, font, size or stroke changes: the widest line and the sum of the line heights, plus twice
// the stroke width.
struct TextBox : public Rectangle {
  // Pre-condition: the font catalogue holds font_name (compared without regard to case).
  static boost::shared_ptr<TextBox> New(const std::string& font_name);

  virtual std::string GetFontName() const = 0;
  virtual void SetFontName(const std::string& font_name) = 0;
  virtual int GetFontSize() const = 0;
  // Pre-condition: 0 < size.
  virtual void SetFontSize(int size) = 0;
  virtual Color GetTextColor() const = 0;
  virtual void SetTextColor(const Color& color) = 0;
  virtual std::string GetText() const = 0;
  // Lines are separated by LF; a CR right before the LF is not part of the line.
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace glps
}  // namespace tavix
