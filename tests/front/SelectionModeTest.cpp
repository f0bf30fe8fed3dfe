// The selection mode driven through the view: clicks, Shift-clicks and rubber bands; moves of the
// selection with their one undo entry (and none for a click); drawing new connectors; breakpoints while
// debugging; the context menu and the double click through the call-back table; a command that throws
// in the middle of a gesture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandlerFixture.h"
#include "gui/UnlockFileScope.h"
#include "gui/vpc/Operation3.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/TaskInfo.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/base/Exception.h"
#include "tavix/core/Repository.h"

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorTerminal;
using tavix::test::P;
using tavix::test::V;
namespace os = tavix::os;

class SelectionModeTest : public tavix::test::HandlerFixture {
 public:
  void SetUp() override {
    BuildChart();
    tavix::apl::WinView::EnableSnapLines(false);
    tavix::apl::WinView::EnableGrid(false);
    Use(&gui::vpc::Operation3::Instance());
  }

  boost::shared_ptr<Connector> NewestConnector() {
    boost::shared_ptr<Connector> newest;
    view->GetDocument()->GetRepository()->Visit(
        [&](int, const boost::shared_ptr<tavix::core::Entity>& entity) {
          if (auto c = boost::dynamic_pointer_cast<Connector>(entity)) {
            bool known = false;
            for (const auto& named : connectors)
              known = known || named.second == c;
            if (!known)
              newest = c;
          }
        });
    return newest;
  }
};

