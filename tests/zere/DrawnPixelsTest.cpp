// The canvas draws the same pixels as a plain program that sends the same primitives one by one: rounded
// rectangles as a polygon and one quadrilateral per stroke edge, text through a glyph font of its own.
// After each change of a shape the canvas follows it.
#include <FTGL/ftgl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CanvasFixture.h"
#include "fg/FontManager.h"
#include "tavix/zere/GLScope.h"
#include "tavix/zere/Outline.h"
#include "tavix/zere/Zere.h"

using tavix::base::Box2;
using tavix::base::Color4;
using tavix::base::Point2;
using tavix::glps::Color;
using tavix::glps::Fill;
using tavix::glps::Panel;
using tavix::glps::Rectangle;
using tavix::glps::Stroke;
using tavix::glps::TextBox;
using tavix::test::CallScene;
using tavix::test::CanvasTest;

namespace {

typedef std::vector<unsigned char> Pixels;

const Color4<unsigned char> kFill(230, 240, 255, 255);
const Color4<unsigned char> kStroke(40, 40, 120, 255);
const Color4<unsigned char> kInk(0, 0, 0, 255);

// One rounded rectangle of the test picture, in canvas pixels relative to its panel.
struct Part {
  int x, y, w, h;
  double radius;  // fits the box (no clamping)
  int stroke;     // width; 0 for none
  bool fill;
};

Pixels ReadFrame(int width, int height) {
  Pixels pixels(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  return pixels;
}

// The pixels that differ, and how many are not white (so that an empty picture cannot pass).
struct Comparison {
  int differing = 0;
  int inked = 0;
};

Comparison Compare(const Pixels& a, const Pixels& b) {
  Comparison c;
  for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
    if (!std::equal(&a[i], &a[i] + 4, &b[i]))
      ++c.differing;
    if (a[i] != 255 || a[i + 1] != 255 || a[i + 2] != 255)
      ++c.inked;
  }
  if (a.size() != b.size())
    c.differing = -1;
  return c;
}

// The plain drawing of a part whose box starts at (x0, y0).
void DrawPlainPart(const Part& p, int x0, int y0) {
  typedef std::vector<Point2<double> > Outline;
  const Box2<int> outer(Point2<int>(x0, y0), Point2<int>(x0 + p.w, y0 + p.h));
  const Box2<int> inner(Point2<int>(x0 + p.stroke, y0 + p.stroke),
                        Point2<int>(x0 + p.w - p.stroke, y0 + p.h - p.stroke));
  Outline in, out;
  tavix::glps::GenerateRectangleRVertices(p.radius - p.stroke, inner, in);
  tavix::glps::GenerateRectangleRVertices(p.radius, outer, out);
  if (p.fill) {
    glColor4ubv(kFill.ptr());
    glBegin(GL_POLYGON);
    for (const auto& v : p.stroke ? in : out)
      glVertex2d(v.x, v.y);
    glEnd();
  }
  if (p.stroke) {
    glColor4ubv(kStroke.ptr());
    for (std::size_t k = 0; k < out.size(); ++k) {
      const std::size_t n = (k + 1) % out.size();
      glBegin(GL_QUADS);
      glVertex2d(in[k].x, in[k].y);
      glVertex2d(in[n].x, in[n].y);
      glVertex2d(out[n].x, out[n].y);
      glVertex2d(out[k].x, out[k].y);
      glEnd();
    }
  }
}

boost::shared_ptr<Rectangle> MakeShape(const Part& p) {
  const boost::shared_ptr<Rectangle> shape = Rectangle::New();
  shape->SetPosition(Point2<int>(p.x, p.y));
  shape->SetWidth(p.w);
  shape->SetHeight(p.h);
  shape->SetRadius(p.radius);
  shape->SetFill(p.fill ? Fill(Color(kFill)) : Fill(Color()));
  shape->SetStroke(p.stroke ? Stroke(Color(kStroke), p.stroke) : Stroke(Color(), 0));
  return shape;
}

// A glyph font of its own over the file that the canvas uses for font_name.
std::unique_ptr<FTPixmapFont> OpenPlainFont(const char* font_name, int size) {
  tavix::glps::fg::FontRef ref;
  if (!tavix::glps::fg::FontManager::Instance()->Find(font_name, &ref))
    return nullptr;
  std::unique_ptr<FTPixmapFont> font(new FTPixmapFont(ref.m_path.c_str()));
  if (font->Error())
    return nullptr;
  font->FaceSize(static_cast<unsigned>(size), 72);
  return font;
}

class DrawnPixelsTest : public CanvasTest {
 protected:
  Pixels RenderCanvas() {
    Render();
    return ReadFrame(200, 100);
  }

