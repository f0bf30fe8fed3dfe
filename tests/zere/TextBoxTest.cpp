#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ViewFixture.h"
#include "fixtures/TempDir.h"
#include "tavix/os/Fonts.h"
#include "tavix/zere/TextBoxImpl.h"
#include "tavix/zere/Zere.h"

using tavix::glps::Color;
using tavix::glps::GetTextRange;
using tavix::glps::Stroke;
using tavix::glps::TextBox;
using tavix::glps::TextBoxImpl2;
using tavix::test::CatchException;

namespace {

const char kDejaVu[] = "DejaVu Sans";
const char kGothic[] = "IPAGothic";

struct Size {
  int width, height;
};

Size Measure(const std::string& font, int size, const std::string& text) {
  Size s{-1, -1};
  EXPECT_EQ(0, GetTextRange(font, size, text, s.width, s.height));
  return s;
}

const TextBoxImpl2& Impl(const boost::shared_ptr<TextBox>& box) {
  return dynamic_cast<const TextBoxImpl2&>(*box);
}

}  // namespace

TEST(TextBoxTest, NewBoxAndFontNames) {
  const boost::shared_ptr<TextBox> box = TextBox::New("dejavu SANS");
  EXPECT_EQ("dejavu SANS", box->GetFontName());  // as written
  EXPECT_EQ(1, box->GetFontSize());
  EXPECT_EQ(Color(), box->GetTextColor());
  EXPECT_EQ("", box->GetText());
  EXPECT_EQ(2, box->GetWidth());  // empty: twice the default stroke width
  EXPECT_EQ(2, box->GetHeight());

  const tavix::base::Exception e = CatchException([] { TextBox::New("No Such Family"); });
  EXPECT_EQ(-50, e.code);
  EXPECT_EQ("TAVIX PRE-CONDITION VIOLATION : [ IsValidFont( font_name ) ]", e.message);
  EXPECT_EQ("tavix/zere/TextBoxImpl.h", e.file);
  EXPECT_THROW(box->SetFontName(""), tavix::base::Exception);
  EXPECT_EQ("dejavu SANS", box->GetFontName());
}

// Lines are split at LF; a CR just before the LF is not part of the line, any other character is.
TEST(TextBoxTest, TextIsSplitIntoLines) {
  const boost::shared_ptr<TextBox> box = TextBox::New(kDejaVu);
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {""}},
      {"one", {"one"}},
      {"one\r\ntwo", {"one", "two"}},
      {"one\ntwo", {"one", "two"}},
      {"one\r\n", {"one", ""}},
      {"\none", {"", "one"}},
      {"\r\n", {"", ""}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a\r", "b"}},
      {"a\rb\n", {"a\rb", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    box->SetText(c.text);
    EXPECT_EQ(c.text, box->GetText());
    EXPECT_EQ(c.lines, Impl(box).m_split_text);
  }
}

// The box is the widest line wide and the sum of the line heights high, plus twice the stroke width.
TEST(TextBoxTest, LayoutFollowsTextFontSizeAndStroke) {
  const struct {
    const char* font;
    std::string first, second;
  } cases[] = {
      {kDejaVu, "Hello", "wide world"},
      {kGothic, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.font);
    const boost::shared_ptr<TextBox> box = TextBox::New(c.font);
    box->SetFontSize(16);
    box->SetText(c.first + "\r\n" + c.second);
    const Size a = Measure(c.font, 16, c.first), b = Measure(c.font, 16, c.second);
    EXPECT_EQ(std::max(a.width, b.width) + 2, box->GetWidth());
    EXPECT_EQ(a.height + b.height + 2, box->GetHeight());

    box->SetStroke(Stroke(Color(), 3));
    EXPECT_EQ(std::max(a.width, b.width) + 6, box->GetWidth());
    EXPECT_EQ(a.height + b.height + 6, box->GetHeight());

    // A trailing line break adds an empty line of the font's height.
    box->SetText(c.first + "\r\n");
    EXPECT_EQ(a.width + 6, box->GetWidth());
    EXPECT_EQ(2 * a.height + 6, box->GetHeight());

    box->SetFontSize(32);
    const Size big = Measure(c.font, 32, c.first);
    EXPECT_EQ(big.width + 6, box->GetWidth());
    EXPECT_EQ(2 * big.height + 6, box->GetHeight());

    // Refused values change nothing.
    EXPECT_THROW(box->SetFontSize(0), tavix::base::Exception);
    EXPECT_THROW(box->SetStroke(Stroke(Color(), -1)), tavix::base::Exception);
    EXPECT_EQ(32, box->GetFontSize());
    EXPECT_EQ(3, box->GetStroke().width);
    EXPECT_EQ(big.width + 6, box->GetWidth());

    box->SetText("");
    EXPECT_EQ(6, box->GetWidth());
    EXPECT_EQ(6, box->GetHeight());
  }
}

// A bare LF ends a line without taking its last character.
TEST(TextBoxTest, BareLineFeedKeepsTheLastCharacter) {
  const boost::shared_ptr<TextBox> box = TextBox::New(kDejaVu);
  box->SetFontSize(20);
  box->SetText("WWWW\nW");
  EXPECT_EQ(Measure(kDejaVu, 20, "WWWW").width + 2, box->GetWidth());
}

TEST(TextBoxTest, AnEmptyFontCatalogueIsAnError) {
  tavix::test::TempDir empty;
  tavix::os::SetFontFolder(empty.path());
  const tavix::base::Exception e = CatchException([] { TextBox::New(kDejaVu); });
  EXPECT_EQ(100, e.code);
  EXPECT_EQ("TAVIX GENERAL ERROR           : [ !fonts.empty() ]", e.message);
  tavix::glps::Terminate();
  tavix::os::SetFontFolder("");
}
