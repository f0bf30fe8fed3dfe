// The navigator of a drag in a task view: its guide lines and marks in the view's foreground layer,
// replaced at every search and removed by Clear, Reset and destruction; nothing drawn without a view or a
// layer; the lines and marks as they appear in the window.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <boost/weak_ptr.hpp>

#include "WinViewFixture.h"
#include "tavix/apl/ForegroundLayer.h"
#include "tavix/apl/Navigator.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/zere/LineImpl.h"
#include "tavix/zere/Panel.h"
#include "tavix/zere/Rectangle.h"

namespace {

using tavix::apl::ForegroundLayer;
using tavix::apl::Navigator;
using tavix::base::Box2;
using tavix::base::Point2;
using tavix::base::Vector2;
using tavix::glps::Shape;
using tavix::test::FrontPixel;
using tavix::test::TestView;
typedef Point2<int> P;
typedef Box2<int> B;
typedef Vector2<int> V;
typedef std::array<int, 3> Rgb;
typedef tavix::base::Color4<unsigned char> Rgba;

// The editor's default snap-line and snap-mark colours and connector stroke width.
const Rgba kSnapLineColor(150, 250, 180, 200);
const Rgba kSnapMarkColor(250, 100, 100, 200);
const int kConnectorWidth = 5;

struct Segment {
  P start, end;
  bool operator==(const Segment& s) const { return start == s.start && end == s.end; }
};

std::ostream& operator<<(std::ostream& os, const Segment& s) {
  return os << "(" << s.start.x << "," << s.start.y << ")->(" << s.end.x << "," << s.end.y << ")";
}

std::vector<boost::shared_ptr<Shape> > Children(ForegroundLayer& layer) {
  std::vector<boost::shared_ptr<Shape> > shapes;
  layer.GetPanel().GetChildren(shapes);
  return shapes;
}

// The guide lines in the layer; each must be a solid band in the snap-line colour and the connector
// width.
std::vector<Segment> GuideLines(ForegroundLayer& layer) {
  std::vector<Segment> lines;
  for (const boost::shared_ptr<Shape>& shape : Children(layer)) {
    const tavix::glps::LineImpl* line = dynamic_cast<const tavix::glps::LineImpl*>(shape.get());
    if (!line)
      continue;
    EXPECT_EQ(tavix::glps::Line::DT_POLYGON, line->GetDrawType());
    EXPECT_EQ(tavix::glps::Line::ST_SOLID, line->GetStippleType());
    EXPECT_TRUE(tavix::glps::Stroke(kSnapLineColor, kConnectorWidth) == line->GetStroke());
    EXPECT_EQ(P(0, 0), line->GetPosition());
    lines.push_back(Segment{line->GetStart(), line->GetEnd()});
  }
  return lines;
}

// The square marks in the layer as boxes; each must be filled in the snap-mark colour.
std::vector<B> Marks(ForegroundLayer& layer) {
  std::vector<B> marks;
  for (const boost::shared_ptr<Shape>& shape : Children(layer)) {
    const tavix::glps::Rectangle* mark = dynamic_cast<const tavix::glps::Rectangle*>(shape.get());
    if (!mark || dynamic_cast<const tavix::glps::Panel*>(shape.get()))
      continue;
    EXPECT_TRUE(tavix::glps::Fill(kSnapMarkColor) == mark->GetFill());
    const P at = mark->GetPosition();
    marks.push_back(B(at, P(at.x + mark->GetWidth(), at.y + mark->GetHeight())));
  }
  return marks;
}

class NavigatorTest : public tavix::test::WinViewFixture {
 protected:
  // An open view whose chart shows nothing but the sheet and the layer.
  boost::shared_ptr<TestView> EmptyChartView(const std::string& name) {
    boost::shared_ptr<TestView> view = OpenView(name);
    std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
    view->GetDocument()->GetRepository()->GetAll(entities);
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
      if (tavix::apl::Part* part = dynamic_cast<tavix::apl::Part*>(entity.get()))
        view->GetVEScenes()->Remove(part);
    return view;
  }
};

struct SnapCase {
  const char* name;
  std::vector<P> points;
  std::vector<B> rectangles;
  bool boxes;  // the box search over dragged, else the point search at dragged[0]'s lower corner
  std::vector<B> dragged;
  bool found;
  V displacement;
  std::vector<Segment> lines;
};

TEST_F(NavigatorTest, SearchesDrawTheirGuideLinesAndDestructionRemovesThem) {
  const std::vector<SnapCase> cases = {
      // clang-format off
      {"nothing registered", {}, {}, false, {B(P(10, 10), P(10, 10))}, false, V(0, 0), {}},
      {"a target straight below, far away", {P(100, 900)}, {}, false, {B(P(100, 100), P(100, 100))}, true, V(0, 0), {{P(100, 100), P(100, 900)}}},
      {"dx 3, dy 4 aligns x; a target beside aligns y", {P(3, 4), P(40, 2)}, {}, false, {B(P(0, 0), P(0, 0))}, true, V(3, 2), {{P(3, 2), P(3, 4)}, {P(3, 2), P(40, 2)}}},
      {"the box with the shorter line wins", {}, {B(P(100, 0), P(140, 20))}, true, {B(P(0, 0), P(20, 20)), B(P(116, 50), P(126, 70))}, true, V(-1, 0), {{P(120, 60), P(120, 10)}}},
      // clang-format on
  };
  boost::shared_ptr<TestView> view = OpenView("lines");
  ForegroundLayer& layer = *view->GetForegroundLayer();
  for (const SnapCase& c : cases) {
    SCOPED_TRACE(c.name);
    {
      boost::shared_ptr<Navigator> navigator = Navigator::New();
      navigator->Attach(view.get());
      EXPECT_EQ(view.get(), navigator->GetView());
      for (const P& p : c.points)
        navigator->AddPoint(p);
      for (const B& b : c.rectangles)
        navigator->AddRectangle(b);
      bool found = !c.found;
      const V v = c.boxes ? navigator->SnapToLines(5.0, c.dragged, &found)
                          : navigator->SnapToLines(5.0, c.dragged[0].m_lower, &found);
      EXPECT_EQ(c.found, found);
      EXPECT_EQ(c.displacement, v);
      EXPECT_EQ(c.lines, GuideLines(layer));
      EXPECT_EQ(c.lines.size(), Children(layer).size());
      view->Render();
    }
    EXPECT_TRUE(Children(layer).empty());
  }
}

TEST_F(NavigatorTest, EachSearchReplacesTheLinesAndMarksOfTheLastAndLeavesOtherShapes) {
  boost::shared_ptr<TestView> view = OpenView("replace");
  ForegroundLayer& layer = *view->GetForegroundLayer();
  boost::shared_ptr<tavix::glps::Panel> foreign = tavix::glps::Panel::New();
  layer.GetPanel().Add(foreign);

  boost::shared_ptr<Navigator> navigator = Navigator::New();
  navigator->Attach(view.get());
  navigator->AddPoint(P(0, 100));
  bool found = false;
  EXPECT_EQ(V(0, 0), navigator->SnapToLines(5.0, P(0, 0), &found));
  EXPECT_TRUE(found);
  const std::vector<boost::shared_ptr<Shape> > first = Children(layer);
  // Marks of side trunc(5 x 1.2) = 6 centred on their points; an earlier mark stays.
  navigator->DrawMark(P(50, 50));
  navigator->DrawMark(P(-7, 60));
  EXPECT_EQ((std::vector<B>{B(P(47, 47), P(53, 53)), B(P(-10, 57), P(-4, 63))}), Marks(layer));
  EXPECT_EQ(4u, Children(layer).size());

  // The second search: only its own line is left beside the foreign shape.
  EXPECT_EQ(V(-2, 0), navigator->SnapToLines(5.0, P(2, 10), nullptr));
  const std::vector<boost::shared_ptr<Shape> > second = Children(layer);
  ASSERT_EQ(2u, second.size());
  EXPECT_EQ(foreign, second[0]);
  EXPECT_NE(first[1], second[1]);
  EXPECT_EQ((std::vector<Segment>{{P(0, 10), P(0, 100)}}), GuideLines(layer));
  EXPECT_TRUE(Marks(layer).empty());

  // Clear takes the lines and marks out and keeps the targets.
  navigator->DrawMark(P(50, 50));
  navigator->Clear();
  EXPECT_EQ((std::vector<boost::shared_ptr<Shape> >{foreign}), Children(layer));
  navigator->SnapToLines(5.0, P(0, 0), &found);
  EXPECT_TRUE(found);
  EXPECT_EQ(2u, Children(layer).size());

  // Reset also forgets the targets.
  navigator->Reset();
  EXPECT_EQ((std::vector<boost::shared_ptr<Shape> >{foreign}), Children(layer));
  EXPECT_EQ(V(0, 0), navigator->SnapToLines(5.0, P(0, 0), &found));
  EXPECT_FALSE(found);
  EXPECT_EQ(1u, Children(layer).size());
}

TEST_F(NavigatorTest, WithoutAViewOrALayerItSearchesAndDrawsNothing) {
  const std::vector<B> dragged{B(P(-2, -2), P(2, 2))};
  // Searches and drawing of a navigator whose view gives no layer: the results stand, nothing throws.
  auto expect_search_only = [&](Navigator& navigator) {
    navigator.AddPoint(P(0, 100));
    bool found = false;
    EXPECT_EQ(V(1, 0), navigator.SnapToLines(5.0, P(-1, 0), &found));
    EXPECT_TRUE(found);
    found = false;
    EXPECT_EQ(V(0, 0), navigator.SnapToLines(5.0, dragged, &found));
    EXPECT_TRUE(found);
    navigator.DrawMark(P(0, 0));
    navigator.Clear();
    navigator.Reset();
  };

  {
    SCOPED_TRACE("never attached");
    boost::shared_ptr<Navigator> navigator = Navigator::New();
    EXPECT_EQ(nullptr, navigator->GetView());
    expect_search_only(*navigator);
    navigator->Attach(nullptr);
    EXPECT_EQ(nullptr, navigator->GetView());
  }
  {
    SCOPED_TRACE("a view that has no layer yet");
    boost::shared_ptr<TestView> view = NewView("nolayer");
    ASSERT_EQ(nullptr, view->GetForegroundLayer());
    boost::shared_ptr<Navigator> navigator = Navigator::New();
    navigator->Attach(view.get());
    EXPECT_EQ(view.get(), navigator->GetView());
    expect_search_only(*navigator);
  }
  {
    SCOPED_TRACE("a view that no shared pointer owns");
    TestView view(NewWindow(), m_files.Design("unowned"));
    boost::shared_ptr<Navigator> navigator = Navigator::New();
    navigator->Attach(&view);
    EXPECT_EQ(nullptr, navigator->GetView());
    expect_search_only(*navigator);
  }
  {
    SCOPED_TRACE("a view that is gone");
    boost::shared_ptr<TestView> view = OpenView("gone");
    boost::shared_ptr<ForegroundLayer> layer =
        boost::dynamic_pointer_cast<ForegroundLayer>(view->GetForegroundLayer()->shared_from_this());
    boost::shared_ptr<Navigator> navigator = Navigator::New();
    navigator->Attach(view.get());
    navigator->AddPoint(P(0, 100));
    navigator->SnapToLines(5.0, P(0, 50), nullptr);
    navigator->DrawMark(P(0, 0));
    const std::vector<boost::shared_ptr<Shape> > before = Children(*layer);
    ASSERT_EQ(2u, before.size());
    m_views.clear();
    boost::weak_ptr<TestView> watch = view;
    view.reset();
    ASSERT_TRUE(watch.expired());
    EXPECT_EQ(nullptr, navigator->GetView());
    expect_search_only(*navigator);
    EXPECT_EQ(before, Children(*layer));  // nothing added, nothing taken out of a layer it cannot reach
  }
}

// The colour of c laid with alpha a (0 to 255) over the colour under it.
Rgb Blend(const Rgba& c, int a, const Rgb& under) {
  Rgb out;
  const int rgb[3] = {c.r(), c.g(), c.b()};
  for (int i = 0; i < 3; ++i)
    out[i] = static_cast<int>(std::lround((rgb[i] * a + under[i] * (255 - a)) / 255.0));
  return out;
}

bool Near(const Rgb& a, const Rgb& b) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(a[i] - b[i]) > 3)
      return false;
  return true;
}

