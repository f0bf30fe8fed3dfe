#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CanvasFixture.h"
#include "tavix/zere/GLScope.h"

using tavix::base::Color4;
using tavix::base::Point2;
using tavix::base::Size2;
using tavix::core::Scene;
using tavix::glps::Canvas;
using tavix::glps::Color;
using tavix::glps::Fill;
using tavix::glps::GLScope;
using tavix::glps::Line;
using tavix::glps::Rectangle;
using tavix::glps::Stroke;
using tavix::test::CallScene;
using tavix::test::CanvasTest;
using tavix::test::CatchException;
using tavix::test::GetGlInteger;
using tavix::test::Near;
using tavix::test::Polygons;
using tavix::test::ReadPixel;
using tavix::test::SamePolygon;
using tavix::test::Vertex2;

namespace {

const Color kRed(Color4<unsigned char>(255, 0, 0, 255));

boost::shared_ptr<Rectangle> FilledRect(int x, int y, int w, int h, const Color& color = kRed) {
  const boost::shared_ptr<Rectangle> r = Rectangle::New();
  r->SetPosition(Point2<int>(x, y));
  r->SetWidth(w);
  r->SetHeight(h);
  r->SetFill(Fill(color));
  return r;
}

// The GL state that a canvas draw must leave as it found it.
struct GlState {
  GLint viewport[4];
  GLboolean depth_test, lighting, blend, stipple, polygon_offset;
  GLint depth_func, matrix_mode, modelview_depth, projection_depth, polygon_mode[2];
  GLfloat line_width, point_size, color[4];
  GLboolean depth_mask;

  static GlState Read() {
    GlState s;
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    s.depth_test = glIsEnabled(GL_DEPTH_TEST);
    s.lighting = glIsEnabled(GL_LIGHTING);
    s.blend = glIsEnabled(GL_BLEND);
    s.stipple = glIsEnabled(GL_LINE_STIPPLE);
    s.polygon_offset = glIsEnabled(GL_POLYGON_OFFSET_FILL);
    s.depth_func = GetGlInteger(GL_DEPTH_FUNC);
    s.matrix_mode = GetGlInteger(GL_MATRIX_MODE);
    s.modelview_depth = GetGlInteger(GL_MODELVIEW_STACK_DEPTH);
    s.projection_depth = GetGlInteger(GL_PROJECTION_STACK_DEPTH);
    glGetIntegerv(GL_POLYGON_MODE, s.polygon_mode);
    glGetFloatv(GL_LINE_WIDTH, &s.line_width);
    glGetFloatv(GL_POINT_SIZE, &s.point_size);
    glGetFloatv(GL_CURRENT_COLOR, s.color);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &s.depth_mask);
    return s;
  }
};

void ExpectSame(const GlState& a, const GlState& b) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(a.viewport[i], b.viewport[i]);
    EXPECT_EQ(a.color[i], b.color[i]);
  }
  EXPECT_EQ(a.depth_test, b.depth_test);
  EXPECT_EQ(a.lighting, b.lighting);
  EXPECT_EQ(a.blend, b.blend);
  EXPECT_EQ(a.stipple, b.stipple);
  EXPECT_EQ(a.polygon_offset, b.polygon_offset);
  EXPECT_EQ(a.depth_func, b.depth_func);
  EXPECT_EQ(a.matrix_mode, b.matrix_mode);
  EXPECT_EQ(a.modelview_depth, b.modelview_depth);
  EXPECT_EQ(a.projection_depth, b.projection_depth);
  EXPECT_EQ(a.polygon_mode[0], b.polygon_mode[0]);
  EXPECT_EQ(a.polygon_mode[1], b.polygon_mode[1]);
  EXPECT_EQ(a.line_width, b.line_width);
  EXPECT_EQ(a.point_size, b.point_size);
  EXPECT_EQ(a.depth_mask, b.depth_mask);
}

}  // namespace

