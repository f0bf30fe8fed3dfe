#include <gtest/gtest.h>

#include <algorithm>

#include "ConnectorFixture.h"
#include "DocumentFiles.h"
#include "DocumentFixture.h"
#include "fixtures/TempDir.h"
#include "tavix/apl/ConnectorImpl.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/TaskInfo.h"
#include "tavix/core/Repository.h"

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorTerminal;
using P = tavix::base::Point2<int>;

class ConnectorDesignFileTest : public tavix::test::ConnectorFixture {
 protected:
  tavix::test::ManagerScope m_manager;
  tavix::test::TempDir m_dir;
  tavix::test::DocumentFiles m_files;
};

TEST_F(ConnectorDesignFileTest, EndsOnPartsPointsAndConnectorsAndACycleResolveToTheLoadedObjects) {
  const std::string path = m_dir / ("chart." + tavix::apl::Document::GetExtentionName());
  {
    const boost::shared_ptr<tavix::apl::Document> doc = tavix::apl::Document::New();
    ASSERT_TRUE(doc->Open(path, nullptr));
    tavix::apl::TaskInfo info;
    info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
    doc->SetTaskInfo(info);
    const boost::shared_ptr<tavix::apl::Part> a = MakePart(P(0, 0)), b = MakePart(P(0, 200));
    const boost::shared_ptr<Connector> parts = Connector::New(
        Connector::TYPE_TRUE, ConnectorTerminal(ConnectorTerminal::JOINT_CENTER_BOTTOM, a),
        ConnectorTerminal(ConnectorTerminal::JOINT_CENTER_TOP, b), MakeDesign(5, "yes"), nullptr);
    const boost::shared_ptr<Connector> loop = PointToPoint(P(300, 0), P(300, 100), {P(350, 50)});
    const boost::shared_ptr<Connector> back =
        Connector::New(Connector::TYPE_NORMAL, ConnectorTerminal(P(400, 0)), OnConnector(loop, 0, 0.5),
                       MakeDesign(5), nullptr);
    loop->SetDstTerminal(OnConnector(back, 0, 0.25));  // a cycle of connector ends
    // Connectors first: the parts and connectors they end on are met inside their terminals.
    for (const boost::shared_ptr<tavix::core::Entity>& e :
         std::vector<boost::shared_ptr<tavix::core::Entity> >{loop, parts, back, a, b})
      doc->GetRepository()->Add(e);
    ASSERT_TRUE(doc->Save());
  }
  const boost::shared_ptr<tavix::apl::Document> doc = tavix::apl::Document::New();
  ASSERT_TRUE(doc->Open(path, nullptr));
  std::vector<boost::shared_ptr<tavix::core::Entity> > loaded;
  doc->GetRepository()->GetAll(loaded);
  ASSERT_EQ(5u, loaded.size());
  const auto in_repository = [&](const boost::weak_ptr<tavix::apl::PlanarObject>& ref) {
    const boost::shared_ptr<tavix::apl::PlanarObject> object = ref.lock();
    return object && std::find(loaded.begin(), loaded.end(), object) != loaded.end();
  };
  std::vector<boost::shared_ptr<Connector> > connectors;
  for (const boost::shared_ptr<tavix::core::Entity>& e : loaded) {
    if (const boost::shared_ptr<Connector> c = boost::dynamic_pointer_cast<Connector>(e))
      connectors.push_back(c);
  }
  ASSERT_EQ(3u, connectors.size());
  const boost::shared_ptr<Connector> loop = connectors[0], parts = connectors[1], back = connectors[2];
  EXPECT_EQ(Connector::TYPE_TRUE, parts->GetType());
  EXPECT_EQ("MS Gothic", parts->GetDesign()->m_src_text_box.m_font_name);
  EXPECT_EQ("yes", parts->GetDesign()->m_src_text_box.m_text);
  EXPECT_EQ(ConnectorTerminal::JOINT_CENTER_BOTTOM, parts->GetSrcTerminal().m_part_data.m_joint);
  EXPECT_TRUE(in_repository(parts->GetSrcTerminal().GetReference()));
  EXPECT_TRUE(in_repository(parts->GetDstTerminal().GetReference()));
  EXPECT_EQ(P(300, 0), loop->GetSrcTerminal().m_pos);
  EXPECT_EQ(std::vector<P>{P(350, 50)}, std::vector<P>{loop->GetNode(0)});
  EXPECT_EQ(back, loop->GetDstTerminal().GetReference().lock());
  EXPECT_EQ(loop, back->GetDstTerminal().GetReference().lock());
  EXPECT_EQ(0.25, loop->GetDstTerminal().m_connector_data.m_param);
  EXPECT_EQ(0, loop->VertexSize());  // unplaced until the view attaches it
  // Attached, the connector between parts routes.
  parts->Attach(nullptr);
  EXPECT_EQ(P(50, 44), parts->GetVertex(0));  // caption square 8: half of it below the bottom edge
}

TEST_F(ConnectorDesignFileTest, ANodeCountBeyondWhatIsLeftOfTheFileIsRefusedBeforeAnythingIsReserved) {
  const std::string path = m_files.Design("nodes");
  {
    const boost::shared_ptr<tavix::apl::Document> doc = tavix::apl::Document::New();
    ASSERT_TRUE(doc->Open(path, nullptr));
    tavix::apl::TaskInfo info;
    info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
    doc->SetTaskInfo(info);
    doc->GetRepository()->Add(PointToPoint(P(0, 0), P(100, 0), {P(50, 20)}));
    ASSERT_TRUE(doc->Save());
  }
  std::string stored = tavix::test::ReadFile(path);
  const std::string one = "<count>1</count>";
  const std::string::size_type at = stored.find(one, stored.find("<m_nodes"));
  ASSERT_NE(std::string::npos, at);
  stored.replace(at, one.size(), "<count>1000000000</count>");
  tavix::test::WriteFile(path, stored);

  const boost::shared_ptr<tavix::apl::Document> doc = tavix::apl::Document::New();
  tavix::apl::Document::ErrorCode ec = tavix::apl::Document::EC_VERSION;
  EXPECT_FALSE(doc->Open(path, &ec));
  EXPECT_EQ(tavix::apl::Document::EC_UNKNOWN, ec);
  const std::vector<std::string> log = m_files.LogLines();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.find("array size too short") != std::string::npos;
  })) << (log.empty() ? "no log" : log.back());
}

}  // namespace