// A mark is centred on its point; at the ends of int's range it stays there, its corner within int.
TEST_F(NavigatorTest, MarksAtExtremePoints) {
  boost::shared_ptr<TestView> view = OpenView("extreme");
  ForegroundLayer& layer = *view->GetForegroundLayer();
  boost::shared_ptr<Navigator> navigator = Navigator::New();
  navigator->Attach(view.get());
  const struct {
    P point, corner;  // the mark's side is 6
  } cases[] = {
      {P(INT_MIN, INT_MIN), P(INT_MIN, INT_MIN)},
      {P(INT_MAX, INT_MAX), P(INT_MAX - 3, INT_MAX - 3)},
      {P(INT_MIN + 3, INT_MAX), P(INT_MIN, INT_MAX - 3)},
      {P(INT_MIN + 2, 0), P(INT_MIN, -3)},
  };
  for (const auto& c : cases) {
    navigator->Clear();
    navigator->DrawMark(c.point);
    const std::vector<boost::shared_ptr<Shape> > shapes = Children(layer);
    ASSERT_EQ(1u, shapes.size());
    EXPECT_EQ(c.corner, shapes[0]->GetPosition()) << c.point.x << "," << c.point.y;
    EXPECT_EQ(6, dynamic_cast<const tavix::glps::Rectangle&>(*shapes[0]).GetWidth());
  }
}