TEST(CanvasScaleTest, NewCanvasAndScale) {
  const boost::shared_ptr<Canvas> canvas = Canvas::New(Point2<int>(10, 20));
  EXPECT_EQ(Point2<int>(10, 20), canvas->GetOrigin());
  EXPECT_EQ(1.0, canvas->GetScale());
  std::vector<boost::shared_ptr<tavix::glps::Shape> > children{Rectangle::New()};
  canvas->GetPanel().GetChildren(children);
  EXPECT_TRUE(children.empty());
  EXPECT_EQ(&canvas->GetPanel(), &static_cast<const Canvas&>(*canvas).GetPanel());

  for (double refused : {0.0, -1.0, std::nan("")}) {
    const tavix::base::Exception e = CatchException([&] { canvas->SetScale(refused); });
    EXPECT_EQ(-50, e.code);
    EXPECT_EQ("TAVIX PRE-CONDITION VIOLATION : [ 0 < scale ]", e.message);
    EXPECT_EQ(1.0, canvas->GetScale());
  }
  canvas->SetScale(0.5);
  EXPECT_EQ(0.5, canvas->GetScale());
  canvas->SetOrigin(Point2<int>(-4, 5));
  EXPECT_EQ(Point2<int>(-4, 5), canvas->GetOrigin());
}

// Canvas point p lands at pixel origin + scale x p, whatever the view's camera.
TEST_F(CanvasTest, OriginAndScalePlaceShapesInPixels) {
  m_canvas->SetOrigin(Point2<int>(10, 20));
  m_canvas->SetScale(2);
  const boost::shared_ptr<tavix::glps::Panel> panel = tavix::glps::Panel::New();
  panel->SetPosition(Point2<int>(3, 4));
  panel->Add(FilledRect(2, 1, 10, 5));
  Root().Add(FilledRect(5, 5, 10, 5));
  Root().Add(panel);

  const auto polygons = Polygons(Capture());
  ASSERT_EQ(2u, polygons.size());
  const std::vector<Vertex2> box{{20, 30}, {40, 30}, {40, 40}, {20, 40}};
  EXPECT_TRUE(SamePolygon(polygons[0], box));
  // Inside a panel at (3, 4): (10, 20) + 2 x (3 + 2, 4 + 1).
  EXPECT_TRUE(SamePolygon(polygons[1], box));

  Render();
  EXPECT_EQ((std::array<int, 4>{255, 0, 0, 255}), ReadPixel(20, 30));
  EXPECT_EQ((std::array<int, 4>{255, 0, 0, 255}), ReadPixel(39, 39));
  EXPECT_EQ((std::array<int, 4>{255, 255, 255, 255}), ReadPixel(40, 39));
  EXPECT_EQ((std::array<int, 4>{255, 255, 255, 255}), ReadPixel(19, 30));
}

TEST_F(CanvasTest, DrawLeavesTheGlStateAsItWas) {
  // Every kind of shape, with blending, stipple, line width and point size in use.
  const Color half(Color4<unsigned char>(0, 0, 255, 128));
  const boost::shared_ptr<Rectangle> rounded = FilledRect(10, 10, 40, 30, half);
  rounded->SetRadius(6);
  rounded->SetStroke(Stroke(kRed, 2));
  Root().Add(rounded);
  const boost::shared_ptr<Line> dashed = Line::New(Line::DT_LINE, Line::ST_DASHED);
  dashed->SetStroke(Stroke(half, 3));
  dashed->SetEnd(Point2<int>(100, 50));
  Root().Add(dashed);
  const boost::shared_ptr<tavix::glps::Grid> grid = tavix::glps::Grid::New();
  grid->SetRange(tavix::base::Box2<int>(Point2<int>(-1, -1), Point2<int>(5, 5)));
  grid->SetSpacing(10);
  grid->SetPointSize(4);
  Root().Add(grid);
  const boost::shared_ptr<tavix::glps::Rhombus> rhombus = tavix::glps::Rhombus::New();
  rhombus->SetWidth(20);
  rhombus->SetHeight(10);
  rhombus->SetFill(Fill(half));
  rhombus->SetStroke(Stroke(kRed, 1));
  Root().Add(rhombus);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_GREATER);
  glColor4f(0.25f, 0.5f, 0.75f, 1);
  glLineWidth(1.5f);
  glPolygonMode(GL_BACK, GL_LINE);
  glMatrixMode(GL_TEXTURE);
  const GlState before = GlState::Read();
  Scene::Context context{m_view.get(), m_window.dc()};
  m_canvas->Draw(context);
  GlState after = GlState::Read();
  // The matrix mode ends at model-view.
  EXPECT_EQ(GL_MODELVIEW, after.matrix_mode);
  after.matrix_mode = before.matrix_mode;
  ExpectSame(before, after);
  EXPECT_EQ(GL_NO_ERROR, glGetError());

  glMatrixMode(GL_MODELVIEW);
  const GlState before_pick = GlState::Read();
  m_canvas->Pick(context);
  ExpectSame(before_pick, GlState::Read());
  EXPECT_EQ(GL_NO_ERROR, glGetError());
}

