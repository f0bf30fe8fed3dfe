#include <gtest/gtest.h>

#include "ConnectorFixture.h"
#include "fixtures/CatchException.h"
#include "tavix/apl/ConnectorDrawer.h"
#include "tavix/apl/ConnectorImpl.h"
#include "tavix/apl/Geometry.h"

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorDrawer;
using tavix::apl::ConnectorTerminal;
using P = tavix::base::Point2<int>;

class ConnectorDrawerTest : public tavix::test::ConnectorFixture {
 protected:
  static boost::shared_ptr<ConnectorTerminal> End(const ConnectorTerminal& t) {
    return boost::make_shared<ConnectorTerminal>(t);
  }
};

TEST_F(ConnectorDrawerTest, SideJointsStartOneUnitOutOrHalfTheCaptionSquareForBranches) {
  const boost::shared_ptr<tavix::apl::Part> part = MakePart(P(100, 40));
  const ConnectorTerminal right(ConnectorTerminal::JOINT_RIGHT_CENTER, part);
  struct Case {
    Connector::Type type;
    int width;
    P start;
  };
  // Branches: caption square (int)(1.6 w), offset half of it; unknown types: offset 0.
  const Case cases[] = {{Connector::TYPE_NORMAL, 5, P(201, 60)},
                        {Connector::TYPE_TRUE, 5, P(204, 60)},
                        {Connector::TYPE_FALSE, 10, P(208, 60)},
                        {Connector::TYPE_UNKNOWN, 5, P(200, 60)}};
  for (const Case& k : cases) {
    const boost::shared_ptr<tavix::apl::ConnectorDesign> design = MakeDesign(k.width);
    ConnectorDrawer drawer(k.type, design.get());
    EXPECT_TRUE(drawer.Update(k.type, End(right), End(ConnectorTerminal(P(400, 60))), {}));
    EXPECT_EQ((std::vector<P>{k.start, P(400, 60)}), drawer.GetVertices()) << k.type;
    // A destination side joint is one unit out whatever the type.
    EXPECT_EQ(P(99, 60), drawer.CalcDstPoint(ConnectorTerminal(ConnectorTerminal::JOINT_LEFT_CENTER, part)));
  }
}

TEST_F(ConnectorDrawerTest, RoutesBelowTheStrokeWidthAreNotDrawn) {
  const boost::shared_ptr<tavix::apl::ConnectorDesign> design = MakeDesign(5);
  ConnectorDrawer drawer(Connector::TYPE_NORMAL, design.get());
  EXPECT_FALSE(drawer.Update(Connector::TYPE_NORMAL, End(ConnectorTerminal(P(0, 0))),
                             End(ConnectorTerminal(P(4, 4))), {P(2, 0)}));
  EXPECT_TRUE(drawer.Update(Connector::TYPE_NORMAL, End(ConnectorTerminal(P(0, 0))),
                            End(ConnectorTerminal(P(5, 0))), {}));
  EXPECT_TRUE(drawer.Update(Connector::TYPE_NORMAL, End(ConnectorTerminal(P(0, 0))),
                            End(ConnectorTerminal(P(1, 1))), {P(0, 5)}));
  // Stroke 1: node marks and the caption square of side 1.
  const boost::shared_ptr<tavix::apl::ConnectorDesign> thin = MakeDesign(1);
  EXPECT_EQ(1, ConnectorDrawer(Connector::TYPE_TRUE, thin.get()).GetNodeMarkSize().width());
  EXPECT_EQ(6, drawer.GetNodeMarkSize().width());
}

TEST_F(ConnectorDrawerTest, EndsOnAConnectorAndErrors) {
  const boost::shared_ptr<tavix::apl::ConnectorDesign> design = MakeDesign(5);
  ConnectorDrawer drawer(Connector::TYPE_NORMAL, design.get());
  const boost::shared_ptr<Connector> target = PointToPoint(P(0, 0), P(100, 0));
  EXPECT_EQ(P(25, 0), drawer.CalcDstPoint(OnConnector(target, 0, 0.25)));
  const tavix::base::Exception start =
      tavix::test::CatchException([&] { drawer.CalcSrcPoint(OnConnector(target, 0, 0.25)); });
  EXPECT_NE(std::string::npos, start.message.find("[ 0 ]"));
  boost::shared_ptr<tavix::apl::Part> part = MakePart(P(0, 0));
  const ConnectorTerminal gone(ConnectorTerminal::JOINT_CENTER_TOP, part);
  part.reset();
  EXPECT_NE(std::string::npos,
            tavix::test::CatchException([&] { drawer.CalcSrcPoint(gone); }).message.find("[ src_part ]"));
  EXPECT_NE(std::string::npos,
            tavix::test::CatchException([&] { drawer.CalcDstPoint(gone); }).message.find("[ dst_part ]"));
  const boost::shared_ptr<tavix::apl::Part> other = MakePart(P(0, 0));
  for (ConnectorTerminal::Joint joint :
       {ConnectorTerminal::JOINT_UNKNOWN, ConnectorTerminal::JOINT_CENTER_CENTER})
    EXPECT_EQ(-50, tavix::test::CatchException([&] {
                     ConnectorDrawer::CalcJointPoint(other.get(), joint, 1);
                   }).code);
}

TEST_F(ConnectorDrawerTest, CentreJointsStopOneUnitOutsideTheOutline) {
  const boost::shared_ptr<tavix::apl::Part> part = MakePart(P(100, 40));  // centre (150, 60)
  EXPECT_EQ(P(201, 60), ConnectorDrawer::CalcCenterJointPoint(part.get(), P(400, 60)));
  EXPECT_EQ(P(150, 39), ConnectorDrawer::CalcCenterJointPoint(part.get(), P(150, -100)));
  EXPECT_EQ(P(170, 70), ConnectorDrawer::CalcCenterJointPoint(part.get(), P(170, 70)));  // inside: q itself
  tavix::base::Point2<double> x(0, 0);
  EXPECT_TRUE(tavix::apl::GetIntersection(P(150, 60), P(400, 60), part.get(), &x));
  EXPECT_DOUBLE_EQ(200.0, x.x);
  EXPECT_DOUBLE_EQ(60.0, x.y);
  const tavix::apl::PartImpl unplaced;  // no drawer: no outline
  EXPECT_FALSE(tavix::apl::GetIntersection(P(0, 0), P(400, 60), &unplaced, &x));
}

TEST_F(ConnectorDrawerTest, ACentreToCentrePairSettlesInOneUpdate) {
  // Centres (50, 20) and (50, 220); the ends settle where the truncated centre lines leave the boxes.
  const boost::shared_ptr<tavix::apl::Part> a = MakePart(P(0, 0)), b = MakePart(P(0, 200));
  const boost::shared_ptr<Connector> c =
      Connector::New(Connector::TYPE_NORMAL, ConnectorTerminal(ConnectorTerminal::JOINT_CENTER_CENTER, a),
                     ConnectorTerminal(ConnectorTerminal::JOINT_CENTER_CENTER, b), MakeDesign(5), nullptr);
  const std::vector<P> settled = Vertices(*c);
  EXPECT_EQ((std::vector<P>{P(49, 40), P(49, 199)}), settled);
  c->Update();
  EXPECT_EQ(settled, Vertices(*c));
  // A neighbour inside the destination part is the end itself.
  c->SetNodes({P(30, 210)});
  EXPECT_EQ(P(30, 210), c->GetVertex(2));
}

}  // namespace