TEST_F(NavigatorTest, TheWindowShowsTheGuideLineAndTheMarkOverTheChartUntilReset) {
  boost::shared_ptr<TestView> view = EmptyChartView("pixels");
  // Two pixels a sheet unit, the sheet's origin c at the window's centre (100, 50): a vertical guide line
  // from c + (-20, -15) to c + (-20, 15) crosses pixel (60, 50), a mark at c + (20, 0) covers (140, 50),
  // and the point c + (-10, 0) beside the line, at (80, 50), stays as it was.
  view->GetCore()->SetScale(25.0);
  const P c(0, 0), on_line(60, 50), on_mark(140, 50), beside(80, 50);
  view->Render();
  const Rgb line_under = FrontPixel(view->GetHWnd(), on_line.x, on_line.y);
  const Rgb mark_under = FrontPixel(view->GetHWnd(), on_mark.x, on_mark.y);
  const Rgb beside_under = FrontPixel(view->GetHWnd(), beside.x, beside.y);

  boost::shared_ptr<Navigator> navigator = Navigator::New();
  navigator->Attach(view.get());
  navigator->AddPoint(P(c.x - 20, c.y + 15));
  bool found = false;
  navigator->SnapToLines(5.0, P(c.x - 20, c.y - 15), &found);
  ASSERT_TRUE(found);
  navigator->DrawMark(P(c.x + 20, c.y));
  view->Render();
  const Rgb line_pixel = FrontPixel(view->GetHWnd(), on_line.x, on_line.y);
  const Rgb mark_pixel = FrontPixel(view->GetHWnd(), on_mark.x, on_mark.y);
  EXPECT_TRUE(Near(Blend(kSnapLineColor, 200, line_under), line_pixel))
      << line_pixel[0] << "," << line_pixel[1] << "," << line_pixel[2];
  EXPECT_TRUE(Near(Blend(kSnapMarkColor, 200, mark_under), mark_pixel))
      << mark_pixel[0] << "," << mark_pixel[1] << "," << mark_pixel[2];
  EXPECT_EQ(beside_under, FrontPixel(view->GetHWnd(), beside.x, beside.y));

  navigator->Reset();
  view->Render();
  EXPECT_EQ(line_under, FrontPixel(view->GetHWnd(), on_line.x, on_line.y));
  EXPECT_EQ(mark_under, FrontPixel(view->GetHWnd(), on_mark.x, on_mark.y));
}

}  // namespace
