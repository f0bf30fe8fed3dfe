#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CanvasFixture.h"
#include "tavix/zere/GLScope.h"
#include "tavix/zere/Text.h"

using tavix::base::Color4;
using tavix::base::Point2;
using tavix::base::Size2;
using tavix::glps::Color;
using tavix::glps::GetTextRange;
using tavix::glps::GetTextSize;
using tavix::glps::TextBox;
using tavix::test::CanvasTest;
using tavix::test::Near;
using tavix::test::OfToken;
using tavix::test::Primitive;
using tavix::test::ReadPixel;

namespace {

const char kDejaVu[] = "DejaVu Sans";
const char kGothic[] = "IPAGothic";
const char kJapanese[] = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";  // "Japanese" in Japanese, UTF-8

struct Metrics {
  int width, height, ascender, descender;
};

Metrics Measure(const char* font, int size, const std::string& text) {
  int sz[2] = {-1, -1};
  Metrics m{0, 0, 0, 0};
  EXPECT_EQ(0, GetTextSize(font, size, text.c_str(), sz, &m.ascender, &m.descender));
  m.width = sz[0];
  m.height = sz[1];
  return m;
}

// Glyph images drawn (pixel rectangles of the glyphs).
std::vector<Primitive> Glyphs(const std::vector<Primitive>& primitives) {
  return OfToken(primitives, GL_DRAW_PIXEL_TOKEN);
}

// A text box at (10, 10) in black, in the canvas of the test.
boost::shared_ptr<TextBox> AddText(tavix::glps::Panel& root, const char* font, const std::string& text,
                                   int size = 20) {
  const boost::shared_ptr<TextBox> box = TextBox::New(font);
  box->SetPosition(Point2<int>(10, 10));
  box->SetFontSize(size);
  box->SetTextColor(Color(Color4<unsigned char>(0, 0, 0, 255)));
  box->SetText(text);
  root.Add(box);
  return box;
}

int DarkPixels(int x0, int y0, int x1, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      count += ReadPixel(x, y)[0] < 128 ? 1 : 0;
  return count;
}

}  // namespace

