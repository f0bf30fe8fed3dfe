// The sketch plane drawn on an off-screen context: page-boundary lines and grid dots.
#include <string>

#include <gtest/gtest.h>

#include "SheetView.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/SketchPlaneImpl.h"
#include "tavix/apl/WinView.h"
#include "tavix/zere/Line.h"

namespace {

using tavix::apl::SketchPlane;
using tavix::apl::SketchPlaneImpl;
using tavix::base::Box2;
using tavix::base::Point2;
using tavix::test::Near;
using tavix::test::ReadPixel;

class SketchPlaneDrawTest : public tavix::test::SheetViewFixture {
 protected:
  SketchPlaneImpl& Impl() { return dynamic_cast<SketchPlaneImpl&>(*m_plane); }
  void Draw() { Render(m_plane->GetScene().lock()); }
  // The lines of the last draw as "x0,y0-x1,y1" in order.
  std::vector<std::string> Lines() {
    std::vector<boost::shared_ptr<tavix::glps::Shape> > children;
    Impl().GetPageLines().GetChildren(children);
    std::vector<std::string> out;
    for (const boost::shared_ptr<tavix::glps::Shape>& shape : children) {
      const tavix::glps::Line& line = dynamic_cast<const tavix::glps::Line&>(*shape);
      out.push_back(std::to_string(line.GetStart().x) + "," + std::to_string(line.GetStart().y) + "-" +
                    std::to_string(line.GetEnd().x) + "," + std::to_string(line.GetEnd().y));
    }
    return out;
  }
  // Some pixel of row y (or column x) in [from, to) is dark: a dashed line crosses it.
  static bool DarkInRow(int y, int from, int to) {
    for (int x = from; x < to; ++x)
      if (ReadPixel(x, y)[0] < 80)
        return true;
    return false;
  }
  static bool DarkInColumn(int x, int from, int to) {
    for (int y = from; y < to; ++y)
      if (ReadPixel(x, y)[0] < 80)
        return true;
    return false;
  }
  void SetFrameValid(bool valid) {
    SketchPlane::FrameSetting s = m_plane->GetFrameSetting();
    s.m_is_valid = valid;
    m_plane->SetFrameSetting(s);
  }
};

}  // namespace

TEST_F(SketchPlaneDrawTest, ConversionsThroughTheView) {
  EXPECT_EQ(1.0, m_plane->PixelsPerUnit());
  EXPECT_EQ(Point2<int>(30, 40), m_plane->ToScreen(Point2<int>(30, 40)));
  EXPECT_EQ(Point2<int>(30, 40), m_plane->ToPlane(Point2<int>(30, 40)));
  EXPECT_EQ(Box2<int>(Point2<int>(0, 0), Point2<int>(200, 200)), Impl().GetVisibleArea());
  SetScale(200);  // two units per pixel, the plane origin (world (-100, 100)) at pixel (50, 50)
  EXPECT_EQ(0.5, m_plane->PixelsPerUnit());
  EXPECT_EQ(Point2<int>(65, 70), m_plane->ToScreen(Point2<int>(30, 40)));
  EXPECT_EQ(Point2<int>(-40, -20), m_plane->ToPlane(Point2<int>(30, 40)));
}

TEST_F(SketchPlaneDrawTest, DashedLinesOnThePageBoundariesInsideTheVisibleArea) {
  m_plane->SetFrame(Box2<int>(Point2<int>(50, 60), Point2<int>(150, 160)));
  Draw();
  const std::vector<std::string> expected = {"0,60-200,60", "0,160-200,160", "50,0-50,200", "150,0-150,200"};
  EXPECT_EQ(expected, Lines());
  EXPECT_TRUE(DarkInRow(60, 0, 40));
  EXPECT_TRUE(DarkInRow(160, 0, 40));
  EXPECT_TRUE(DarkInColumn(50, 0, 50));
  EXPECT_TRUE(DarkInColumn(150, 170, 200));
  // Between the lines the background shows, and so it does with the grid switched off.
  EXPECT_TRUE(Near(ReadPixel(100, 110), 128, 128, 128));
  EXPECT_FALSE(DarkInRow(110, 0, 40));
  EXPECT_EQ(0, Impl().GetGrid().GetColor().rgba.a());
}

TEST_F(SketchPlaneDrawTest, NoLinesBetweenBoundariesInvalidOrEmptyFrames) {
  struct Case {
    Box2<int> frame;
    bool valid;
  };
  const Case cases[] = {
      {Box2<int>(Point2<int>(-1000, -1000), Point2<int>(1000, 1000)), true},  // boundaries outside
      {Box2<int>(Point2<int>(50, 60), Point2<int>(150, 160)), false},         // lines switched off
      {Box2<int>(Point2<int>(50, 60), Point2<int>(50, 160)), true},           // width 0
      {Box2<int>(Point2<int>(50, 60), Point2<int>(150, 60)), true},           // height 0
      {Box2<int>(), true},                                                    // empty box
  };
  for (const Case& c : cases) {
    m_plane->SetFrame(c.frame);
    SetFrameValid(c.valid);
    Draw();
    EXPECT_TRUE(Lines().empty()) << c.frame.m_lower.x << " " << c.frame.m_upper.x << " " << c.valid;
    EXPECT_FALSE(DarkInRow(60, 0, 200));
    EXPECT_FALSE(DarkInColumn(50, 0, 200));
  }
}

