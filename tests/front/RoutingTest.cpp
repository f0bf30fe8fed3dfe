// The order in which edits re-route connectors that end on connectors: each connector after the one it
// ends on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChartFixture.h"
#include "gui/ConnectorRouting.h"
#include "gui/gui_private_api.h"
#include "tavix/apl/ConnectorImpl.h"

namespace {

using tavix::apl::Connector;
using tavix::apl::Part;
using tavix::apl::WinView;
using tavix::test::P;
using tavix::test::V;

// A connector that logs its name whenever it routes.
class LoggingConnector : public tavix::apl::ConnectorImpl {
 public:
  LoggingConnector(const std::string& name, std::vector<std::string>* log,
                   const tavix::apl::ConnectorTerminal& src, const tavix::apl::SketchPlane* plane)
      : ConnectorImpl(TYPE_NORMAL, src, tavix::apl::Setting::Instance()->GetConnectorDesign0(), plane),
        m_name(name),
        m_log(log) {}
  void Update() override {
    m_log->push_back(m_name);
    ConnectorImpl::Update();
  }

 private:
  std::string m_name;
  std::vector<std::string>* m_log;
};

class RoutingTest : public tavix::test::ChartFixture {
 public:
  // C0 from a to b, C1 from c ending on C0, C2 from e ending on C1; put in the order C2, C1, C0 after
  // the parts, so that ascending ids are the reverse of the routing order.
  void SetUp() override {
    view = OpenChart("main");
    a = Add(view, NewPart(view, tavix::test::ProcessInfo("a"), P(20, 20)));
    b = Add(view, NewPart(view, tavix::test::ProcessInfo("b"), P(20, 200)));
    c = Add(view, NewPart(view, tavix::test::ProcessInfo("c"), P(200, 20)));
    e = Add(view, NewPart(view, tavix::test::ProcessInfo("e"), P(300, 20)));
    c0 = Make("C0", Joint(a, 3));
    c1 = Make("C1", Joint(c, 3));
    c2 = Make("C2", Joint(e, 3));
    c0->SetDstTerminal(Joint(b, 1));
    c1->SetDstTerminal(OnConnector(c0));
    c2->SetDstTerminal(OnConnector(c1));
    Add(view, c2);
    Add(view, c1);
    Add(view, c0);
    ASSERT_EQ(9, Id(view, c0));
  }

  boost::shared_ptr<Connector> Make(const std::string& name, const tavix::apl::ConnectorTerminal& src) {
    return boost::make_shared<LoggingConnector>(name, &log, src, view->GetSketchPlane());
  }

  // Each connector routed at least once, and its first routing after a routing of its target.
  void ExpectTargetsFirst() {
    const auto first = [&](const std::string& name) { return std::find(log.begin(), log.end(), name); };
    ASSERT_NE(log.end(), first("C0"));
    ASSERT_NE(log.end(), first("C1"));
    ASSERT_NE(log.end(), first("C2"));
    EXPECT_LT(first("C0"), first("C1"));
    EXPECT_LT(first("C1"), first("C2"));
  }

  WinView* view = nullptr;
  boost::shared_ptr<Part> a, b, c, e;
  boost::shared_ptr<Connector> c0, c1, c2;
  std::vector<std::string> log;
};

TEST_F(RoutingTest, EditingTheInnermostConnectorRoutesEachTargetFirst) {
  log.clear();
  gui::InsertNode(c0, 0, At(P(60, 120)));
  EXPECT_EQ("C0", log.front());
  ExpectTargetsFirst();
  log.clear();
  Manager()->CommitCommand();
  Manager()->Undo();
  EXPECT_EQ("C0", log.front());
  ExpectTargetsFirst();
}

TEST_F(RoutingTest, MovingTheSourcePartOfTheInnermostConnectorRoutesEachTargetFirst) {
  log.clear();
  gui::Translate(a, V(10, 0));
  ExpectTargetsFirst();
  // Every connector hangs on a: all three are affected, in ascending id.
  gui::ConnectorSet affected;
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  view->GetDocument()->GetRepository()->GetAll(entities);
  gui::CollectAffected(entities, {a}, affected);
  EXPECT_EQ((gui::ConnectorSet{c2, c1, c0}), affected);
  // A part that no connector touches affects none; a moved connector is affected itself.
  affected.clear();
  gui::CollectAffected(entities, {b, c}, affected);
  EXPECT_EQ((gui::ConnectorSet{c2, c1, c0}), affected);
  affected.clear();
  gui::CollectAffected(entities, {e}, affected);
  EXPECT_EQ((gui::ConnectorSet{c2}), affected);
}

TEST_F(RoutingTest, AChainDeeperThanTheLimitIsLeftUnrouted) {
  log.clear();
  EXPECT_FALSE(gui::UpdateRecursively(1, 0, c2));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(gui::UpdateRecursively(2, 0, c2));
  EXPECT_EQ((std::vector<std::string>{"C0", "C1", "C2"}), log);
}

}  // namespace
