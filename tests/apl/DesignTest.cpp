// Part and connector designs: defaults, copies, clones and their archive form with the font rule.
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/shared_ptr.hpp>

#include "fixtures/XmlTree.h"
#include "tavix/apl/ConnectorDesign.h"
#include "tavix/apl/PartDesign.h"
#include "tavix/base/XmlIArchive.h"

namespace {

using tavix::apl::ConnectorDesign;
using tavix::apl::PartDesign;
using tavix::test::ElementsMatch;
using tavix::test::ParseXml;
typedef tavix::base::Color4<unsigned char> Rgba;

template <class T>
std::string SaveDesign(const boost::shared_ptr<T>& design) {
  std::ostringstream out;
  {
    boost::archive::xml_oarchive ar(out);
    ar << boost::serialization::make_nvp("design", design);
  }
  return out.str();
}

template <class T>
boost::shared_ptr<T> LoadDesign(const std::string& xml) {
  std::istringstream in(xml);
  tavix::base::XmlIArchive ar(in);
  boost::shared_ptr<T> design;
  ar >> boost::serialization::make_nvp("design", design);
  return design;
}

std::string ColorXml(int r, int g, int b, int a) {
  return "<Color4u><red>" + std::to_string(r) + "</red><green>" + std::to_string(g) + "</green><blue>" +
         std::to_string(b) + "</blue><alpha>" + std::to_string(a) + "</alpha></Color4u>";
}

PartDesign SamplePart() {
  PartDesign d;
  d.m_panel_size = tavix::base::Size2<int>(80, 40);
  d.m_fill.color = Rgba(200, 201, 250, 240);
  d.m_stroke = tavix::glps::Stroke(Rgba(10, 11, 12, 255), 2);
  d.m_text_box.m_font_name = "Arial";
  d.m_text_box.m_font_size = 8;
  d.m_text_box.m_text_color = Rgba(1, 2, 3, 4);
  d.m_text_box.m_bg.color = Rgba(220, 221, 230, 250);
  return d;
}

ConnectorDesign SampleConnector() {
  ConnectorDesign d;
  d.m_stroke = tavix::glps::Stroke(Rgba(150, 150, 255, 230), 5);
  d.m_src_text_box.m_font_name = "Arial";
  d.m_src_text_box.m_font_size = 8;
  d.m_src_text_box.m_text_color = Rgba(10, 10, 10, 255);
  d.m_src_text_box.m_bg.color = Rgba(150, 150, 255, 230);
  d.m_src_text_box.m_text = "Yes & <no>";
  return d;
}

TEST(DesignTest, DefaultsArePlaceholders) {
  const PartDesign part;
  EXPECT_EQ(0, part.m_panel_size.width());
  EXPECT_EQ(0, part.m_panel_size.height());
  EXPECT_EQ(Rgba(0, 0, 0, 0), part.m_fill.color.rgba);
  EXPECT_EQ(Rgba(0, 0, 0, 0), part.m_stroke.color.rgba);
  EXPECT_EQ(1, part.m_stroke.width);
  EXPECT_EQ("", part.m_text_box.m_font_name);
  EXPECT_EQ(-1, part.m_text_box.m_font_size);
  EXPECT_EQ(Rgba(0, 0, 0, 0), part.m_text_box.m_text_color.rgba);
  EXPECT_EQ(Rgba(0, 0, 0, 0), part.m_text_box.m_bg.color.rgba);

  const ConnectorDesign connector;
  EXPECT_EQ(Rgba(0, 0, 0, 0), connector.m_stroke.color.rgba);
  EXPECT_EQ(1, connector.m_stroke.width);
  EXPECT_EQ("", connector.m_src_text_box.m_font_name);
  EXPECT_EQ(-1, connector.m_src_text_box.m_font_size);
  EXPECT_EQ(Rgba(0, 0, 0, 0), connector.m_src_text_box.m_text_color.rgba);
  EXPECT_EQ(Rgba(0, 0, 0, 0), connector.m_src_text_box.m_bg.color.rgba);
  EXPECT_EQ("", connector.m_src_text_box.m_text);
}

TEST(DesignTest, ClonesAreIndependentCopies) {
  const PartDesign part = SamplePart();
  boost::shared_ptr<PartDesign> part_copy = part.Clone();
  ASSERT_TRUE(part_copy);
  EXPECT_NE(&part, part_copy.get());
  EXPECT_EQ(80, part_copy->m_panel_size.width());
  EXPECT_EQ(Rgba(200, 201, 250, 240), part_copy->m_fill.color.rgba);
  EXPECT_EQ(tavix::glps::Stroke(Rgba(10, 11, 12, 255), 2), part_copy->m_stroke);
  EXPECT_EQ("Arial", part_copy->m_text_box.m_font_name);
  EXPECT_EQ(Rgba(1, 2, 3, 4), part_copy->m_text_box.m_text_color.rgba);
  part_copy->m_text_box.m_font_name = "other";
  part_copy->m_fill.color = Rgba(0, 0, 0, 0);
  EXPECT_EQ("Arial", part.m_text_box.m_font_name);
  EXPECT_EQ(Rgba(200, 201, 250, 240), part.m_fill.color.rgba);
  EXPECT_NE(part_copy.get(), part.Clone().get());

  const ConnectorDesign connector = SampleConnector();
  boost::shared_ptr<ConnectorDesign> connector_copy = connector.Clone();
  ASSERT_TRUE(connector_copy);
  EXPECT_EQ("Yes & <no>", connector_copy->m_src_text_box.m_text);
  EXPECT_EQ(tavix::glps::Stroke(Rgba(150, 150, 255, 230), 5), connector_copy->m_stroke);
  connector_copy->m_src_text_box.m_text = "changed";
  EXPECT_EQ("Yes & <no>", connector.m_src_text_box.m_text);
}

TEST(DesignTest, PartDesignArchiveFormAndFontRule) {
  boost::shared_ptr<PartDesign> design(new PartDesign(SamplePart()));
  const std::string xml = SaveDesign(design);
  // Written with the name it had; the object holds the fixed name right after.
  EXPECT_EQ("MS Gothic", design->m_text_box.m_font_name);
  const tavix::test::XmlNode px = ParseXml(xml).Path("design/px");
  EXPECT_EQ("0", px.attributes.at("version"));
  EXPECT_TRUE(
      ElementsMatch(px, ParseXml("<px><m_panel_size><x>80</x><y>40</y></m_panel_size>"
                                 "<m_fill><color>" +
                                 ColorXml(200, 201, 250, 240) +
                                 "</color></m_fill>"
                                 "<m_stroke><color>" +
                                 ColorXml(10, 11, 12, 255) +
                                 "</color><width>2</width></m_stroke>"
                                 "<m_text_box><m_font_name>Arial</m_font_name><m_font_size>8</m_font_size>"
                                 "<m_text_color>" +
                                 ColorXml(1, 2, 3, 4) +
                                 "</m_text_color>"
                                 "<m_bg><color>" +
                                 ColorXml(220, 221, 230, 250) + "</color></m_bg></m_text_box></px>")));
  EXPECT_EQ("0", px.Child("m_text_box").attributes.at("version"));

  boost::shared_ptr<PartDesign> loaded = LoadDesign<PartDesign>(xml);
  ASSERT_TRUE(loaded);
  EXPECT_EQ("MS Gothic", loaded->m_text_box.m_font_name);
  EXPECT_EQ(80, loaded->m_panel_size.width());
  EXPECT_EQ(40, loaded->m_panel_size.height());
  EXPECT_EQ(Rgba(200, 201, 250, 240), loaded->m_fill.color.rgba);
  EXPECT_EQ(tavix::glps::Stroke(Rgba(10, 11, 12, 255), 2), loaded->m_stroke);
  EXPECT_EQ(8, loaded->m_text_box.m_font_size);
  EXPECT_EQ(Rgba(1, 2, 3, 4), loaded->m_text_box.m_text_color.rgba);
  EXPECT_EQ(Rgba(220, 221, 230, 250), loaded->m_text_box.m_bg.color.rgba);
}

TEST(DesignTest, ConnectorDesignArchiveFormAndFontRule) {
  boost::shared_ptr<ConnectorDesign> design(new ConnectorDesign(SampleConnector()));
  const std::string xml = SaveDesign(design);
  EXPECT_EQ("MS Gothic", design->m_src_text_box.m_font_name);
  const tavix::test::XmlNode px = ParseXml(xml).Path("design/px");
  EXPECT_TRUE(ElementsMatch(
      px, ParseXml("<px><m_stroke><color>" + ColorXml(150, 150, 255, 230) +
                   "</color><width>5</width></m_stroke>"
                   "<m_src_text_box><m_font_name>Arial</m_font_name><m_font_size>8</m_font_size>"
                   "<m_text_color>" +
                   ColorXml(10, 10, 10, 255) +
                   "</m_text_color>"
                   "<m_bg><color>" +
                   ColorXml(150, 150, 255, 230) +
                   "</color></m_bg>"
                   "<m_text>Yes &amp; &lt;no&gt;</m_text></m_src_text_box></px>")));

  boost::shared_ptr<ConnectorDesign> loaded = LoadDesign<ConnectorDesign>(xml);
  ASSERT_TRUE(loaded);
  EXPECT_EQ("MS Gothic", loaded->m_src_text_box.m_font_name);
  EXPECT_EQ("Yes & <no>", loaded->m_src_text_box.m_text);
  EXPECT_EQ(tavix::glps::Stroke(Rgba(150, 150, 255, 230), 5), loaded->m_stroke);
  EXPECT_EQ(Rgba(150, 150, 255, 230), loaded->m_src_text_box.m_bg.color.rgba);
}

}  // namespace
