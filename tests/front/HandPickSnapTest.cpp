// The hand mode's pan, picking the objects under the pointer, the snap of a dragged box or point (snap
// lines before the grid) and the terminal of a point on a connector.
#include <gtest/gtest.h>

#include <vector>

#include "HandlerFixture.h"
#include "gui/FrontEndHelpers.h"
#include "gui/PickSnap.h"
#include "gui/vpc/Operation2.h"
#include "tavix/apl/Navigator.h"
#include "tavix/apl/Setting.h"

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorTerminal;
using tavix::base::Box2;
using tavix::test::P;
using tavix::test::V;
namespace os = tavix::os;

class HandModeTest : public tavix::test::HandlerFixture {
 public:
  void SetUp() override {
    BuildChart();
    Use(&gui::vpc::Operation2::Instance());
  }
  // Where A's origin is drawn, in window pixels.
  P Shown() { return Pixel(view, parts["A"]->GetOrigin()); }
};

TEST_F(HandModeTest, ALeftDragPansTheViewOfItsPress) {
  const P before = Shown();
  EXPECT_TRUE(Down(P(200, 100)));
  EXPECT_TRUE(Move(P(215, 100)));
  EXPECT_TRUE(view->IsViewOperation());
  // The pan moved the sheet under the pixels: further positions are given in pixels.
  tavix::apl::WinView::MouseEventArg arg;
  arg.m_point = P(230, 100);
  EXPECT_EQ(0, view->WindowProc(os::WM_MOUSEMOVE, arg));
  // The chart followed the pointer by 30 pixels.
  EXPECT_EQ(before + V(30, 0), Shown());
  EXPECT_EQ(1, view->WindowProc(os::WM_MOUSEMOVE, arg));  // the same position again: not handled
  EXPECT_EQ(before + V(30, 0), Shown());
  EXPECT_EQ(0, view->WindowProc(os::WM_LBUTTONUP, arg));
  EXPECT_FALSE(view->IsViewOperation());
  // A hover after the release pans nothing.
  arg.m_point = P(260, 120);
  view->WindowProc(os::WM_MOUSEMOVE, arg);
  EXPECT_EQ(before + V(30, 0), Shown());
}

TEST_F(HandModeTest, AClickOrADoubleClickChangesNothing) {
  const P before = Shown();
  Down(P(200, 100));
  Up(P(200, 100));
  EXPECT_EQ(before, Shown());
  EXPECT_FALSE(view->IsViewOperation());
  EXPECT_FALSE(
      gui::vpc::Operation2::Instance().OnLButtonDBLClick(view, tavix::apl::WinView::MouseEventArg()));
  EXPECT_EQ("", Selected());
}

TEST_F(HandModeTest, LeavingTheModeEndsItsDrag) {
  tavix::apl::WinView* other = OpenChart("other");
  for (bool exit : {true, false}) {
    SCOPED_TRACE(exit ? "OnExit" : "OnCancel");
    const P before = Shown();
    Down(P(200, 100));
    Move(P(210, 100));
    ASSERT_TRUE(view->IsViewOperation());
    // A move in another view does not pan this one.
    tavix::apl::WinView::MouseEventArg arg;
    arg.m_point = P(250, 150);
    EXPECT_FALSE(gui::vpc::Operation2::Instance().OnMouseMove(other, arg));
    if (exit) {
      tavix::apl::WinView::PopHandler();
      tavix::apl::WinView::PushHandler(&gui::vpc::Operation2::Instance());
    } else {
      gui::vpc::Operation2::Instance().OnCancel();
    }
    EXPECT_FALSE(view->IsViewOperation());
    const P after = Shown();
    EXPECT_EQ(before + V(10, 0), after);
    arg.m_point = P(300, 100);
    EXPECT_FALSE(gui::vpc::Operation2::Instance().OnMouseMove(view, arg));
    EXPECT_EQ(after, Shown());
  }
}

class PickSnapTest : public tavix::test::HandlerFixture {
 public:
  void SetUp() override { BuildChart(); }
};