TEST(TextMeasureTest, RefusedArgumentsLeaveTheResultAlone) {
  const struct {
    const char* what;
    std::string font;
    int size;
  } cases[] = {{"empty name", "", 12},
               {"unknown name", "No Such Family", 12},
               {"size 0", kDejaVu, 0},
               {"negative size", kDejaVu, -3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int width = 77, height = 88;
    EXPECT_EQ(-50, GetTextRange(c.font, c.size, "Hello", width, height));
    EXPECT_EQ(77, width);
    EXPECT_EQ(88, height);
  }
}

TEST(TextMeasureTest, MeasuresInLatinAndJapaneseFonts) {
  const struct {
    const char* font;
    std::string text;
  } cases[] = {{kDejaVu, "Hello"}, {kGothic, kJapanese}, {kGothic, "Hello"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.font + (" " + c.text));
    const Metrics m = Measure(c.font, 20, c.text);
    EXPECT_GT(m.width, 10);
    EXPECT_GT(m.ascender, 0);
    EXPECT_LT(m.descender, 0);
    EXPECT_EQ(m.ascender - m.descender, m.height);

    int width = -1, height = -1;
    EXPECT_EQ(0, GetTextRange(c.font, 20, c.text, width, height));
    EXPECT_EQ(m.width, width);
    EXPECT_EQ(m.height, height);
    // Another letter case names the same font.
    std::string lower(c.font);
    for (char& ch : lower)
      ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(0, GetTextRange(lower, 20, c.text, width, height));
    EXPECT_EQ(m.width, width);
    // Twice the text is twice as wide; a larger size is wider and higher.
    EXPECT_NEAR(2 * m.width, Measure(c.font, 20, c.text + c.text).width, 1);
    const Metrics big = Measure(c.font, 40, c.text);
    EXPECT_GT(big.width, m.width * 3 / 2);
    EXPECT_GT(big.height, m.height * 3 / 2);

    // An empty text has no width and the font's height.
    EXPECT_EQ(0, GetTextRange(c.font, 20, "", width, height));
    EXPECT_EQ(0, width);
    EXPECT_EQ(m.height, height);
  }
  // Each Japanese character has its own glyph: three characters are three times one.
  EXPECT_NEAR(3 * Measure(kGothic, 20, "\xE6\x97\xA5").width, Measure(kGothic, 20, kJapanese).width, 2);
}

// Neither measuring nor drawing has a length limit: every character of a line of 10,000 or 20,000
// characters is drawn (the space has no glyph image), the first ones where a short line has them.
TEST_F(CanvasTest, LongTexts) {
  const std::string ten_thousand(10000, 'i');
  const int one = Measure(kDejaVu, 12, ten_thousand).width;
  EXPECT_GT(one, 10000);
  EXPECT_NEAR(2 * one, Measure(kDejaVu, 12, ten_thousand + ten_thousand).width, 2);
  int width = 0, height = 0;
  EXPECT_EQ(0, GetTextRange(kDejaVu, 12, ten_thousand + ten_thousand, width, height));

  const std::string head = "Hello " + std::string(20, 'i');
  const boost::shared_ptr<TextBox> box = AddText(Root(), kDejaVu, head, 12);
  const std::vector<Primitive> short_glyphs = Glyphs(Capture());
  ASSERT_EQ(head.size() - 1, short_glyphs.size());
  auto draw_alone = [&](const std::string& text) {
    return Glyphs(Capture([&] {
      tavix::glps::GLScope scope(Size2<int>(200, 100), 1, 1);
      glColor3f(0, 0, 0);
      tavix::glps::DrawText(10, 30, kDejaVu, 12, text.c_str());
    }));
  };
  for (const std::size_t length : {std::size_t(9999), std::size_t(10000), std::size_t(20000)}) {
    SCOPED_TRACE(length);
    box->SetText(head + std::string(length - head.size(), 'i'));
    const std::vector<Primitive> glyphs = Glyphs(Capture());
    ASSERT_EQ(length - 1, glyphs.size());
    for (std::size_t i = 0; i < short_glyphs.size(); ++i)
      EXPECT_TRUE(Near(glyphs[i].points[0], short_glyphs[i].points[0].x, short_glyphs[i].points[0].y)) << i;
    EXPECT_NO_THROW(Render());
    EXPECT_GT(DarkPixels(10, 10, 60, 30), 20);
    EXPECT_EQ(length - 1, draw_alone(box->GetText()).size());
  }
}

TEST_F(CanvasTest, TextBoxesDrawTheirTextInBothFonts) {
  const boost::shared_ptr<TextBox> latin = AddText(Root(), kDejaVu, "Hello");
  const boost::shared_ptr<TextBox> japanese = AddText(Root(), kGothic, kJapanese);
  japanese->SetPosition(Point2<int>(100, 50));
  EXPECT_EQ(5u + 3u, Glyphs(Capture()).size());
  Render();
  EXPECT_GT(DarkPixels(10, 10, 10 + latin->GetWidth(), 10 + latin->GetHeight()), 20);
  EXPECT_GT(DarkPixels(100, 50, 100 + japanese->GetWidth(), 50 + japanese->GetHeight()), 20);
  EXPECT_EQ(0, DarkPixels(10 + latin->GetWidth() + 2, 10, 100, 50));
  // A text colour of alpha 0 draws nothing.
  latin->SetTextColor(Color());
  japanese->SetTextColor(Color());
  EXPECT_TRUE(Glyphs(Capture()).empty());
}

// Text is drawn only while the canvas scale is above the limit (0.7 until set).
TEST_F(CanvasTest, NoTextAtOrBelowTheLimitScale) {
  AddText(Root(), kDejaVu, "Hello");
  const struct {
    double scale, limit;
    bool drawn;
  } cases[] = {{1, 0.7, true}, {0.71, 0.7, true}, {0.7, 0.7, false}, {0.5, 0.7, false},
               {0.5, 0, true}, {2, 2, false},     {2.5, 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << " limit " << c.limit);
    tavix::glps::SetLimitScaleForTextRendering(c.limit);
    m_canvas->SetScale(c.scale);
    EXPECT_EQ(c.drawn ? 5u : 0u, Glyphs(Capture()).size());
    Render();
    EXPECT_EQ(c.drawn, DarkPixels(0, 0, 200, 100) > 0);
  }
}

// Before any canvas was drawn there is no scale, and DrawText shows nothing.
TEST_F(CanvasTest, NoTextBeforeAnyCanvasWasDrawn) {
  EXPECT_EQ(-1.0, tavix::glps::GetCurrentScale());
  const auto primitives = Capture([] {
    tavix::glps::GLScope scope(Size2<int>(200, 100), 1, 1);
    glColor3f(0, 0, 0);
    tavix::glps::DrawText(10, 30, kDejaVu, 20, "Hello");
  });
  EXPECT_TRUE(Glyphs(primitives).empty());
}

// The glyph font is sized font size x canvas scale: the pen advances by the scaled glyph's advance.
TEST_F(CanvasTest, TextFollowsTheCanvasScale) {
  AddText(Root(), kDejaVu, "MM", 12);
  for (double scale : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(scale);
    m_canvas->SetScale(scale);
    const auto glyphs = Glyphs(Capture());
    ASSERT_EQ(2u, glyphs.size());
    const int scaled = static_cast<int>(12 * scale);
    EXPECT_NEAR(Measure(kDejaVu, scaled, "M").width, glyphs[1].points[0].x - glyphs[0].points[0].x, 1);
  }
}

// Each line's baseline lies its ascender below the previous line's bottom, starting inside the stroke.
TEST_F(CanvasTest, TextLinesAreStackedByFontHeight) {
  const boost::shared_ptr<TextBox> box = AddText(Root(), kDejaVu, "M\r\nM\nM");
  box->SetStroke(tavix::glps::Stroke(Color(), 3));
  const Metrics m = Measure(kDejaVu, 20, "M");
  const auto primitives = Capture();
  const auto glyphs = Glyphs(primitives);
  ASSERT_EQ(3u, glyphs.size());
  EXPECT_EQ(glyphs[0].points[0].x, glyphs[1].points[0].x);
  EXPECT_NEAR(m.height, glyphs[1].points[0].y - glyphs[0].points[0].y, 1e-3);
  EXPECT_NEAR(m.height, glyphs[2].points[0].y - glyphs[1].points[0].y, 1e-3);
  // The pen starts at the first baseline: the box's top + stroke + ascender.
  const auto moves = OfToken(primitives, GL_BITMAP_TOKEN);
  ASSERT_FALSE(moves.empty());
  EXPECT_NEAR(10 + 3, moves[0].points[0].x, 1e-3);
  EXPECT_NEAR(10 + 3 + m.ascender, moves[0].points[0].y, 1e-3);
}
