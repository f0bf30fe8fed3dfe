#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ConnectorFixture.h"
#include "fixtures/CatchException.h"
#include "tavix/apl/ConnectorDrawer.h"
#include "tavix/apl/ConnectorImpl.h"
#include "tavix/apl/Geometry.h"

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorTerminal;
using tavix::test::CatchException;
using P = tavix::base::Point2<int>;

class ConnectorTest : public tavix::test::ConnectorFixture {};

void ExpectError(int code, const std::string& text, const std::function<void()>& body) {
  const tavix::base::Exception e = CatchException(body);
  EXPECT_EQ(code, e.code) << e.message;
  EXPECT_NE(std::string::npos, e.message.find(text)) << e.message;
}

TEST_F(ConnectorTest, NewRefusesAnEmptyDesignAndAnInvalidDestination) {
  ExpectError(-50, "[ design ]", [] {
    Connector::New(Connector::TYPE_NORMAL, ConnectorTerminal(P(0, 0)), ConnectorTerminal(P(9, 0)),
                   boost::shared_ptr<tavix::apl::ConnectorDesign>(), nullptr);
  });
  ExpectError(100, "[ m_dst_terminal->IsValid() ]", [] {
    Connector::New(Connector::TYPE_NORMAL, ConnectorTerminal(P(0, 0)), ConnectorTerminal(), MakeDesign(5),
                   nullptr);
  });
}

TEST_F(ConnectorTest, RouteRunsFromThePartJointThroughTheNodesToThePoint) {
  const boost::shared_ptr<tavix::apl::Part> part = MakePart(P(100, 40));
  const boost::shared_ptr<Connector> c =
      Connector::New(Connector::TYPE_NORMAL, ConnectorTerminal(ConnectorTerminal::JOINT_RIGHT_CENTER, part),
                     ConnectorTerminal(P(400, 200)), MakeDesign(5), nullptr);
  EXPECT_EQ((std::vector<P>{P(201, 60), P(400, 200)}), Vertices(*c));
  c->SetNodes({P(300, 60), P(300, 200)});
  EXPECT_EQ(2, c->NodeSize());
  EXPECT_EQ((std::vector<P>{P(201, 60), P(300, 60), P(300, 200), P(400, 200)}), Vertices(*c));
  const tavix::base::Box2<int> box = c->GetBox();
  EXPECT_EQ(P(201, 60), box.m_lower);
  EXPECT_EQ(P(400, 200), box.m_upper);
  // A moved part is followed at the next route.
  part->SetOrigin(P(100, 140));
  c->Update();
  EXPECT_EQ(P(201, 160), c->GetVertex(0));
}

TEST_F(ConnectorTest, ConnectorWhoseSourcePartIsGoneIsNotDrawable) {
  boost::shared_ptr<tavix::apl::Part> part = MakePart(P(100, 40));
  const boost::shared_ptr<Connector> c =
      Connector::New(Connector::TYPE_NORMAL, ConnectorTerminal(ConnectorTerminal::JOINT_RIGHT_CENTER, part),
                     ConnectorTerminal(P(400, 200)), MakeDesign(5), nullptr);
  part.reset();
  EXPECT_FALSE(c->IsDrawable());
  EXPECT_EQ(2, c->VertexSize());  // the last route is kept
  const boost::shared_ptr<Connector> from_connector = PointToPoint(P(0, 0), P(10, 0));
  from_connector->SetSrcTerminal(OnConnector(c, 0, 0.5));
  EXPECT_FALSE(from_connector->IsDrawable());  // a connector never starts on a connector
}