TEST_F(PickSnapTest, ListPickInDrawOrderSinglePickNearest) {
  // c5 runs from B's right side through the middle of F.
  boost::shared_ptr<Connector> c5 =
      Add(view, NewConnector(view, Connector::TYPE_NORMAL, Joint(parts["B"], 4), Joint(parts["F"], 2),
                             {P(260, 40), P(260, 45), P(390, 45), P(390, 100), P(290, 100), P(290, 40)}));
  view->Render();
  const P pixel = Pixel(view, At(P(340, 45)));
  std::vector<boost::shared_ptr<tavix::apl::PlanarObject> > objects;
  std::vector<boost::shared_ptr<tavix::apl::Part> > only_parts;
  boost::shared_ptr<tavix::apl::PlanarObject> nearest;
  boost::shared_ptr<tavix::apl::Part> part;
  boost::shared_ptr<tavix::apl::PlanarObject> none;
  tavix::test::InInputFront(view, [&](tavix::apl::WinView* v) {
    gui::PickSpecified(v, pixel, objects);
    gui::PickSpecified(v, pixel, only_parts);
    nearest = gui::PickSpecified<tavix::apl::PlanarObject>(v, pixel);
    part = gui::PickSpecified<tavix::apl::Part>(v, Pixel(v, At(P(60, 30))));
    none = gui::PickSpecified<tavix::apl::PlanarObject>(v, Pixel(v, At(P(200, 250))));
  });
  // Parts are drawn before connectors.
  ASSERT_EQ(2u, objects.size());
  EXPECT_EQ(parts["F"], objects[0]);
  EXPECT_EQ(c5, objects[1]);
  ASSERT_EQ(1u, only_parts.size());
  EXPECT_EQ(parts["F"], only_parts[0]);
  // The connector, drawn over the part, is the nearer one.
  EXPECT_EQ(c5, nearest);
  EXPECT_EQ(parts["A"], part);
  EXPECT_FALSE(none);
  EXPECT_EQ(5, gui::PickAperture());
}

TEST_F(PickSnapTest, SnapLinesBeatTheGrid) {
  tavix::apl::Setting::Instance()->SetGridPitch(10.0);
  const double d0 = tavix::apl::Setting::Instance()->GetGridSnapDistance0();
  const double d1 = tavix::apl::Setting::Instance()->GetGridSnapDistance1();
  ASSERT_GE(d1, 4.0);
  ASSERT_GE(d0, 2.0);
  boost::shared_ptr<tavix::apl::Navigator> navigator = tavix::apl::Navigator::New();
  tavix::apl::Navigator* nav = navigator.get();
  // A box of 80 x 40 at (43, 27): centre (83, 47); on the grid it goes to (40, 30).
  const P lower = At(P(43, 27));
  const tavix::base::Size2<int> size(80, 40);
  const Box2<int> box(lower, lower + V(80, 40));
  struct Row {
    const char* name;
    bool lines, grid;
    bool target;  // a snap target within range of the centre's x
    V box_dir, point_dir;
  };
  // The grid moves each axis to the nearest multiple of 10 of the sheet (m_origin is one).
  const Row rows[] = {
      {"nothing on", false, false, true, V(0, 0), V(0, 0)},
      {"the grid", false, true, true, V(-3, 3), V(-2, 2)},
      {"snap lines win over the grid", true, true, true, V(2, 0), V(3, 0)},
      {"the grid when no line is in range", true, true, false, V(-3, 3), V(-2, 2)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    navigator->Reset();
    navigator->Attach(m_views.front().get());
    if (row.target)
      navigator->AddPoint(At(P(85, 200)));
    tavix::apl::WinView::EnableSnapLines(row.lines);
    tavix::apl::WinView::EnableGrid(row.grid);
    EXPECT_EQ(row.box_dir, gui::GetSnapDir(nav, lower, size));
    EXPECT_EQ(row.box_dir, gui::GetSnapDir(nav, std::vector<Box2<int> >{box}, box));
    // A point: (82, 48) snaps to (80, 50) on the grid (at the first, smaller distance), to x = 85 on the
    // line.
    EXPECT_EQ(row.point_dir, gui::vpc::GetSnapDir(nav, At(P(82, 48))));
  }
  EXPECT_EQ(size.width(), gui::GetSize(box).width());
}

TEST_F(PickSnapTest, PointsOfAConnectorAsTerminals) {
  const boost::shared_ptr<Connector> c3 = connectors["c3"];
  const P v1 = Vertex("c3", 1), v2 = Vertex("c3", 2);
  ConnectorTerminal terminal;
  // The middle of the segment from (280, 140) to (280, 260).
  ASSERT_TRUE(gui::vpc::GenerateDstTerminal2(c3, At(P(280, 200)), terminal));
  EXPECT_EQ(ConnectorTerminal::TYPE_CONNECTOR, terminal.m_type);
  EXPECT_EQ(c3, terminal.m_connector_data.m_ptr.lock());
  EXPECT_EQ(1, terminal.m_connector_data.m_vertex_id);
  EXPECT_DOUBLE_EQ(static_cast<double>(200 - v1.y) / (v2.y - v1.y), terminal.m_connector_data.m_param);
  // Its vertex.
  ASSERT_TRUE(gui::vpc::GenerateDstTerminal2(c3, At(v1), terminal));
  EXPECT_EQ(1, terminal.m_connector_data.m_vertex_id);
  EXPECT_EQ(0.0, terminal.m_connector_data.m_param);
  // Its end is no point of it to end on; the terminal is reset.
  EXPECT_FALSE(gui::vpc::GenerateDstTerminal2(c3, At(Vertex("c3", 0)), terminal));
  EXPECT_EQ(ConnectorTerminal::TYPE_UNKNOWN, terminal.m_type);
}

}  // namespace
