#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "ViewFixture.h"

using tavix::base::Box3;
using tavix::base::Cacosys3;
using tavix::base::Point2;
using tavix::base::Point3;
using tavix::base::Rotation3;
using tavix::base::Size2;
using tavix::base::Vector2;
using tavix::core::View;
using tavix::test::CallScene;
using tavix::test::CatchException;
using tavix::test::GetGlInteger;
using tavix::test::GlWindow;
using tavix::test::ReadPixel;

namespace {

const char kGlErrorText[] = "TAVIX GENERAL ERROR           : [ 0 == glGetError() ]";

void ExpectPoint(const Point3<double>& expected, const Point3<double>& actual) {
  EXPECT_NEAR(expected.x, actual.x, 1e-9);
  EXPECT_NEAR(expected.y, actual.y, 1e-9);
  EXPECT_NEAR(expected.z, actual.z, 1e-9);
}

// A window and a view with a given setting, before any Resize.
class ViewTest : public testing::Test {
 protected:
  ViewTest() : m_window(200, 100), m_view(View::New()) {}
  void SetUp() override { ASSERT_TRUE(m_window.ok()); }
  void Set(int width, int height, double scale) {
    m_view->SetSetting(View::Setting(Size2<int>(width, height), scale));
  }

  GlWindow m_window;
  boost::shared_ptr<View> m_view;
};

}  // namespace

TEST_F(ViewTest, NewViewAndSettings) {
  EXPECT_EQ(1.0, m_view->GetScale());
  EXPECT_EQ(Size2<int>(0, 0), m_view->GetViewportSize());
  EXPECT_EQ(Cacosys3<double>(), m_view->GetCacosys());
  View::Setting s;
  m_view->GetSetting(s);
  EXPECT_EQ(Size2<int>(0, 0), s.screen_size);
  EXPECT_EQ(1.0, s.viewing_size);
  EXPECT_EQ(1.0, s.std_viewing_size);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));

  View::Setting stored(Size2<int>(640, 480), 7.5);
  stored.viewing_pos =
      Cacosys3<double>(Rotation3<double>(Point3<double>(0, 0, 1), 0.3), Point3<double>(1, 2, 3));
  stored.std_viewing_size = 5;
  View::Setting copy;
  copy = stored;
  m_view->SetSetting(copy);
  m_view->GetSetting(s);
  EXPECT_EQ(stored.screen_size, s.screen_size);
  EXPECT_EQ(stored.viewing_pos, s.viewing_pos);
  EXPECT_EQ(7.5, s.viewing_size);
  EXPECT_EQ(5.0, s.std_viewing_size);
  // SetSetting leaves the GL viewport alone.
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(200, viewport[2]);
  EXPECT_EQ(100, viewport[3]);
  m_view->ResetZoom();
  EXPECT_EQ(5.0, m_view->GetScale());
}

