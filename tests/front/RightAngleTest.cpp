// Moving parts keeps the right angles of their connectors: the node next to a moved end of an L, and
// the end of a straight connector that meets another one at a right angle, as one undo entry with the
// move; the arrow keys' fixed move does the same.
#include <gtest/gtest.h>

#include <vector>

#include "HandlerFixture.h"
#include "gui/vpc/Operation3.h"
#include "gui/vpc/TranslationProc.h"
#include "tavix/apl/DocumentManager.h"

namespace {

using tavix::apl::Connector;
using tavix::test::P;
using tavix::test::V;

// P (20, 20) with an L down from its bottom, bending right at (60, 120) to Q's left side (Q at
// (140, 100)); cH straight from T1's right side (T1 at (20, 200)) to T2's left side (T2 at (300, 200));
// cV straight down from U's bottom (U at (240, 100)) onto cH.
class RightAngleTest : public tavix::test::HandlerFixture {
 public:
  void SetUp() override {
    view = OpenChart("main");
    tavix::apl::WinView::EnableSnapLines(false);
    tavix::apl::WinView::EnableGrid(false);
    using tavix::test::ProcessInfo;
    parts["P"] = Add(view, NewPart(view, ProcessInfo(), P(20, 20)));
    parts["Q"] = Add(view, NewPart(view, ProcessInfo(), P(140, 100)));
    parts["T1"] = Add(view, NewPart(view, ProcessInfo(), P(20, 200)));
    parts["T2"] = Add(view, NewPart(view, ProcessInfo(), P(300, 200)));
    parts["U"] = Add(view, NewPart(view, ProcessInfo(), P(240, 100)));
    connectors["cL"] = Add(view, NewConnector(view, Connector::TYPE_NORMAL, Joint(parts["P"], 3),
                                              Joint(parts["Q"], 2), {P(60, 120)}));
    connectors["cH"] =
        Add(view, NewConnector(view, Connector::TYPE_NORMAL, Joint(parts["T1"], 4), Joint(parts["T2"], 2)));
    // The point of cH straight below U's bottom joint, half a unit on so that truncation lands on it.
    const int x = tavix::apl::ConnectorTerminal::CalcPosition(
                      tavix::apl::ConnectorTerminal::JOINT_CENTER_BOTTOM, parts["U"].get(), 0)
                      .x;
    const P h0 = connectors["cH"]->GetVertex(0), h1 = connectors["cH"]->GetVertex(1);
    connectors["cV"] =
        Add(view, NewConnector(view, Connector::TYPE_NORMAL, Joint(parts["U"], 3),
                               OnConnector(connectors["cH"], 0, (x - h0.x + 0.5) / (h1.x - h0.x))));
    view->Render();
    Use(&gui::vpc::Operation3::Instance());
  }

  // Both segments of the L are orthogonal: down, then right.
  void ExpectL() {
    ASSERT_EQ(3, connectors["cL"]->VertexSize());
    EXPECT_EQ(Vertex("cL", 0).x, Vertex("cL", 1).x);
    EXPECT_EQ(Vertex("cL", 1).y, Vertex("cL", 2).y);
  }
  // cV is vertical and ends on cH's line.
  void ExpectVertical() {
    ASSERT_EQ(2, connectors["cV"]->VertexSize());
    EXPECT_EQ(Vertex("cV", 0).x, Vertex("cV", 1).x);
    EXPECT_EQ(Vertex("cH", 0).y, Vertex("cV", 1).y);
  }
  void Drag(const std::string& part, const V& v) {
    const P inside = Origin(part) + V(10, 10);
    Down(inside);
    Move(inside + V(v.x / 2, v.y / 2));
    Move(inside + v);
    Up(inside + v);
  }
};

TEST_F(RightAngleTest, TheNodeOfAnLFollowsItsMovedPart) {
  const P node = Origin("P") + V(40, 100);
  ASSERT_EQ(At(node), connectors["cL"]->GetNode(0));
  ExpectL();
  Drag("P", V(20, 0));
  EXPECT_EQ(P(40, 20), Origin("P"));
  EXPECT_EQ(At(node + V(20, 0)), connectors["cL"]->GetNode(0));
  ExpectL();
  EXPECT_EQ(1, Modified());
  Manager()->Undo();
  EXPECT_EQ(P(20, 20), Origin("P"));
  EXPECT_EQ(At(node), connectors["cL"]->GetNode(0));
  EXPECT_FALSE(Manager()->CanUndo());
}

TEST_F(RightAngleTest, AStraightConnectorSlidesAlongItsTarget) {
  ExpectVertical();
  const double param = connectors["cV"]->GetDstTerminal().m_connector_data.m_param;
  Drag("U", V(-20, 0));
  EXPECT_EQ(P(220, 100), Origin("U"));
  ExpectVertical();
  // 20 units along cH (within the unit that truncation may take).
  const double length = Vertex("cH", 1).x - Vertex("cH", 0).x;
  EXPECT_NEAR(param - 20 / length, connectors["cV"]->GetDstTerminal().m_connector_data.m_param, 1 / length);
  EXPECT_EQ(1, Modified());
  Manager()->Undo();
  EXPECT_DOUBLE_EQ(param, connectors["cV"]->GetDstTerminal().m_connector_data.m_param);
  ExpectVertical();
}

TEST_F(RightAngleTest, AnArrowKeyMoveKeepsBothAndIsUndoneAtOnce) {
  const P node = Origin("P") + V(40, 100);
  const P cv_end = Vertex("cV", 1);
  std::vector<boost::shared_ptr<tavix::apl::PlanarObject> > objects = {parts["P"], parts["U"]};
  gui::vpc::TranslationProc::Execute(view, objects, V(1, 0), false);
  Manager()->CommitCommand();
  EXPECT_EQ(P(21, 20), Origin("P"));
  EXPECT_EQ(P(241, 100), Origin("U"));
  EXPECT_EQ(At(node + V(1, 0)), connectors["cL"]->GetNode(0));
  ExpectL();
  ExpectVertical();
  EXPECT_EQ(cv_end + V(1, 0), Vertex("cV", 1));
  Manager()->Undo();
  EXPECT_EQ(P(20, 20), Origin("P"));
  EXPECT_EQ(P(240, 100), Origin("U"));
  EXPECT_EQ(At(node), connectors["cL"]->GetNode(0));
  EXPECT_EQ(cv_end, Vertex("cV", 1));
  EXPECT_FALSE(Manager()->CanUndo());
}

TEST_F(RightAngleTest, EscapeMidDragRestoresEverything) {
  const P node = Origin("P") + V(40, 100);
  const P inside = Origin("P") + V(10, 10);
  Down(inside);
  Move(inside + V(25, 5));
  EXPECT_EQ(P(45, 25), Origin("P"));
  Key(tavix::os::VK_ESCAPE);
  EXPECT_EQ(P(20, 20), Origin("P"));
  EXPECT_EQ(At(node), connectors["cL"]->GetNode(0));
  ExpectL();
  Up(inside + V(25, 5));
  EXPECT_EQ(0, Modified());
}

TEST_F(RightAngleTest, AMoveAlongTheLegKeepsTheNode) {
  // Moving P straight down keeps the L orthogonal without moving its node.
  const P node = Origin("P") + V(40, 100);
  Drag("P", V(0, 10));
  EXPECT_EQ(At(node), connectors["cL"]->GetNode(0));
  ExpectL();
}

}  // namespace
