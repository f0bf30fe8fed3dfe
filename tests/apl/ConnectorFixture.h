#pragma once

// Parts and connectors on a sheet for the connector families: process parts of a given place and
// size, connector designs of a given stroke width, and the settings they draw with.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorDesign.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/other/EndInfo.h"

namespace tavix {
namespace test {

// The samples alone, for fixtures that stand on another base.
struct ConnectorSamples {
  typedef tavix::base::Point2<int> P;
  typedef tavix::apl::ConnectorTerminal Terminal;

  // A process part with an empty label at origin, of size (width, height); without a plane.
  static boost::shared_ptr<tavix::apl::Part> MakePart(const P& origin, int width = 100, int height = 40) {
    const boost::shared_ptr<tavix::apl::PartInfo> info = boost::make_shared<tavix::apl::other::EndInfo>();
    info->m_itype = tavix::apl::ImageType::IT_PROCESS;
    return MakePart(info, origin, width, height);
  }

  // The same with the given info (its image type chooses the shape).
  static boost::shared_ptr<tavix::apl::Part> MakePart(const boost::shared_ptr<tavix::apl::PartInfo>& info,
                                                     const P& origin, int width = 100, int height = 40) {
    const boost::shared_ptr<tavix::apl::PartDesign> design = boost::make_shared<tavix::apl::PartDesign>();
    design->m_panel_size = tavix::base::Size2<int>(width, height);
    design->m_text_box.m_font_name = "DejaVu Sans";
    design->m_text_box.m_font_size = 10;
    const boost::shared_ptr<tavix::apl::Part> part = tavix::apl::Part::New(info, design, nullptr);
    part->SetOrigin(origin);
    return part;
  }

  // A design of the stroke width whose caption text is caption.
  static boost::shared_ptr<tavix::apl::ConnectorDesign> MakeDesign(int width, const std::string& caption = "") {
    const boost::shared_ptr<tavix::apl::ConnectorDesign> design = boost::make_shared<tavix::apl::ConnectorDesign>();
    design->m_stroke = tavix::glps::Stroke(tavix::base::Color4<unsigned char>(0, 0, 255, 255), width);
    design->m_src_text_box.m_font_name = "DejaVu Sans";
    design->m_src_text_box.m_font_size = 10;
    design->m_src_text_box.m_text = caption;
    return design;
  }

  // A normal connector of stroke width 5 between two points, through nodes.
  static boost::shared_ptr<tavix::apl::Connector> PointToPoint(const P& src, const P& dst,
                                                              const std::vector<P>& nodes = std::vector<P>()) {
    const boost::shared_ptr<tavix::apl::Connector> c = tavix::apl::Connector::New(
        tavix::apl::Connector::TYPE_NORMAL, Terminal(src), Terminal(dst), MakeDesign(5), nullptr);
    if (!nodes.empty())
      c->SetNodes(nodes);
    return c;
  }

  static std::vector<P> Vertices(const tavix::apl::Connector& c) {
    std::vector<P> out;
    for (int i = 0; i < c.VertexSize(); ++i)
      out.push_back(c.GetVertex(i));
    return out;
  }

  // An end on connector target at segment vertex_id, param along it.
  static Terminal OnConnector(const boost::shared_ptr<tavix::apl::Connector>& target, int vertex_id, double param) {
    Terminal::ConnectorData data;
    data.m_vertex_id = vertex_id;
    data.m_param = param;
    data.m_ptr = target;
    return Terminal(data);
  }
};

class ConnectorFixture : public ::testing::Test, public ConnectorSamples {
 protected:
  ConnectorFixture() {
    tavix::apl::Setting::Destroy();
    tavix::apl::SetDefaultFontname("DejaVu Sans");
  }
  ~ConnectorFixture() override { tavix::apl::Setting::Destroy(); }
};

}  // namespace test
}  // namespace tavix