TEST_F(ViewTest, ScreenAndWorldAtTheCorners) {
  Set(200, 100, 10);
  EXPECT_DOUBLE_EQ(0.2, m_view->GetPixelSize());
  struct Case {
    Point2<int> pixel;
    Point3<double> world;
  };
  const Case cases[] = {
      {Point2<int>(0, 0), Point3<double>(-20, 10, 0)},    {Point2<int>(200, 0), Point3<double>(20, 10, 0)},
      {Point2<int>(0, 100), Point3<double>(-20, -10, 0)}, {Point2<int>(200, 100), Point3<double>(20, -10, 0)},
      {Point2<int>(100, 50), Point3<double>(0, 0, 0)},    {Point2<int>(150, 25), Point3<double>(10, 5, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixel.x << ", " << c.pixel.y);
    ExpectPoint(c.world, m_view->ScreenToViewPlane(c.pixel));
    ExpectPoint(c.world, m_view->ScreenToWorld(c.pixel));
    EXPECT_EQ(c.pixel, m_view->WorldToScreen(c.world));
  }
  // Truncated toward zero, not rounded.
  EXPECT_EQ(Point2<int>(100, 50), m_view->WorldToScreen(Point3<double>(0.19, -0.19, 0)));
  EXPECT_EQ(Point2<int>(99, 50), m_view->WorldToScreen(Point3<double>(-0.01, 0, 0)));
}

TEST_F(ViewTest, ScreenAndWorldThroughAMovedRotatedCamera) {
  Set(200, 100, 10);
  // A quarter turn about z, looking at (5, 5, 1).
  m_view->SetCacosys(
      Cacosys3<double>(Rotation3<double>(Point3<double>(0, 0, 2), M_PI / 2), Point3<double>(5, 5, 1)));
  ExpectPoint(Point3<double>(-20, 10, 0), m_view->ScreenToViewPlane(Point2<int>(0, 0)));
  // Screen right is world +y, screen up is world -x.
  ExpectPoint(Point3<double>(-5, -15, 1), m_view->ScreenToWorld(Point2<int>(0, 0)));
  ExpectPoint(Point3<double>(5, 7, 1), m_view->ScreenToWorld(Point2<int>(110, 50)));
  EXPECT_EQ(Point2<int>(110, 50), m_view->WorldToScreen(Point3<double>(5, 7.0001, 1)));
  EXPECT_EQ(Point2<int>(100, 60),
            m_view->WorldToScreen(Point3<double>(7.0001, 5, 1)));  // world +x is screen down
}

TEST_F(ViewTest, FarAwayPointsClampToThePixelRange) {
  Set(200, 100, 1e-6);
  const Point2<int> p = m_view->WorldToScreen(Point3<double>(1e300, -1e300, 0));
  EXPECT_EQ(std::numeric_limits<int>::max(), p.x);
  EXPECT_EQ(std::numeric_limits<int>::max(), p.y);
}

TEST_F(ViewTest, ResizeKeepsTheTopLeftWorldPointAndThePixelSize) {
  Set(400, 300, 10);
  const Point3<double> top_left = m_view->ScreenToWorld(Point2<int>(0, 0));
  const double pixel = m_view->GetPixelSize();
  m_view->Resize(Size2<int>(800, 600));
  EXPECT_DOUBLE_EQ(20.0, m_view->GetScale());
  EXPECT_EQ(Size2<int>(800, 600), m_view->GetViewportSize());
  ExpectPoint(top_left, m_view->ScreenToWorld(Point2<int>(0, 0)));
  EXPECT_DOUBLE_EQ(pixel, m_view->GetPixelSize());
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(800, viewport[2]);
  EXPECT_EQ(600, viewport[3]);
  // The default scale is scaled along.
  m_view->Zoom(4);
  m_view->ResetZoom();
  EXPECT_DOUBLE_EQ(20.0, m_view->GetScale());

  // Narrower than high: the shorter side is the width now.
  m_view->Resize(Size2<int>(300, 900));
  EXPECT_DOUBLE_EQ(10.0, m_view->GetScale());
  ExpectPoint(top_left, m_view->ScreenToWorld(Point2<int>(0, 0)));
}

TEST_F(ViewTest, ResizeKeepsTheTopLeftUnderARotatedCamera) {
  Set(400, 300, 10);
  m_view->Rotate(0, 0, 1, 0.7);
  m_view->Rotate(1, 0, 0, 0.2);
  const Point3<double> top_left = m_view->ScreenToWorld(Point2<int>(0, 0));
  m_view->Resize(Size2<int>(250, 640));
  ExpectPoint(top_left, m_view->ScreenToWorld(Point2<int>(0, 0)));
}

TEST_F(ViewTest, ResizeToAZeroSideOnlyMarksMinimized) {
  Set(400, 300, 10);
  m_view->SetClearColor(1, 0, 0);
  m_view->Resize(Size2<int>(400, 300));
  View::Setting before;
  m_view->GetSetting(before);
  for (const Size2<int> size :
       {Size2<int>(0, 600), Size2<int>(600, 0), Size2<int>(0, 0), Size2<int>(-5, 10)}) {
    m_view->Resize(size);
    View::Setting after;
    m_view->GetSetting(after);
    EXPECT_EQ(before.screen_size, after.screen_size);
    EXPECT_EQ(before.viewing_pos, after.viewing_pos);
    EXPECT_EQ(before.viewing_size, after.viewing_size);
    EXPECT_EQ(before.std_viewing_size, after.std_viewing_size);
  }
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(400, viewport[2]);

  // Minimized: Render draws nothing.
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  m_view->Render(m_window.dc());
  EXPECT_EQ((std::array<int, 4>{0, 0, 255, 255}), ReadPixel(5, 5));

  // The next real size is measured against the last real one.
  m_view->Resize(Size2<int>(800, 600));
  EXPECT_DOUBLE_EQ(20.0, m_view->GetScale());
  m_view->Resize(Size2<int>(200, 100));
  m_view->Render(m_window.dc());
  EXPECT_EQ((std::array<int, 4>{255, 0, 0, 255}), ReadPixel(5, 5));
}

TEST_F(ViewTest, ViewWithoutARealSizeTakesTheNewOne) {
  for (const Size2<int> stored : {Size2<int>(0, 0), Size2<int>(0, 300), Size2<int>(400, 0)}) {
    View::Setting s(stored, 10);
    s.viewing_pos.m_o = Point3<double>(1, 2, 0);
    m_view->SetSetting(s);
    m_view->Resize(Size2<int>(200, 100));
    View::Setting after;
    m_view->GetSetting(after);
    EXPECT_EQ(Size2<int>(200, 100), after.screen_size);
    EXPECT_EQ(Point3<double>(1, 2, 0), after.viewing_pos.m_o);
    EXPECT_EQ(10.0, after.viewing_size);
    EXPECT_EQ(10.0, after.std_viewing_size);
  }
}

TEST_F(ViewTest, ZoomAndResetZoom) {
  Set(200, 100, 10);
  m_view->Zoom(2);
  EXPECT_DOUBLE_EQ(5.0, m_view->GetScale());
  m_view->Zoom(0.25);
  EXPECT_DOUBLE_EQ(20.0, m_view->GetScale());
  m_view->SetScale(3);
  EXPECT_DOUBLE_EQ(3.0, m_view->GetScale());
  m_view->ResetZoom();
  EXPECT_DOUBLE_EQ(10.0, m_view->GetScale());
}

TEST_F(ViewTest, FitSphereFitAndFitAll) {
  Set(200, 100, 10);
  m_view->FitSphere(Point3<double>(3, 4, 5), 2.5);
  EXPECT_EQ(Point3<double>(3, 4, 5), m_view->GetCacosys().m_o);
  EXPECT_EQ(2.5, m_view->GetScale());

  m_view->Fit(Box3<double>(Point3<double>(0, 0, 0), Point3<double>(6, 8, 0)));
  EXPECT_EQ(Point3<double>(3, 4, 0), m_view->GetCacosys().m_o);
  EXPECT_DOUBLE_EQ(5.0, m_view->GetScale());

  m_view->Rotate(0, 1, 0, 1.0);
  m_view->FitAll();
  EXPECT_EQ(Point3<double>(0, 0, 0), m_view->GetCacosys().m_o);
  EXPECT_DOUBLE_EQ(std::sqrt(3.0), m_view->GetScale());
  EXPECT_DOUBLE_EQ(10.0, (m_view->ResetZoom(), m_view->GetScale()));  // the default scale is kept
}

TEST_F(ViewTest, FitSphereWithoutAPositiveRadiusThrowsAndChangesNothing) {
  Set(200, 100, 10);
  m_view->SetCacosys(Cacosys3<double>(Rotation3<double>(), Point3<double>(1, 1, 1)));
  for (const double radius : {0.0, -1.0, std::nan("")}) {
    SCOPED_TRACE(radius);
    const tavix::base::Exception e =
        CatchException([&] { m_view->FitSphere(Point3<double>(9, 9, 9), radius); });
    EXPECT_EQ(100, e.code);
    EXPECT_EQ("TAVIX GENERAL ERROR           : [ 0 < radius ]", e.message);
    EXPECT_EQ("src/View.cpp", e.file);
    EXPECT_EQ(Point3<double>(1, 1, 1), m_view->GetCacosys().m_o);
    EXPECT_EQ(10.0, m_view->GetScale());
  }
}

TEST_F(ViewTest, PanMovesWhatIsShownAgainstTheDelta) {
  Set(200, 100, 10);
  for (const double angle : {0.0, 0.9}) {
    SCOPED_TRACE(angle);
    m_view->Rotate(1, 2, 3, angle);
    const Point3<double> shown = m_view->ScreenToWorld(Point2<int>(50, 30));
    m_view->Pan(Vector2<int>(10, -6));
    ExpectPoint(shown, m_view->ScreenToWorld(Point2<int>(40, 36)));
  }
}

TEST_F(ViewTest, RotateComposesWithTheCamera) {
  Set(200, 100, 10);
  m_view->Rotate(0, 0, 1, M_PI / 4);
  m_view->Rotate(0, 0, 1, M_PI / 4);
  ExpectPoint(Point3<double>(0, 1, 0), m_view->GetCacosys().m_r.rotate(Point3<double>(1, 0, 0)));
}

TEST_F(ViewTest, RenderClearsWithTheClearColour) {
  Set(200, 100, 10);
  m_view->Resize(Size2<int>(200, 100));
  m_view->Render(m_window.dc());
  EXPECT_EQ((std::array<int, 4>{0, 0, 0, 0}), ReadPixel(100, 50));
  m_view->SetClearColor(1, 1, 1);
  m_view->Render(m_window.dc());
  EXPECT_EQ((std::array<int, 4>{255, 255, 255, 255}), ReadPixel(0, 0));
  EXPECT_EQ((std::array<int, 4>{255, 255, 255, 255}), ReadPixel(199, 99));
  ASSERT_TRUE(tavix::os::SwapBuffers(m_window.dc()));
  tavix::os::Image image;
  tavix::os::GetFrontImage(m_window.hwnd(), image);
  EXPECT_EQ(std::vector<unsigned char>(200 * 100 * 4, 255), image.pixels);
}

TEST_F(ViewTest, RenderDrawsScenesInOrderThroughTheCamera) {
  Set(200, 100, 50);  // one world unit a pixel
  m_view->Resize(Size2<int>(200, 100));
  m_view->SetCacosys(
      Cacosys3<double>(Rotation3<double>(), Point3<double>(100, -50, 0)));  // pixel (x, y) = (x, -y)
  boost::shared_ptr<tavix::test::RectScene> red(new tavix::test::RectScene(10, -10, 60, -40));
  boost::shared_ptr<tavix::test::RectScene> green(new tavix::test::RectScene(40, -20, 90, -50));
  red->SetColor(1, 0, 0);
  green->SetColor(0, 1, 0);
  m_view->GetScenes()->push_back(red);
  m_view->GetScenes()->push_back(green);
  EXPECT_EQ(m_view->GetScenes(), m_view->GetScenes());
  m_view->Render(m_window.dc());
  EXPECT_EQ((std::array<int, 4>{255, 0, 0, 255}), ReadPixel(20, 15));
  EXPECT_EQ((std::array<int, 4>{0, 255, 0, 255}), ReadPixel(50, 30));  // the later scene on top
  EXPECT_EQ((std::array<int, 4>{0, 0, 0, 0}), ReadPixel(150, 80));
  EXPECT_EQ(1, GetGlInteger(GL_MODELVIEW_STACK_DEPTH));

  m_view->Pan(Vector2<int>(100, 0));
  m_view->Render(m_window.dc());
  EXPECT_EQ((std::array<int, 4>{0, 0, 0, 0}), ReadPixel(20, 15));
}

TEST_F(ViewTest, AStaleGlErrorFailsOneRender) {
  Set(200, 100, 10);
  m_view->Resize(Size2<int>(200, 100));
  glEnable(0xFFFF);  // GL_INVALID_ENUM
  const tavix::base::Exception e = CatchException([&] { m_view->Render(m_window.dc()); });
  EXPECT_EQ(100, e.code);
  EXPECT_EQ(kGlErrorText, e.message);
  EXPECT_EQ("src/View.cpp", e.file);
  m_view->Render(m_window.dc());
}

TEST_F(ViewTest, FortyFailedRendersLeaveRenderingWorking) {
  Set(200, 100, 10);
  m_view->Resize(Size2<int>(200, 100));
  m_view->SetClearColor(0, 0, 1);
  struct Failure {
    const char* name;
    std::function<void(tavix::core::Scene::Context&)> draw;
  };
  const Failure failures[] = {
      {"throws", [](tavix::core::Scene::Context&) { throw std::runtime_error("scene failed"); }},
      {"GL error", [](tavix::core::Scene::Context&) { glEnable(0xFFFF); }},
      {"throws in another matrix mode",
       [](tavix::core::Scene::Context&) {
         glMatrixMode(GL_PROJECTION);
         throw tavix::base::Exception(100, "x", "y", 1);
       }},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.name);
    m_view->GetScenes()->clear();
    m_view->GetScenes()->push_back(boost::shared_ptr<tavix::core::Scene>(new CallScene(failure.draw)));
    for (int i = 0; i < 40; ++i)
      EXPECT_ANY_THROW(m_view->Render(m_window.dc()));
    EXPECT_EQ(1, GetGlInteger(GL_MODELVIEW_STACK_DEPTH));
    m_view->GetScenes()->clear();
    boost::shared_ptr<tavix::test::RectScene> rect(new tavix::test::RectScene(-100, -100, 100, 100));
    rect->SetColor(0, 1, 0);
    m_view->GetScenes()->push_back(rect);
    m_view->Render(m_window.dc());
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
    EXPECT_EQ((std::array<int, 4>{0, 255, 0, 255}), ReadPixel(100, 50));
  }
}