// Drawing is not re-entrant: a canvas drawn from inside another canvas's draw is refused, and the
// refused scope changes no GL state and does not count.
TEST_F(CanvasTest, NestedDrawIsRefusedWithoutTouchingGlState) {
  const boost::shared_ptr<Canvas> inner = Canvas::New(Point2<int>(0, 0));
  inner->GetPanel().Add(FilledRect(0, 0, 10, 10));
  int refusals = 0;
  Add(boost::shared_ptr<Scene>(new CallScene([&](Scene::Context& context) {
    GLScope outer(Size2<int>(200, 100), 1, 1);
    EXPECT_EQ(1, GLScope::GetInstanceCount());
    glEnable(GL_LIGHTING);
    const GlState before = GlState::Read();
    const GLboolean lighting = glIsEnabled(GL_LIGHTING);
    const tavix::base::Exception e = CatchException([&] { inner->Draw(context); });
    EXPECT_EQ(100, e.code);
    EXPECT_EQ("TAVIX GENERAL ERROR           : [ s_instance_count <= 1 ]", e.message);
    EXPECT_EQ("src/GLScope.cpp", e.file);
    ExpectSame(before, GlState::Read());
    EXPECT_EQ(lighting, glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(1, GLScope::GetInstanceCount());
    glDisable(GL_LIGHTING);
    ++refusals;
  })));
  Add(inner);  // drawn normally once the refusing scene's scope is closed
  Render();
  EXPECT_EQ(1, refusals);
  EXPECT_EQ(0, GLScope::GetInstanceCount());
  EXPECT_EQ((std::array<int, 4>{255, 0, 0, 255}), ReadPixel(5, 5));
}

// A margin lets shapes that start just outside the window reach into it.
TEST_F(CanvasTest, ViewportMarginWidensTheDrawableRegion) {
  Root().Add(FilledRect(-5, 90, 10, 20));
  tavix::glps::SetViewPortMargin(8, 8);
  Render();
  EXPECT_EQ((std::array<int, 4>{255, 0, 0, 255}), ReadPixel(0, 99));
  EXPECT_EQ((std::array<int, 4>{255, 0, 0, 255}), ReadPixel(4, 90));
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(0, viewport[0]);
  EXPECT_EQ(200, viewport[2]);
}

// The canvas is hit where it appears on the screen; the scene that owns it names the hits.
TEST_F(CanvasTest, PickHitsShapesWhereTheyAreDrawn) {
  m_view->GetScenes()->clear();
  m_canvas->SetOrigin(Point2<int>(100, 10));
  m_canvas->SetScale(2);
  Root().Add(FilledRect(10, 5, 20, 10));  // pixels (120, 20) - (160, 40)
  struct Owner : public Scene {
    boost::shared_ptr<Canvas> canvas;
    void Draw(Context& context) override { canvas->Draw(context); }
    void Pick(Context& context) override {
      tavix::core::LoadPickName(context, this);
      canvas->Pick(context);
    }
  };
  const boost::shared_ptr<Owner> scene(new Owner);
  scene->canvas = m_canvas;
  Add(scene);
  struct {
    int x, y;
    bool hit;
  } const cases[] = {{121, 21, true},  {158, 38, true},  {140, 30, true}, {117, 30, false},
                     {163, 30, false}, {140, 17, false}, {140, 43, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(c.hit ? scene.get() : nullptr, m_view->Pick(Point2<int>(c.x, c.y), 3, m_window.dc()));
  }
}