// Pages of fewer than 4 pixels a side get no lines, so that a view zoomed far out draws no more lines
// than one at the zoom's limits.
TEST_F(SketchPlaneDrawTest, PagesOfAFewPixelsGetNoLines) {
  struct Case {
    int width, height;
    double scale;
    std::size_t lines;
  };
  const Case cases[] = {
      {4, 4, 100, 2u * 51u},  // a line every 4 pixels across 0..200
      {4, 100, 100, 51u + 3u}, {3, 100, 100, 0u},
      {100, 3, 100, 0u},       {8, 8, 200, 2u * 50u},  // 8 units at half a pixel each, across -100..300
      {7, 8, 200, 0u},         {840, 1188, 1e8, 0u},   // an A4 page at a millionth of a pixel a unit
      {840, 1188, 1e5, 0u},
  };
  for (const Case& c : cases) {
    SetScale(c.scale);
    m_plane->SetFrame(Box2<int>(Point2<int>(0, 0), Point2<int>(c.width, c.height)));
    Draw();
    EXPECT_EQ(c.lines, Lines().size()) << c.width << " x " << c.height << " at " << c.scale;
  }
}

TEST_F(SketchPlaneDrawTest, GridDotsAtMultiplesOfThePitchWhileSwitchedOnAndBelowScale500) {
  SetFrameValid(false);
  tavix::apl::WinView::EnableGrid(true);
  Draw();
  const tavix::glps::Color grid = tavix::apl::Setting::Instance()->GetGridColor();
  EXPECT_EQ(grid, Impl().GetGrid().GetColor());
  // The grid colour (drawn as it is, or blended over grey) at a dot, grey between dots.
  const double a = grid.rgba.a() / 255.0;
  const int r = grid.rgba.r(), blended = static_cast<int>(r * a + 128 * (1 - a));
  for (const Point2<int>& p : {Point2<int>(20, 20), Point2<int>(100, 50), Point2<int>(190, 180)}) {
    // A dot of two pixels covers p's upper-left neighbour; p - 2 lies outside it.
    for (const Point2<int>& q : {p, Point2<int>(p.x - 1, p.y - 1)}) {
      const std::array<int, 4> pixel = ReadPixel(q.x, q.y);
      EXPECT_TRUE(Near(pixel, r, r, r, 8) || Near(pixel, blended, blended, blended, 8)) << q.x << "," << q.y;
    }
    EXPECT_TRUE(Near(ReadPixel(p.x - 3, p.y - 3), 128, 128, 128)) << p.x << "," << p.y;
  }
  EXPECT_TRUE(Near(ReadPixel(25, 25), 128, 128, 128));
  EXPECT_TRUE(Near(ReadPixel(105, 55), 128, 128, 128));
  // The range is counted in pitches: the visible 0..200 is cells 0..20, widened by one.
  EXPECT_EQ(Box2<int>(Point2<int>(-1, -1), Point2<int>(21, 21)), Impl().GetGrid().GetRange());
  EXPECT_EQ(10.0, Impl().GetGrid().GetSpacing());

  // Scale 500 hides the dots.
  SetScale(500);
  Draw();
  EXPECT_EQ(0, Impl().GetGrid().GetColor().rgba.a());
  for (int x = 0; x < 200; x += 3)
    ASSERT_TRUE(Near(ReadPixel(x, 100), 128, 128, 128)) << x;
  // So does the switch.
  SetScale(100);
  tavix::apl::WinView::EnableGrid(false);
  Draw();
  EXPECT_TRUE(Near(ReadPixel(20, 20), 128, 128, 128));
  EXPECT_TRUE(Near(ReadPixel(19, 19), 128, 128, 128));
}

TEST_F(SketchPlaneDrawTest, APitchBelowAHundredthOrTooFineForTheScreenKeepsTheLastRange) {
  SetFrameValid(false);
  tavix::apl::WinView::EnableGrid(true);
  tavix::apl::Setting::Instance()->SetGridPitch(0);
  Draw();
  EXPECT_TRUE(Impl().GetGrid().GetRange().is_null());
  tavix::apl::Setting::Instance()->SetGridPitch(10);
  Draw();
  const Box2<int> range = Impl().GetGrid().GetRange();
  // At 5 units per pixel a pitch of 10 is two pixels: the grid stays as it was.
  SetScale(500 - 1);
  Draw();
  EXPECT_EQ(range, Impl().GetGrid().GetRange());
  EXPECT_EQ(10.0, Impl().GetGrid().GetSpacing());
}

TEST_F(SketchPlaneDrawTest, WithoutAViewOrAfterThePlaneIsGoneNothingIsDrawnOrPicked) {
  m_plane->SetFrame(Box2<int>(Point2<int>(50, 60), Point2<int>(150, 160)));
  const boost::shared_ptr<tavix::core::VisibleEntity::EScene> scene = m_plane->GetScene().lock();
  m_plane->SetView(nullptr);
  Render(scene);
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(DarkInRow(60, 0, 200));
  EXPECT_EQ(nullptr, m_view->Pick(Point2<int>(50, 60), 5, m_window.dc()));
  m_plane->SetView(m_view.get());
  m_plane.reset();
  EXPECT_FALSE(scene->GetEntity());
  Render(scene);
  EXPECT_FALSE(DarkInRow(60, 0, 200));
}