TEST_F(ConnectorTest, NodeEditsCheckTheirIndexesOnBothSides) {
  const boost::shared_ptr<Connector> c = PointToPoint(P(0, 0), P(100, 0), {P(20, 0), P(40, 0)});
  c->InsertNode(2, P(60, 0));
  EXPECT_EQ(P(60, 0), c->GetNode(2));
  EXPECT_EQ(P(100, 0), c->GetVertex(4));
  c->InsertNode(0, P(10, 0));
  EXPECT_EQ((std::vector<P>{P(0, 0), P(10, 0), P(20, 0), P(40, 0), P(60, 0), P(100, 0)}), Vertices(*c));
  ExpectError(100, "[ 0 <= i ]", [&] { c->InsertNode(-1, P(1, 1)); });
  ExpectError(100, "[ i <= (int)m_nodes.size() ]", [&] { c->InsertNode(5, P(1, 1)); });
  struct Case {
    const char* name;
    int code;
    const char* text;
    std::function<void(int)> call;
  };
  const Case cases[] = {
      // clang-format off
      {"GetNode", 100, "[ i < (int)m_nodes.size() ]", [&](int i) { c->GetNode(i); }},
      {"SetNode", 100, "[ i < (int)m_nodes.size() ]", [&](int i) { c->SetNode(i, P(0, 0)); }},
      {"RemoveNode", 100, "[ i < (int)m_nodes.size() ]", [&](int i) { c->RemoveNode(i); }},
      {"MarkNode", -50, "[ i < (int)m_nodes.size() ]", [&](int i) { c->MarkNode(i); }},
      {"GetVertex", 100, "[ vtx_id < (int)m_drawer->m_updated.size() ]", [&](int i) { c->GetVertex(i < 0 ? i : i + 2); }},
      // clang-format on
      {"IsRedundantNode", 100, "[ ( i + 2 ) < (int)m_drawer->m_updated.size() ]",
       [&](int i) { c->IsRedundantNode(i); }},
  };
  for (const Case& k : cases) {
    for (int i : {-1, 4}) {
      SCOPED_TRACE(std::string(k.name) + " " + std::to_string(i));
      ExpectError(k.code, k.text, [&] { k.call(i); });
    }
  }
  EXPECT_EQ(4, c->NodeSize());
  EXPECT_EQ(6, c->VertexSize());
}

TEST_F(ConnectorTest, RemovingTheMarkedNodeClearsTheMark) {
  const boost::shared_ptr<Connector> c = PointToPoint(P(0, 0), P(100, 0), {P(20, 0), P(40, 0), P(60, 0)});
  tavix::apl::ConnectorDrawer* drawer = dynamic_cast<tavix::apl::ConnectorImpl&>(*c).GetDrawer();
  c->MarkNode(1);
  c->RemoveNode(2);
  EXPECT_EQ(1, drawer->GetMarkedNode());  // another node: the mark stays on the same index
  c->RemoveNode(1);
  EXPECT_EQ(-1, drawer->GetMarkedNode());
  c->MarkNode(0);
  c->UnmarkNode();
  EXPECT_EQ(-1, drawer->GetMarkedNode());
}

TEST_F(ConnectorTest, AnEndOnAConnectorWaitsForItsRoute) {
  const boost::shared_ptr<tavix::apl::ConnectorImpl> target = boost::make_shared<tavix::apl::ConnectorImpl>();
  target->SetSrcTerminal(ConnectorTerminal(P(0, 0)));
  EXPECT_EQ(0, target->VertexSize());  // unplaced: an empty route
  EXPECT_TRUE(target->GetBox().is_null());
  Connector::FindResult none;
  target->Find(P(0, 0), none, false);
  EXPECT_EQ(Connector::FindResult::TYPE_NONE, none.m_type);
  EXPECT_TRUE(target->BoundingBox().is_null());

  const boost::shared_ptr<Connector> c = Connector::New(Connector::TYPE_NORMAL, ConnectorTerminal(P(50, 50)),
                                                        OnConnector(target, 0, 0.5), MakeDesign(5), nullptr);
  c->Update();
  EXPECT_EQ(0, c->VertexSize());
  target->SetDstTerminal(ConnectorTerminal(P(100, 0)));
  target->SetDesign(MakeDesign(5));
  ASSERT_EQ(2, target->VertexSize());
  c->Update();
  EXPECT_EQ((std::vector<P>{P(50, 50), P(50, 0)}), Vertices(*c));
}

