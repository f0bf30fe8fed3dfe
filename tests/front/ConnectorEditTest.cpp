// Editing a connector selected alone through the view (its ends re-attached, a node inserted, moved
// and removed), the drag taken back when it ends otherwise, and the connector mode's drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandlerFixture.h"
#include "gui/vpc/Operation1.h"
#include "gui/vpc/Operation3.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/core/Repository.h"

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorTerminal;
using tavix::test::P;
using tavix::test::V;
namespace os = tavix::os;

class ConnectorEditTest : public tavix::test::HandlerFixture {
 public:
  void SetUp() override {
    BuildChart();
    tavix::apl::WinView::EnableSnapLines(false);
    tavix::apl::WinView::EnableGrid(false);
  }

  P Last(const std::string& name) { return Vertex(name, connectors[name]->VertexSize() - 1); }

  static bool SameEnd(const ConnectorTerminal& a, const ConnectorTerminal& b) {
    return a.m_type == b.m_type && a.m_part_data.m_joint == b.m_part_data.m_joint &&
           a.m_part_data.m_ptr.lock() == b.m_part_data.m_ptr.lock();
  }
};

TEST_F(ConnectorEditTest, DestinationEndDroppedOnNothingGoesBack) {
  Use(&gui::vpc::Operation3::Instance());
  const ConnectorTerminal before = connectors["c1"]->GetDstTerminal();
  Select("c1");
  const P end = Last("c1");
  Down(end);
  Move(P(150, 200));
  // Until the release the end is a free point that follows the pointer.
  EXPECT_EQ(ConnectorTerminal::TYPE_POINT, connectors["c1"]->GetDstTerminal().m_type);
  EXPECT_EQ(P(150, 200), Last("c1"));
  Up(P(150, 200));
  EXPECT_TRUE(SameEnd(before, connectors["c1"]->GetDstTerminal()));
  EXPECT_EQ(end, Last("c1"));
  EXPECT_EQ(0, Modified());
  EXPECT_FALSE(Manager()->CanUndo());
  // A press on the end and a release without a move leave it too.
  Down(end);
  Up(end);
  EXPECT_TRUE(SameEnd(before, connectors["c1"]->GetDstTerminal()));
  EXPECT_EQ(0, Modified());
}

TEST_F(ConnectorEditTest, DestinationEndDroppedOnAJointIsOneEntry) {
  Use(&gui::vpc::Operation3::Instance());
  const ConnectorTerminal before = connectors["c1"]->GetDstTerminal();
  Select("c1");
  Down(Last("c1"));
  Move(P(200, 100));
  Move(P(298, 40));  // near F's left joint (300, 40)
  Up(P(298, 40));
  const ConnectorTerminal after = connectors["c1"]->GetDstTerminal();
  EXPECT_EQ(ConnectorTerminal::TYPE_PART, after.m_type);
  EXPECT_EQ(parts["F"], after.m_part_data.m_ptr.lock());
  EXPECT_EQ(ConnectorTerminal::JOINT_LEFT_CENTER, after.m_part_data.m_joint);
  EXPECT_EQ(1, Modified());
  EXPECT_EQ("c1", Selected());
  Manager()->Undo();
  EXPECT_TRUE(SameEnd(before, connectors["c1"]->GetDstTerminal()));
  EXPECT_FALSE(Manager()->CanUndo());
}

TEST_F(ConnectorEditTest, SegmentDragInsertsMovesAndRemovesANodeAsOneEntry) {
  Use(&gui::vpc::Operation3::Instance());
  const boost::shared_ptr<Connector> c2 = connectors["c2"];
  Select("c2");
  Down(P(80, 200));
  Move(P(100, 190));
  // The node is inserted at the press point and follows the pointer, not ahead of it.
  ASSERT_EQ(1, c2->NodeSize());
  EXPECT_EQ(At(P(100, 190)), c2->GetNode(0));
  Move(P(80, 210));
  Up(P(80, 210));
  // Released on the straight line between its neighbours: removed again.
  EXPECT_EQ(0, c2->NodeSize());
  EXPECT_EQ(1, Modified());
  EXPECT_EQ(0, Session());
  Manager()->Undo();
  EXPECT_EQ(0, c2->NodeSize());
  EXPECT_FALSE(Manager()->CanUndo());
}

TEST_F(ConnectorEditTest, SegmentDragKeepsAMovedNodeAndUndoRemovesIt) {
  Use(&gui::vpc::Operation3::Instance());
  const boost::shared_ptr<Connector> c2 = connectors["c2"];
  Select("c2");
  Down(P(80, 200));
  Move(P(120, 200));
  Up(P(120, 200));
  ASSERT_EQ(1, c2->NodeSize());
  EXPECT_EQ(At(P(120, 200)), c2->GetNode(0));
  EXPECT_EQ(1, Modified());
  Manager()->Undo();
  EXPECT_EQ(0, c2->NodeSize());
}

