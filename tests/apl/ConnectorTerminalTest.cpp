#include <gtest/gtest.h>

#include "ConnectorFixture.h"
#include "fixtures/CatchException.h"
#include "tavix/apl/ConnectorTerminal.h"

namespace {

using tavix::apl::ConnectorTerminal;
using tavix::test::CatchException;
using P = tavix::base::Point2<int>;

class ConnectorTerminalTest : public tavix::test::ConnectorFixture {};

TEST_F(ConnectorTerminalTest, ValidityFollowsTheKindAndTheTargetsLife) {
  EXPECT_FALSE(ConnectorTerminal().IsValid());
  EXPECT_EQ(ConnectorTerminal::TYPE_UNKNOWN, ConnectorTerminal().m_type);
  EXPECT_TRUE(ConnectorTerminal(P(0, 0)).IsValid());
  EXPECT_TRUE(ConnectorTerminal(P(-7, 3)).IsValid());
  ConnectorTerminal odd;
  odd.m_type = static_cast<ConnectorTerminal::Type>(9);
  EXPECT_TRUE(odd.IsValid());

  boost::shared_ptr<tavix::apl::Part> part = MakePart(P(100, 40));
  const ConnectorTerminal on_part(ConnectorTerminal::JOINT_CENTER_TOP, part);
  EXPECT_EQ(ConnectorTerminal::TYPE_PART, on_part.m_type);
  EXPECT_EQ(P(0, 0), on_part.m_pos);
  EXPECT_EQ(-1, on_part.m_connector_data.m_vertex_id);
  EXPECT_TRUE(on_part.IsValid());
  const ConnectorTerminal copy = on_part;
  {
    ConnectorTerminal first(on_part);
    ConnectorTerminal assigned;
    assigned = first;
    EXPECT_EQ(part, assigned.m_part_data.m_ptr.lock());
  }
  EXPECT_TRUE(copy.IsValid());  // the copy outlives the first one and keeps its reference
  part.reset();
  EXPECT_FALSE(on_part.IsValid());
  EXPECT_FALSE(copy.IsValid());
  EXPECT_EQ(ConnectorTerminal::JOINT_CENTER_TOP, copy.m_part_data.m_joint);  // members are kept

  boost::shared_ptr<tavix::apl::Connector> target = PointToPoint(P(0, 0), P(5, 0));
  const ConnectorTerminal on_connector = OnConnector(target, 0, 0.5);
  EXPECT_EQ(ConnectorTerminal::TYPE_CONNECTOR, on_connector.m_type);
  EXPECT_EQ(ConnectorTerminal::JOINT_UNKNOWN, on_connector.m_part_data.m_joint);
  EXPECT_TRUE(on_connector.IsValid());
  target.reset();
  EXPECT_FALSE(on_connector.IsValid());
}

TEST_F(ConnectorTerminalTest, JointPositionsOfAPartAtOrigin100_40WithCentre150_60) {
  const boost::shared_ptr<tavix::apl::Part> part = MakePart(P(100, 40));
  ASSERT_EQ(P(150, 60), part->GetCenter());
  struct Case {
    ConnectorTerminal::Joint joint;
    int offset;
    P expected;
  };
  const Case cases[] = {
      // clang-format off
      {ConnectorTerminal::JOINT_CENTER_TOP, 0, P(150, 40)},    {ConnectorTerminal::JOINT_CENTER_TOP, 1, P(150, 39)},
      {ConnectorTerminal::JOINT_RIGHT_CENTER, 0, P(200, 60)},  {ConnectorTerminal::JOINT_RIGHT_CENTER, 1, P(201, 60)},
      {ConnectorTerminal::JOINT_LEFT_CENTER, 1, P(99, 60)},    {ConnectorTerminal::JOINT_CENTER_BOTTOM, 1, P(150, 81)},
      {ConnectorTerminal::JOINT_CENTER_BOTTOM, -2, P(150, 78)}, {ConnectorTerminal::JOINT_CENTER_CENTER, 0, P(150, 60)},
      {ConnectorTerminal::JOINT_CENTER_CENTER, 9, P(150, 60)},
      // clang-format on
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, ConnectorTerminal::CalcPosition(c.joint, part.get(), c.offset))
        << "joint " << c.joint << " offset " << c.offset;
  for (int joint : {-1, 5}) {
    const tavix::base::Exception e = CatchException([&] {
      ConnectorTerminal::CalcPosition(static_cast<ConnectorTerminal::Joint>(joint), part.get(), 0);
    });
    EXPECT_EQ(100, e.code);
    EXPECT_NE(std::string::npos, e.message.find("[ 0 ]")) << e.message;
  }
}

TEST_F(ConnectorTerminalTest, PositionOnAConnectorTruncatesAndChecksBothVertices) {
  const boost::shared_ptr<tavix::apl::Connector> target = PointToPoint(P(0, 0), P(5, 0));
  EXPECT_EQ(P(2, 0), ConnectorTerminal::CalcPosition(OnConnector(target, 0, 0.5).m_connector_data));
  EXPECT_EQ(P(-2, 0), ConnectorTerminal::CalcPosition(OnConnector(target, 0, -0.5).m_connector_data));
  EXPECT_EQ(P(7, 0), ConnectorTerminal::CalcPosition(OnConnector(target, 0, 1.5).m_connector_data));
  for (int vertex_id : {-1, 1, 2147483647}) {
    const tavix::base::Exception e = CatchException(
        [&] { ConnectorTerminal::CalcPosition(OnConnector(target, vertex_id, 0.5).m_connector_data); });
    EXPECT_EQ(100, e.code) << vertex_id;
  }
}

TEST_F(ConnectorTerminalTest, ReferencesAreSetOnlyOnTheirOwnKind) {
  const boost::shared_ptr<tavix::apl::Part> part = MakePart(P(100, 40)), other = MakePart(P(0, 0));
  const boost::shared_ptr<tavix::apl::Connector> connector = PointToPoint(P(0, 0), P(5, 0));

  ConnectorTerminal on_part(ConnectorTerminal::JOINT_LEFT_CENTER, part);
  EXPECT_EQ(part, on_part.GetReference().lock());
  on_part.SetReference(other);
  EXPECT_EQ(other, on_part.m_part_data.m_ptr.lock());
  EXPECT_EQ(ConnectorTerminal::JOINT_LEFT_CENTER, on_part.m_part_data.m_joint);
  on_part.SetReference(connector);
  EXPECT_TRUE(on_part.m_part_data.m_ptr.expired());
  EXPECT_FALSE(on_part.IsValid());

  ConnectorTerminal on_connector = OnConnector(connector, 0, 0.25);
  EXPECT_EQ(connector, on_connector.GetReference().lock());
  on_connector.SetReference(part);
  EXPECT_TRUE(on_connector.m_connector_data.m_ptr.expired());
  EXPECT_EQ(0, on_connector.m_connector_data.m_vertex_id);
  EXPECT_EQ(0.25, on_connector.m_connector_data.m_param);

  ConnectorTerminal point(P(3, 4));
  point.m_part_data.m_ptr = part;
  EXPECT_TRUE(point.GetReference().expired());
  point.SetReference(other);
  point.SetReference(connector);
  EXPECT_EQ(part, point.m_part_data.m_ptr.lock());
  EXPECT_TRUE(point.m_connector_data.m_ptr.expired());
  EXPECT_EQ(P(3, 4), point.m_pos);
}

}  // namespace