TEST_F(ConnectorTest, FindPrefersVerticesThenTheNearestSegment) {
  // Stroke 5, node-mark ratio 1.2: marks of side 6, a vertex radius of 6 * sqrt 2.
  const boost::shared_ptr<Connector> c = PointToPoint(P(0, 0), P(100, 0), {P(50, 0), P(50, 100)});
  struct Case {
    P p;
    bool use_width;
    Connector::FindResult::Type type;
    int vertex_id;
    double param;
  };
  const Case cases[] = {
      {P(3, 0), false, Connector::FindResult::TYPE_SRC, 0, -1.0},  // on the first segment, inside the radius
      {P(6, 6), true, Connector::FindResult::TYPE_SRC, 0, -1.0},
      {P(50, 98), true, Connector::FindResult::TYPE_VERTEX, 2, -1.0},
      {P(97, 2), true, Connector::FindResult::TYPE_DST, 3, -1.0},
      {P(20, 4), true, Connector::FindResult::TYPE_SEGMENT, 0, 0.4},
      {P(20, 6), true, Connector::FindResult::TYPE_NONE, -1, -1.0},
      {P(20, 6), false, Connector::FindResult::TYPE_SEGMENT, 0, 0.4},
      {P(-500, 900), false, Connector::FindResult::TYPE_SEGMENT, 1, 1.0},
  };
  for (const Case& k : cases) {
    Connector::FindResult r;
    c->Find(k.p, r, k.use_width);
    SCOPED_TRACE(std::to_string(k.p.x) + ", " + std::to_string(k.p.y));
    EXPECT_EQ(k.type, r.m_type);
    EXPECT_EQ(k.vertex_id, r.m_vertex_id);
    EXPECT_DOUBLE_EQ(k.param, r.m_param);
  }
}

TEST_F(ConnectorTest, AnEndOnAConnectorFollowsItsNodes) {
  const boost::shared_ptr<Connector> a = PointToPoint(P(0, 0), P(100, 0));
  const boost::shared_ptr<Connector> b = Connector::New(Connector::TYPE_NORMAL, ConnectorTerminal(P(50, 50)),
                                                        OnConnector(a, 0, 0.5), MakeDesign(5), nullptr);
  EXPECT_EQ(P(50, 0), b->GetVertex(1));
  a->InsertNode(0, P(30, 0));  // on the line, 20 away from b's end: b keeps its point
  b->Update();
  EXPECT_EQ(P(50, 0), b->GetVertex(1));
  EXPECT_EQ(1, b->GetDstTerminal().m_connector_data.m_vertex_id);
  EXPECT_NEAR(20.0 / 70.0, b->GetDstTerminal().m_connector_data.m_param, 1e-12);
  a->InsertNode(1, P(53, 0));  // within the radius of b's end: the node takes it
  EXPECT_EQ(2, b->GetDstTerminal().m_connector_data.m_vertex_id);
  EXPECT_EQ(0.0, b->GetDstTerminal().m_connector_data.m_param);
  a->SetNodes({P(50, -40)});  // off the line: the nearest point of the new route (the earlier of two ties)
  b->Update();
  EXPECT_EQ(0, b->GetDstTerminal().m_connector_data.m_vertex_id);
  EXPECT_NEAR(2500.0 / 4100.0, b->GetDstTerminal().m_connector_data.m_param, 1e-12);
  EXPECT_EQ(P(30, -24), b->GetVertex(1));
  // Notifications of another connector, or of a target that b has left, change nothing.
  b->SetDstTerminal(ConnectorTerminal(P(70, 70)));
  a->SetNodes({});
  EXPECT_EQ(-1, b->GetDstTerminal().m_connector_data.m_vertex_id);
}

TEST_F(ConnectorTest, RedundantNodesLieWithinHalfTheStrokeOfTheLineBetweenTheirNeighbours) {
  // Stroke 5: a node less than 2.5 away from the line is redundant.
  struct Case {
    P node;
    bool redundant;
  };
  for (const Case& k :
       {Case{P(50, 0), true}, Case{P(50, 2), true}, Case{P(50, 3), false}, Case{P(50, -40), false}})
    EXPECT_EQ(k.redundant, PointToPoint(P(0, 0), P(100, 0), {k.node})->IsRedundantNode(0)) << k.node.y;
  EXPECT_FALSE(PointToPoint(P(0, 0), P(0, 0), {P(50, 50)})->IsRedundantNode(0));  // coinciding neighbours
  ExpectError(100, "[ 3 <= m_drawer->m_updated.size() ]",
              [] { PointToPoint(P(0, 0), P(100, 0))->IsRedundantNode(0); });
}

}  // namespace