TEST_F(ConnectorEditTest, ALoopToItsOwnPartKeepsItsOnlyNode) {
  Use(&gui::vpc::Operation3::Instance());
  // F's bottom (340, 60) down to (340, 90) and back to F's top: the node lies on one line with both ends.
  boost::shared_ptr<Connector> loop = Add(
      view,
      NewConnector(view, Connector::TYPE_NORMAL, Joint(parts["F"], 3), Joint(parts["F"], 1), {P(340, 90)}));
  view->Render();
  Selector()->SelectOnly(loop, view);
  Down(P(340, 90));
  Move(P(350, 95));
  Move(P(340, 95));
  Up(P(340, 95));
  ASSERT_EQ(1, loop->NodeSize());
  EXPECT_EQ(At(P(340, 95)), loop->GetNode(0));
  EXPECT_EQ(1, Modified());
}

TEST_F(ConnectorEditTest, AnInterruptedDragPutsTheConnectorBack) {
  Use(&gui::vpc::Operation3::Instance());
  tavix::apl::WinView* other = OpenChart("other");
  struct Row {
    const char* name;
    std::function<void()> interrupt;
  };
  const Row rows[] = {
      {"Escape", [&] { EXPECT_TRUE(Key(os::VK_ESCAPE)); }},
      {"a mode change",
       [&] {
         tavix::apl::WinView::PopHandler();
         tavix::apl::WinView::PushHandler(&gui::vpc::Operation3::Instance());
       }},
      {"a press in another view", [&] { Send(other, os::WM_LBUTTONDOWN, P(20, 20)); }},
      {"an undo (the front end cancels the top handler first)",
       [&] { tavix::apl::WinView::TopHandler()->OnCancel(); }},
  };
  const boost::shared_ptr<Connector> c1 = connectors["c1"];
  const boost::shared_ptr<Connector> c2 = connectors["c2"];
  const ConnectorTerminal end = c1->GetDstTerminal();
  const P end_vertex = Last("c1");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A grabbed end.
    Select("c1");
    Down(Last("c1"));
    Move(P(150, 200));
    row.interrupt();
    EXPECT_TRUE(SameEnd(end, c1->GetDstTerminal()));
    EXPECT_EQ(end_vertex, Last("c1"));
    // A node inserted into a segment: the session is cancelled.
    Select("c2");
    Down(P(80, 200));
    Move(P(120, 200));
    EXPECT_EQ(1, Session());
    row.interrupt();
    EXPECT_EQ(0, c2->NodeSize());
    EXPECT_EQ(0, Session());
    EXPECT_EQ(0, Modified());
    EXPECT_FALSE(Manager()->CanUndo());
    Up(P(120, 200));
    EXPECT_EQ(0, Modified());
  }
}

TEST_F(ConnectorEditTest, ConnectorModeOnlyDraws) {
  Use(&gui::vpc::Operation1::Instance());
  const int before = ConnectorCount();
  // Nothing to start at A's centre: not handled, nothing selected.
  EXPECT_FALSE(Down(P(80, 40)));
  EXPECT_FALSE(Up(P(80, 40)));
  EXPECT_EQ("", Selected());
  EXPECT_TRUE(Move(P(100, 100)));
  // From F's bottom joint, through a node, to A's right joint.
  EXPECT_TRUE(Down(P(340, 62)));
  EXPECT_FALSE(Up(P(340, 62)));
  EXPECT_TRUE(Move(P(340, 100)));
  EXPECT_TRUE(Down(P(340, 100)));
  // A press on a part that takes no connector there goes on drawing.
  EXPECT_FALSE(Down(P(80, 40)));
  EXPECT_EQ(before, ConnectorCount());
  EXPECT_TRUE(Down(P(122, 40)));
  EXPECT_EQ(before + 1, ConnectorCount());
  EXPECT_EQ(1, Modified());
  EXPECT_EQ("", Selected());
  EXPECT_FALSE(Send(view, os::WM_LBUTTONDBLCLK, P(122, 40)));
}

TEST_F(ConnectorEditTest, ConnectorModeAbandonsItsDrawing) {
  Use(&gui::vpc::Operation1::Instance());
  tavix::apl::WinView* other = OpenChart("other");
  const int before = ConnectorCount();
  const std::size_t scenes = PickWindow(view).size();
  EXPECT_TRUE(Down(P(340, 62)));
  EXPECT_TRUE(Move(P(360, 150)));
  // Input of another view is not the drawing's.
  tavix::apl::WinView::MouseEventArg arg;
  EXPECT_FALSE(gui::vpc::Operation1::Instance().OnRButtonDown(other, arg));
  EXPECT_FALSE(gui::vpc::Operation1::Instance().OnMouseMove(other, arg));
  EXPECT_FALSE(gui::vpc::Operation1::Instance().OnLButtonDown(other, arg));
  arg.m_key = os::VK_ESCAPE;
  EXPECT_FALSE(gui::vpc::Operation1::Instance().OnKeyDown(other, arg));
  EXPECT_TRUE(Key(os::VK_ESCAPE));
  EXPECT_EQ(before, ConnectorCount());
  EXPECT_EQ(scenes, PickWindow(view).size());
  EXPECT_EQ(0, Modified());
  EXPECT_FALSE(Key(os::VK_ESCAPE));
  // A right press in the drawing's view abandons it too.
  EXPECT_TRUE(Down(P(340, 62)));
  EXPECT_TRUE(Send(view, os::WM_RBUTTONDOWN, P(360, 150)));
  EXPECT_EQ(before, ConnectorCount());
  // No drawing while debugging.
  Manager()->SetDebugging(true);
  EXPECT_FALSE(Down(P(340, 62)));
  Manager()->SetDebugging(false);
}

}  // namespace
