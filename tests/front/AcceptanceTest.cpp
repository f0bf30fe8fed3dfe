// Where connectors may start and end: one table of (part, point, outgoing connectors, connector given)
// with what is accepted, the joint and the connector type; and ending connectors on connectors.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ChartFixture.h"
#include "gui/IsAcceptableAs.h"

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorTerminal;
using tavix::apl::Part;
using tavix::apl::WinView;
using tavix::test::P;
using tavix::test::V;

class AcceptanceTest : public tavix::test::ChartFixture {
 public:
  void SetUp() override { view = OpenChart("main"); }

  // The window pixel at an offset from a joint of the part.
  P Near(const boost::shared_ptr<Part>& part, int joint, const V& offset) {
    return Pixel(
        view, ConnectorTerminal::CalcPosition(static_cast<ConnectorTerminal::Joint>(joint), part.get(), 0) +
                  offset);
  }

  WinView* view = nullptr;
};

TEST_F(AcceptanceTest, StartsAndEndsOnParts) {
  enum Kind { PROCESS, DECISION, END, START };
  enum Outgoing { NONE, ONE_NORMAL, ONE_TRUE, ONE_FALSE, TRUE_AND_FALSE };
  enum Given { NO_CONNECTOR, BACK_WITHOUT_NODES, BACK_WITH_A_NODE };
  struct Row {
    const char* name;
    bool as_src;
    Kind kind;
    int joint;  // the joint near which the point lies
    V offset;   // from that joint, in sheet units (one pixel each)
    Outgoing outgoing;
    Given given;
    bool accepted;
    int expected_joint;  // when accepted
    int expected_type;   // when accepted as a source
  };
  const Row rows[] = {
      {"10 from joint 3 of a decision: a true connector", true, DECISION, 3, V(0, 10), NONE, NO_CONNECTOR,
       true, 3, 1},
      {"10 on a diagonal", true, DECISION, 3, V(6, 8), NONE, NO_CONNECTOR, true, 3, 1},
      {"beyond 10 from joint 3", true, DECISION, 3, V(0, 11), NONE, NO_CONNECTOR, false, 0, 0},
      {"10.6 on a diagonal", true, DECISION, 3, V(7, 8), NONE, NO_CONNECTOR, false, 0, 0},
      {"the centre of a part", true, PROCESS, 0, V(0, 0), NONE, NO_CONNECTOR, false, 0, 0},
      {"decision sides give false", true, DECISION, 2, V(-3, 0), NONE, NO_CONNECTOR, true, 2, 2},
      {"decision right side gives false", true, DECISION, 4, V(3, 1), NONE, NO_CONNECTOR, true, 4, 2},
      {"a decision's top gives nothing", true, DECISION, 1, V(0, -2), NONE, NO_CONNECTOR, false, 0, 0},
      {"true limit: no second true", true, DECISION, 3, V(0, 0), ONE_TRUE, NO_CONNECTOR, false, 0, 0},
      {"true limit: a false beside it", true, DECISION, 2, V(0, 0), ONE_TRUE, NO_CONNECTOR, true, 2, 2},
      {"false limit: no second false", true, DECISION, 4, V(0, 0), ONE_FALSE, NO_CONNECTOR, false, 0, 0},
      {"false limit: a true beside it", true, DECISION, 3, V(0, 0), ONE_FALSE, NO_CONNECTOR, true, 3, 1},
      {"a decision with both branches", true, DECISION, 3, V(0, 0), TRUE_AND_FALSE, NO_CONNECTOR, false, 0,
       0},
      {"a process part gives one", true, PROCESS, 2, V(0, 0), NONE, NO_CONNECTOR, true, 2, 0},
      {"a process part with one gives no second", true, PROCESS, 2, V(0, 0), ONE_NORMAL, NO_CONNECTOR, false,
       0, 0},
      {"the end part starts nothing", true, END, 3, V(0, 0), NONE, NO_CONNECTOR, false, 0, 0},
      {"the start part starts one", true, START, 3, V(0, 0), NONE, NO_CONNECTOR, true, 3, 0},
      {"back to its own destination without nodes", true, PROCESS, 4, V(0, 0), NONE, BACK_WITHOUT_NODES,
       false, 0, 0},
      {"back to its own destination with a node", true, PROCESS, 4, V(0, 0), NONE, BACK_WITH_A_NODE, true, 4,
       0},
      {"a decision takes at its top", false, DECISION, 1, V(2, -4), NONE, NO_CONNECTOR, true, 1, 0},
      {"a decision takes nowhere else", false, DECISION, 3, V(0, 0), NONE, NO_CONNECTOR, false, 0, 0},
      {"a process part takes at any side", false, PROCESS, 4, V(5, 0), ONE_NORMAL, NO_CONNECTOR, true, 4, 0},
      {"beyond 10 takes nothing", false, PROCESS, 4, V(11, 0), NONE, NO_CONNECTOR, false, 0, 0},
      {"the end part takes", false, END, 1, V(0, 0), NONE, NO_CONNECTOR, true, 1, 0},
      {"the start part takes nothing", false, START, 1, V(0, 0), NONE, NO_CONNECTOR, false, 0, 0},
      {"back to its own source without nodes", false, PROCESS, 1, V(0, 0), NONE, BACK_WITHOUT_NODES, false, 0,
       0},
      {"back to its own source with a node", false, PROCESS, 1, V(0, 0), NONE, BACK_WITH_A_NODE, true, 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WinView* v = view = OpenChart(row.name);
    const std::map<Kind, boost::shared_ptr<tavix::apl::PartInfo> > infos = {
        {PROCESS, tavix::test::ProcessInfo()},
        {DECISION, tavix::test::DecisionInfo()},
        {END, tavix::test::EndPartInfo()},
        {START, tavix::test::GenerateStartOnly(tavix::apl::PartType::PT_OTHER_START)}};
    const boost::shared_ptr<Part> part = Add(v, NewPart(v, infos.at(row.kind), P(100, 100)));
    const boost::shared_ptr<Part> other = Add(v, NewPart(v, tavix::test::ProcessInfo(), P(250, 200)));
    const auto leave = [&](Connector::Type type, int joint) {
      Add(v, NewConnector(v, type, Joint(part, joint), Joint(other, 1)));
    };
    if (row.outgoing == ONE_NORMAL)
      leave(Connector::TYPE_NORMAL, 4);
    if (row.outgoing == ONE_TRUE || row.outgoing == TRUE_AND_FALSE)
      leave(Connector::TYPE_TRUE, 3);
    if (row.outgoing == ONE_FALSE || row.outgoing == TRUE_AND_FALSE)
      leave(Connector::TYPE_FALSE, 2);
    boost::shared_ptr<Connector> given;
    if (row.given != NO_CONNECTOR) {
      // Edited at its source when the row is about sources: its destination is on the part, and back.
      given = row.as_src ? NewConnector(v, Connector::TYPE_NORMAL, Joint(other, 3), Joint(part, 1))
                         : NewConnector(v, Connector::TYPE_NORMAL, Joint(part, 3), Joint(other, 1));
      if (row.given == BACK_WITH_A_NODE)
        given->SetNodes({At(P(20, 300))});
      Add(v, given);
    }
    const P point = Near(part, row.joint, row.offset);
    ConnectorTerminal::Joint joint = ConnectorTerminal::JOINT_UNKNOWN;
    Connector::Type type = Connector::TYPE_UNKNOWN;
    const bool accepted = row.as_src ? gui::IsAcceptableAsSrc(point, v, given.get(), part.get(), joint, type)
                                     : gui::IsAcceptableAsDst(point, v, given.get(), part.get(), joint);
    EXPECT_EQ(row.accepted, accepted);
    if (row.accepted) {
      EXPECT_EQ(row.expected_joint, joint);
      if (row.as_src) {
        EXPECT_EQ(row.expected_type, type);
      }
    }
    EXPECT_EQ(0, Manager()->GetSessionCommandCount());
  }
  // No part: nothing.
  ConnectorTerminal::Joint joint;
  Connector::Type type;
  EXPECT_FALSE(gui::IsAcceptableAsSrc(P(0, 0), view, nullptr, nullptr, joint, type));
  EXPECT_FALSE(gui::IsAcceptableAsDst(P(0, 0), view, nullptr, nullptr, joint));
}

TEST_F(AcceptanceTest, TheOutgoingCountsAndTheDecisionBranches) {
  const boost::shared_ptr<Part> d = Add(view, NewPart(view, tavix::test::DecisionInfo(), P(100, 100)));
  const boost::shared_ptr<Part> x = Add(view, NewPart(view, tavix::test::ProcessInfo(), P(250, 200)));
  Add(view, NewConnector(view, Connector::TYPE_TRUE, Joint(d, 3), Joint(x, 1)));
  Add(view, NewConnector(view, Connector::TYPE_FALSE, Joint(d, 2), Joint(x, 2)));
  Add(view, NewConnector(view, Connector::TYPE_NORMAL, Joint(x, 4), Joint(d, 1)));
  int true_count = 0, false_count = 0;
  EXPECT_EQ(2, gui::isacceptableas__::GetConnectorCount(view, d.get(), true_count, false_count));
  EXPECT_EQ(1, true_count);
  EXPECT_EQ(1, false_count);
  const int types[] = {0, 0, 2, 1, 2};
  for (int joint = 0; joint <= 4; ++joint)
    EXPECT_EQ(types[joint], gui::isacceptableas__::GetDecisionType(
                                static_cast<ConnectorTerminal::Joint>(joint), view, d.get()));
  EXPECT_EQ(-1, gui::isacceptableas__::GetDecisionType(ConnectorTerminal::JOINT_UNKNOWN, view, d.get()));
}

TEST_F(AcceptanceTest, EndingOnAConnectorFollowsItsChainToAPart) {
  const boost::shared_ptr<Part> a = Add(view, NewPart(view, tavix::test::ProcessInfo(), P(20, 20)));
  const boost::shared_ptr<Part> b = Add(view, NewPart(view, tavix::test::ProcessInfo(), P(20, 200)));
  const boost::shared_ptr<Part> c = Add(view, NewPart(view, tavix::test::ProcessInfo(), P(200, 20)));
  // x (being edited) ends on c0; c0 ends on b; c1 ends on c0; loose ends at a free point; on_loose on it.
  const auto make = [&](const boost::shared_ptr<Part>& from, const ConnectorTerminal& to) {
    return Add(view, NewConnector(view, Connector::TYPE_NORMAL, Joint(from, 4), to));
  };
  const boost::shared_ptr<Connector> c0 = make(a, Joint(b, 1));
  const boost::shared_ptr<Connector> c1 = make(b, OnConnector(c0));
  const boost::shared_ptr<Connector> x = make(c, OnConnector(c0));
  const boost::shared_ptr<Connector> loose = make(c, ConnectorTerminal(At(P(380, 280))));
  const boost::shared_ptr<Connector> on_loose = make(a, OnConnector(loose));
  const boost::shared_ptr<Connector> on_x = make(b, OnConnector(x));
  EXPECT_TRUE(gui::IsAcceptableAsDst(view, x.get(), c0.get()));
  EXPECT_TRUE(gui::IsAcceptableAsDst(view, x.get(), c1.get()));
  // A chain back to the connector itself is a cycle.
  EXPECT_FALSE(gui::IsAcceptableAsDst(view, x.get(), on_x.get()));
  // A chain that reaches a free point.
  EXPECT_FALSE(gui::IsAcceptableAsDst(view, x.get(), on_loose.get()));
  EXPECT_FALSE(gui::IsAcceptableAsDst(view, x.get(), loose.get()));
  EXPECT_FALSE(gui::IsAcceptableAsDst(view, x.get(), nullptr));
}

}  // namespace