  // Renders draw in the canvas's pixel space in place of the canvas.
  Pixels RenderPlain(const std::function<void()>& draw) {
    const boost::shared_ptr<tavix::core::Scene> plain(
        new CallScene([&](tavix::core::Scene::Context& context) {
          int margin_x = 0, margin_y = 0;
          tavix::glps::GetViewPortMargin(margin_x, margin_y);
          tavix::glps::GLScope scope(context.m_view->GetViewportSize(), margin_x, margin_y);
          draw();
        }));
    m_view->GetScenes()->clear();
    m_view->GetScenes()->push_back(plain);
    Render();
    m_view->GetScenes()->clear();
    m_view->GetScenes()->push_back(m_canvas);
    return ReadFrame(200, 100);
  }
};

// The same rounded rectangles, drawn again after every kind of change of a shape or of its panel.
TEST_F(DrawnPixelsTest, RoundedRectanglesMatchThePlainDrawingAfterEveryChange) {
  std::vector<Part> parts = {
      {0, 0, 36, 24, 4, 1, true},   {40, 0, 50, 30, 10, 3, true}, {0, 30, 30, 30, 15, 2, true},
      {40, 36, 44, 20, 6, 0, true}, {96, 4, 40, 40, 8, 2, false},
  };
  Point2<int> origin(7, 9);  // of the panel holding the parts
  const boost::shared_ptr<Panel> panel = Panel::New();
  panel->SetPosition(origin);
  std::vector<boost::shared_ptr<Rectangle> > shapes;
  for (const Part& p : parts) {
    shapes.push_back(MakeShape(p));
    panel->Add(shapes.back());
  }
  Root().Add(panel);

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Change> changes = {
      {"as made", [] {}},
      {"drawn again", [] {}},
      {"radius", [&] { parts[0].radius = 8, shapes[0]->SetRadius(8); }},
      {"position", [&] { parts[1].x = 44, parts[1].y = 2, shapes[1]->SetPosition(Point2<int>(44, 2)); }},
      {"width", [&] { parts[2].w = 24, shapes[2]->SetWidth(24); }},
      {"height", [&] { parts[2].h = 40, shapes[2]->SetHeight(40); }},
      {"stroke width", [&] { parts[1].stroke = 1, shapes[1]->SetStroke(Stroke(Color(kStroke), 1)); }},
      {"stroke added", [&] { parts[3].stroke = 2, shapes[3]->SetStroke(Stroke(Color(kStroke), 2)); }},
      {"fill removed", [&] { parts[0].fill = false, shapes[0]->SetFill(Fill(Color())); }},
      {"panel moved", [&] { origin = Point2<int>(30, 20), panel->SetPosition(origin); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    const Pixels canvas = RenderCanvas();
    const Pixels plain = RenderPlain([&] {
      for (const Part& p : parts)
        DrawPlainPart(p, origin.x + p.x, origin.y + p.y);
    });
    const Comparison c = Compare(canvas, plain);
    EXPECT_EQ(0, c.differing);
    EXPECT_GT(c.inked, 2000);
  }
}

// Text boxes draw each line as the glyph font draws the characters of the line: ASCII (copied), other
// characters (converted) and a byte that is no character (U+FFFD), also after the text changes.
TEST_F(DrawnPixelsTest, TextMatchesThePlainGlyphFont) {
  const char kFont[] = "DejaVu Sans";
  const int kSize = 16;
  std::unique_ptr<FTPixmapFont> font = OpenPlainFont(kFont, kSize);
  ASSERT_TRUE(font);
  const int ascender = static_cast<int>(font->Ascender());
  const int line = ascender + std::abs(static_cast<int>(font->Descender()));

  const boost::shared_ptr<TextBox> box = TextBox::New(kFont);
  box->SetFill(Fill(Color()));
  box->SetStroke(Stroke(Color(), 0));
  box->SetFontSize(kSize);
  box->SetTextColor(Color(kInk));
  box->SetPosition(Point2<int>(6, 4));
  Root().Add(box);

  const struct {
    std::string text;
    std::vector<std::wstring> lines;
  } cases[] = {
      {"P123 Hello", {L"P123 Hello"}},
      {"Caf\xc3\xa9 \xc3\x97 2", {L"Caf\u00e9 \u00d7 2"}},
      {"a\xff"
       "b\r\nsecond line",
       {L"a\ufffdb", L"second line"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    box->SetText(c.text);
    const Pixels canvas = RenderCanvas();
    const Pixels plain = RenderPlain([&] {
      glColor4ubv(kInk.ptr());
      for (std::size_t i = 0; i < c.lines.size(); ++i) {
        glRasterPos2f(6.0f, static_cast<float>(4 + static_cast<int>(i) * line + ascender));
        font->Render(c.lines[i].c_str());
      }
    });
    const Comparison comparison = Compare(canvas, plain);
    EXPECT_EQ(0, comparison.differing);
    EXPECT_GT(comparison.inked, 50);
  }
}

}  // namespace