// One gesture (a list of messages at sheet points, Shift held or not) on the chart with a selection
// before it.
TEST_F(SelectionModeTest, GesturesSelectAndMove) {
  enum Msg { DOWN, MOVE, UP };
  struct Step {
    Msg msg;
    P point;
    bool shift;
    bool handled;
  };
  struct Row {
    const char* name;
    const char* before;  // selected before the gesture
    std::vector<Step> steps;
    const char* after;  // selected after it
    int entries;        // undo entries made (the modified count)
    V a_moved;          // A's origin moved by
  };
  const P a(60, 30);  // inside A, away from its joints and breakpoint mark
  const Row rows[] = {
      {"a press on an unselected part selects it; the release changes nothing",
       "",
       {{DOWN, a, false, true}, {UP, a, false, true}},
       "A",
       0,
       V(0, 0)},
      {"a click on one of several selected parts selects it alone, without an entry",
       "A B",
       {{DOWN, a, false, true}, {UP, a, false, true}},
       "A",
       0,
       V(0, 0)},
      {"a Shift-click on one of several selected parts removes it",
       "A B",
       {{DOWN, a, true, true}, {UP, a, true, true}},
       "B",
       0,
       V(0, 0)},
      {"a Shift-press on an unselected part adds it",
       "B",
       {{DOWN, a, true, true}, {UP, a, true, true}},
       "A B",
       0,
       V(0, 0)},
      {"a drag of 2 pixels each way is no move",
       "A",
       {{DOWN, a, false, true}, {MOVE, a + V(2, 2), false, true}, {UP, a + V(2, 2), false, true}},
       "A",
       0,
       V(0, 0)},
      {"a drag of 3 pixels is a move",
       "A",
       {{DOWN, a, false, true}, {MOVE, a + V(3, 0), false, true}, {UP, a + V(3, 0), false, true}},
       "A",
       1,
       V(3, 0)},
      {"a (7, 3) drag with the grid off moves by (7, 3)",
       "",
       {{DOWN, a, false, true},
        {MOVE, a + V(4, 1), false, true},
        {MOVE, a + V(7, 3), false, true},
        {UP, a + V(7, 3), false, true}},
       "A",
       1,
       V(7, 3)},
      {"a drag of two selected parts moves both as one entry",
       "A B",
       {{DOWN, a, false, true}, {MOVE, a + V(10, 5), false, true}, {UP, a + V(10, 5), false, true}},
       "A B",
       1,
       V(10, 5)},
      {"a drag back to its start moves nothing",
       "A",
       {{DOWN, a, false, true},
        {MOVE, a + V(10, 0), false, true},
        {MOVE, a, false, true},
        {UP, a, false, true}},
       "A",
       0,
       V(0, 0)},
      {"a rubber band selects what it covers",
       "F",
       {{DOWN, P(30, 10), false, true}, {MOVE, P(250, 50), false, true}, {UP, P(250, 50), false, true}},
       "A B",
       0,
       V(0, 0)},
      {"a rubber band with Shift toggles a selected and an unselected part",
       "A F",
       {{DOWN, P(30, 10), true, true}, {MOVE, P(250, 50), true, true}, {UP, P(250, 50), true, true}},
       "B F",
       0,
       V(0, 0)},
      {"a click on empty space clears the selection",
       "A",
       {{DOWN, P(20, 100), false, true}, {UP, P(20, 100), false, true}},
       "",
       0,
       V(0, 0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const P a_before = Origin("A");
    const P b_before = Origin("B");
    Select(row.before);
    for (const Step& step : row.steps) {
      Shift(step.shift);
      const bool handled = step.msg == DOWN   ? Down(step.point)
                           : step.msg == MOVE ? Move(step.point)
                                              : Up(step.point);
      EXPECT_EQ(step.handled, handled);
    }
    Shift(false);
    EXPECT_EQ(row.after, Selected());
    EXPECT_EQ(row.entries, Modified());
    EXPECT_EQ(0, Session());
    EXPECT_EQ(a_before + row.a_moved, Origin("A"));
    if (std::string(row.before) == "A B") {
      EXPECT_EQ(Origin("B") - b_before, Origin("A") - a_before);
    }
    // Back to the chart as it was, for the next row.
    while (Manager()->CanUndo())
      Manager()->Undo();
    EXPECT_EQ(a_before, Origin("A"));
    Settle(view);
  }
}

TEST_F(SelectionModeTest, MoveIsOneUndoEntryWithItsConnectors) {
  const P a(60, 30);
  const P c1_end = Vertex("c1", 0);
  Down(a);
  Move(a + V(5, 0));
  Move(a + V(20, 0));
  // The preview moves the part and its connector follows.
  EXPECT_EQ(P(60, 20), Origin("A"));
  EXPECT_EQ(c1_end + V(20, 0), Vertex("c1", 0));
  Up(a + V(20, 0));
  EXPECT_EQ(P(60, 20), Origin("A"));
  EXPECT_EQ(c1_end + V(20, 0), Vertex("c1", 0));
  EXPECT_EQ(1, Modified());
  Manager()->Undo();
  EXPECT_EQ(P(40, 20), Origin("A"));
  EXPECT_EQ(c1_end, Vertex("c1", 0));
  EXPECT_FALSE(Manager()->CanUndo());
}

TEST_F(SelectionModeTest, SnappedDragLandsWhereItsPreviewWas) {
  tavix::apl::WinView::EnableGrid(true);
  const P a(60, 30);
  Down(a);
  Move(a + V(8, 3));
  const P preview = Origin("A");
  Move(a + V(9, 4));
  const P preview2 = Origin("A");
  Up(a + V(9, 4));
  EXPECT_EQ(preview2, Origin("A"));
  EXPECT_EQ(1, Modified());
  // Snapped: the move is not the plain drag of (9, 4).
  EXPECT_NE(P(49, 24), Origin("A"));
  (void)preview;
}

TEST_F(SelectionModeTest, EscapeMidDragRestores) {
  const P a(60, 30);
  const P c1_end = Vertex("c1", 0);
  Down(a);
  Move(a + V(30, 10));
  EXPECT_EQ(P(70, 30), Origin("A"));
  EXPECT_EQ(c1_end + V(30, 10), Vertex("c1", 0));
  EXPECT_TRUE(Key(os::VK_ESCAPE));
  EXPECT_EQ(P(40, 20), Origin("A"));
  EXPECT_EQ(c1_end, Vertex("c1", 0));
  EXPECT_FALSE(Up(a + V(30, 10)));
  EXPECT_EQ(0, Modified());
  EXPECT_FALSE(Manager()->CanUndo());
  // Other keys are not the selection mode's.
  EXPECT_FALSE(Key('A'));
}

TEST_F(SelectionModeTest, DrawsANewConnectorAsOneEntry) {
  const int before = ConnectorCount();
  // F's bottom joint is (340, 60): a press beside it starts a connector.
  EXPECT_TRUE(Down(P(340, 62)));
  // While drawing, neither the release nor a move is the selection mode's to handle.
  EXPECT_FALSE(Up(P(340, 62)));
  EXPECT_FALSE(Move(P(340, 100)));
  // A press on empty space adds a node, snapped to the grid when it is on (pitch 10).
  tavix::apl::WinView::EnableGrid(true);
  EXPECT_TRUE(Down(P(341, 101)));
  Up(P(341, 101));
  tavix::apl::WinView::EnableGrid(false);
  EXPECT_EQ(before, ConnectorCount());
  EXPECT_EQ(0, Modified());
  // A's right joint (120, 40) ends it.
  EXPECT_TRUE(Down(P(122, 40)));
  EXPECT_EQ(before + 1, ConnectorCount());
  EXPECT_EQ(1, Modified());
  boost::shared_ptr<Connector> drawn = NewestConnector();
  ASSERT_TRUE(drawn);
  ASSERT_EQ(1, drawn->NodeSize());
  EXPECT_EQ(At(P(340, 100)), drawn->GetNode(0));
  EXPECT_EQ(ConnectorTerminal::TYPE_PART, drawn->GetSrcTerminal().m_type);
  EXPECT_EQ(parts["F"], drawn->GetSrcTerminal().m_part_data.m_ptr.lock());
  EXPECT_EQ(ConnectorTerminal::JOINT_CENTER_BOTTOM, drawn->GetSrcTerminal().m_part_data.m_joint);
  EXPECT_EQ(parts["A"], drawn->GetDstTerminal().m_part_data.m_ptr.lock());
  EXPECT_EQ(ConnectorTerminal::JOINT_RIGHT_CENTER, drawn->GetDstTerminal().m_part_data.m_joint);
  EXPECT_TRUE(Drawn(view, drawn));
  Up(P(122, 40));
  Manager()->Undo();
  EXPECT_EQ(before, ConnectorCount());
}

TEST_F(SelectionModeTest, EndsANewConnectorOnAConnector) {
  EXPECT_TRUE(Down(P(340, 62)));
  Up(P(340, 62));
  // The middle of c2's segment (80, 160)-(80, 240).
  EXPECT_TRUE(Down(P(80, 200)));
  boost::shared_ptr<Connector> drawn = NewestConnector();
  ASSERT_TRUE(drawn);
  const ConnectorTerminal dst = drawn->GetDstTerminal();
  EXPECT_EQ(ConnectorTerminal::TYPE_CONNECTOR, dst.m_type);
  EXPECT_EQ(connectors["c2"], dst.m_connector_data.m_ptr.lock());
  EXPECT_EQ(0, dst.m_connector_data.m_vertex_id);
  const P v0 = Vertex("c2", 0), v1 = Vertex("c2", 1);
  EXPECT_DOUBLE_EQ(static_cast<double>(200 - v0.y) / (v1.y - v0.y), dst.m_connector_data.m_param);
  EXPECT_EQ(1, Modified());
}

TEST_F(SelectionModeTest, NoConnectorFromAnEndPartOrAPartWithItsConnector) {
  const int before = ConnectorCount();
  // E's bottom joint (80, 280), A's left joint (40, 40): each press selects the part instead.
  for (const P& point : {P(80, 278), P(40, 40)}) {
    Down(point);
    Up(point);
    Move(point + V(0, 30));
    Down(point + V(0, 30));
    Up(point + V(0, 30));
  }
  EXPECT_EQ(before, ConnectorCount());
  EXPECT_EQ(0, Modified());
}

TEST_F(SelectionModeTest, AbandonedDrawingLeavesTheChart) {
  struct Row {
    const char* name;
    std::function<void()> abandon;
  };
  const Row rows[] = {
      {"Escape", [&] { EXPECT_TRUE(Key(os::VK_ESCAPE)); }},
      {"a right press in the view", [&] { EXPECT_TRUE(Send(view, os::WM_RBUTTONDOWN, P(200, 250))); }},
      {"a mode change",
       [&] {
         tavix::apl::WinView::PopHandler();
         tavix::apl::WinView::PushHandler(&gui::vpc::Operation3::Instance());
       }},
  };
  const int before = ConnectorCount();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::size_t scenes = PickWindow(view).size();
    Down(P(340, 62));
    Up(P(340, 62));
    Move(P(360, 150));
    EXPECT_EQ(scenes + 1, PickWindow(view).size() + 1);  // the preview is not pickable
    boost::shared_ptr<Connector> preview;
    row.abandon();
    EXPECT_EQ(before, ConnectorCount());
    EXPECT_EQ(scenes, PickWindow(view).size());
    EXPECT_EQ(0, Modified());
    EXPECT_FALSE(Manager()->CanUndo());
    // The next press on empty space draws no node: it starts a rubber band.
    EXPECT_TRUE(Down(P(200, 250)));
    Up(P(200, 250));
    EXPECT_EQ(before, ConnectorCount());
  }
}

TEST_F(SelectionModeTest, ContextMenuAndDoubleClickGoThroughTheTable) {
  std::vector<std::string> calls;
  gui::FrontEndCallbacks::Instance().show_context_menu = [&](tavix::apl::WinView*,
                                                             const tavix::apl::WinView::MouseEventArg&) {
    calls.push_back("menu " + Selected());
  };
  gui::FrontEndCallbacks::Instance().show_part_parameter = [&](tavix::apl::WinView*,
                                                               const tavix::apl::WinView::MouseEventArg&) {
    calls.push_back("param");
    return true;
  };
  Select("B");
  // A right click on an unselected part selects it first; press and release go on to the handler below.
  Send(view, os::WM_RBUTTONDOWN, P(60, 30));
  Send(view, os::WM_RBUTTONUP, P(60, 30));
  EXPECT_TRUE(Send(view, os::WM_LBUTTONDBLCLK, P(60, 30)));
  // A right drag (a pan) opens no menu.
  Send(view, os::WM_RBUTTONDOWN, P(100, 250));
  Send(view, os::WM_MOUSEMOVE, P(110, 250));
  Send(view, os::WM_RBUTTONUP, P(110, 250));
  EXPECT_EQ((std::vector<std::string>{"menu A", "param"}), calls);
}

// While debugging a press on a part's breakpoint mark and its release toggle the flag, write only the
// flag to the stored design file and report it.
class BreakpointTest : public SelectionModeTest {
 public:
  void SetUp() override {
    SelectionModeTest::SetUp();
    tavix::apl::TaskInfo info = view->GetDocument()->GetTaskInfo();
    info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
    view->GetDocument()->SetTaskInfo(info);
    ASSERT_TRUE(view->GetDocument()->Save());
    gui::FrontEndCallbacks::Instance().report_breakpoint = [&](bool checked, const std::string& path,
                                                               int id) {
      reports.push_back(std::string(checked ? "B " : "C ") + std::to_string(id) +
                        (path == view->GetDocument()->GetPathName() ? "" : " elsewhere"));
    };
    Manager()->SetDebugging(true);
    view->Render();
  }
  void TearDown() override { Manager()->SetDebugging(false); }

  // The middle of the part's breakpoint mark, relative to m_origin.
  P Mark(const boost::shared_ptr<tavix::apl::Part>& part) {
    const tavix::base::Box2<int> box = part->GetBreakmarkBox();
    const P c = box.center();
    return P(c.x - m_origin.x, c.y - m_origin.y);
  }

  // The stored part of the same id.
  boost::shared_ptr<tavix::apl::Part> Stored(const boost::shared_ptr<tavix::apl::Part>& part) {
    gui::UnlockFileScope unlock(view->GetDocument());
    boost::shared_ptr<tavix::apl::Document> stored = tavix::apl::Document::New();
    EXPECT_TRUE(stored->Open(view->GetDocument()->GetPathName(), nullptr));
    return boost::dynamic_pointer_cast<tavix::apl::Part>(stored->GetRepository()->Get(Id(view, part)));
  }

  std::vector<std::string> reports;
};

TEST_F(BreakpointTest, TogglesWritesOnlyTheFlagAndReports) {
  const boost::shared_ptr<tavix::apl::Part> a = parts["A"];
  const std::string id = std::to_string(Id(view, a));
  // An unsaved change of the open program stays out of the file.
  a->SetOrigin(a->GetOrigin() + V(5, 0));
  EXPECT_TRUE(Down(Mark(a)));
  EXPECT_TRUE(Up(Mark(a)));
  EXPECT_TRUE(a->IsChecked());
  ASSERT_TRUE(Stored(a));
  EXPECT_TRUE(Stored(a)->IsChecked());
  EXPECT_EQ(a->GetOrigin() - V(5, 0), Stored(a)->GetOrigin());
  Down(Mark(a));
  Up(Mark(a));
  EXPECT_FALSE(a->IsChecked());
  EXPECT_FALSE(Stored(a)->IsChecked());
  EXPECT_EQ((std::vector<std::string>{"B " + id, "C " + id}), reports);
  EXPECT_EQ(0, Modified());
  EXPECT_FALSE(Manager()->CanUndo());
  // A press elsewhere on the part selects it and moves nothing while debugging.
  const P origin = Origin("A");
  Down(P(100, 50) + V(5, 0));
  Move(P(130, 60));
  Up(P(130, 60));
  EXPECT_EQ(origin, Origin("A"));
  EXPECT_EQ("A", Selected());
}

TEST_F(BreakpointTest, APartPutSinceTheLastSaveKeepsItsFlag) {
  boost::shared_ptr<tavix::apl::Part> g = NewPart(view, tavix::test::ProcessInfo(), P(200, 200));
  gui::Put(g, view);
  Manager()->CommitCommand();
  view->Render();
  EXPECT_THROW(
      {
        Down(Mark(g));
        Up(Mark(g));
      },
      tavix::base::Exception);
  EXPECT_FALSE(g->IsChecked());
  EXPECT_TRUE(reports.empty());
  // The next press starts clean.
  EXPECT_TRUE(Down(Mark(parts["A"])));
  EXPECT_TRUE(Up(Mark(parts["A"])));
  EXPECT_EQ(1u, reports.size());
}

TEST_F(SelectionModeTest, CommandThrowingMidDragLeavesNoSession) {
  boost::shared_ptr<Connector> c2 = connectors["c2"];
  Select("c2");
  // A press on the middle of c2's segment and a move insert a node (a command of the open session).
  Down(P(80, 200));
  Move(P(100, 200));
  EXPECT_EQ(3, c2->NodeSize() + 2);
  EXPECT_EQ(1, Session());
  // The connector leaves every view, so the release's node move cannot be made.
  view->GetDocument()->GetRepository()->Remove(c2.get());
  EXPECT_THROW(Up(P(100, 200)), tavix::base::Exception);
  EXPECT_EQ(0, Session());
  EXPECT_EQ(0, c2->NodeSize());
  EXPECT_FALSE(Manager()->CanUndo());
  // The next press starts clean: a click selects, a drag moves as one entry.
  view->GetDocument()->GetRepository()->Add(c2);
  const P a(60, 30);
  EXPECT_TRUE(Down(a));
  EXPECT_TRUE(Up(a));
  EXPECT_EQ("A", Selected());
  EXPECT_EQ(0, Session());
  Down(a);
  Move(a + V(10, 0));
  Up(a + V(10, 0));
  EXPECT_EQ(P(50, 20), Origin("A"));
  EXPECT_EQ(1, Modified());
}

}  // namespace
