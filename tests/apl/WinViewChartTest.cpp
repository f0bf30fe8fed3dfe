// Charts in a task view: the order in which the scene list draws parts and connectors, and a design file
// typed by hand opened in a view.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "WinViewFixture.h"
#include "fixtures/PartSamples.h"
#include "fixtures/ProbeEntity.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorDesign.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/zere/Rectangle.h"

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorTerminal;
using tavix::apl::Part;
using tavix::apl::SelectableEntity;
using tavix::apl::SketchPlane;
using tavix::base::Point2;
using tavix::test::FrontPixel;
using tavix::test::Kinds;
using tavix::test::TestView;

typedef std::array<int, 3> Rgb;
typedef tavix::base::Color4<unsigned char> Rgba;

// The scenes hit anywhere in the window, in the order the scene list names them (that of its last draw).
std::vector<tavix::core::Scene*> PickWindow(TestView& view, int width, int height) {
  std::vector<tavix::core::Scene*> hits;
  tavix::test::InInput(view, [&](tavix::apl::WinView& v) {
    v.GetCore()->PickArea(tavix::base::Box2<int>(Point2<int>(0, 0), Point2<int>(width, height)), 0, nullptr,
                          hits);
  });
  return hits;
}

boost::shared_ptr<tavix::apl::ConnectorDesign> LineDesign(const Rgba& color, int width) {
  boost::shared_ptr<tavix::apl::ConnectorDesign> design = boost::make_shared<tavix::apl::ConnectorDesign>();
  design->m_stroke = tavix::glps::Stroke(color, width);
  design->m_src_text_box.m_font_name = "DejaVu Sans";
  design->m_src_text_box.m_font_size = 10;
  return design;
}

class DrawOrderTest : public tavix::test::WinViewFixture {
 protected:
  struct Entry {
    boost::shared_ptr<SelectableEntity> entity;
    Rgb color;
    bool part;
  };

  // The names of the entries hit, each run of hits of one entry once; other scenes left out.
  std::string Names(const std::vector<tavix::core::Scene*>& hits) const {
    std::string names;
    for (tavix::core::Scene* scene : hits)
      for (const auto& item : m_entries)
        if (item.second.entity->GetScene().lock().get() == scene &&
            (names.empty() || names.back() != item.first))
          names += item.first;
    return names;
  }

  std::map<char, Entry> m_entries;
};

// Parts a, b, c, d with the draw-order numbers 5, 6, 1200 and 2500 and connectors K (horizontal) and L
// (vertical), added in several orders and drawn with some of them selected. Pixel (75, 60) lies on all of
// them, pixel (57, 60) on a, b, c and K only; the last one drawn there shows.
TEST_F(DrawOrderTest, SelectedPartsAndConnectorsComeAfterTheOthersInAnyAddingOrder) {
  boost::shared_ptr<TestView> view = OpenView("order");
  view->GetCore()->SetScale(kHeight / 2.0);  // one sheet unit a pixel
  const SketchPlane* plane = view->GetSketchPlane();
  ASSERT_DOUBLE_EQ(1.0, plane->PixelsPerUnit());
  tavix::apl::VEScenes& scenes = *view->GetVEScenes();
  for (const boost::shared_ptr<Part>& part : Kinds(*view).parts)
    scenes.Remove(part.get());

  struct PartRow {
    char name;
    int z_order;
    Point2<int> pixel;  // of the top-left corner; each part is 100 x 50
    Rgb fill;
  };
  const PartRow part_rows[] = {
      {'a', 5, Point2<int>(30, 15), Rgb{{200, 40, 40}}},
      {'b', 6, Point2<int>(40, 20), Rgb{{40, 200, 40}}},
      {'c', 1200, Point2<int>(50, 25), Rgb{{200, 200, 40}}},
      {'d', 2500, Point2<int>(65, 30), Rgb{{200, 40, 200}}},
  };
  for (const PartRow& row : part_rows) {
    boost::shared_ptr<tavix::apl::PartDesign> design = tavix::test::SampleDesign(100, 50);
    design->m_fill = tavix::glps::Fill(Rgba(row.fill[0], row.fill[1], row.fill[2], 255));
    boost::shared_ptr<Part> part = Part::New(
        tavix::test::SampleInfo(tavix::apl::ImageType::IT_PROCESS, std::string(1, row.name)), design, plane);
    part->SetOrigin(plane->ToPlane(row.pixel));
    part->SetZOrder(row.z_order);
    m_entries[row.name] = Entry{part, row.fill, true};
  }
  struct ConnectorRow {
    char name;
    Point2<int> from, to;  // pixels
    Rgb color;
  };
  const ConnectorRow connector_rows[] = {
      {'K', Point2<int>(0, 60), Point2<int>(200, 60), Rgb{{0, 0, 255}}},
      {'L', Point2<int>(75, 0), Point2<int>(75, 100), Rgb{{0, 120, 120}}},
  };
  for (const ConnectorRow& row : connector_rows) {
    boost::shared_ptr<Connector> connector =
        Connector::New(Connector::TYPE_NORMAL, ConnectorTerminal(plane->ToPlane(row.from)),
                       ConnectorTerminal(plane->ToPlane(row.to)),
                       LineDesign(Rgba(row.color[0], row.color[1], row.color[2], 255), 5), plane);
    m_entries[row.name] = Entry{connector, row.color, false};
  }

  struct Case {
    const char* added;
    const char* selected;
    const char* drawn;
  };
  const Case cases[] = {
      {"abcdKL", "", "abcKLd"},        // d's number is above the connectors'
      {"LKdcba", "", "abcLKd"},        // equal connectors keep their adding order
      {"abcdKL", "a", "bacKLd"},       // a moves after b, not after c (1005 < 1200)
      {"dbKcLa", "c", "abKLcd"},       // c moves after the unselected connectors
      {"abcdKL", "K", "abcLdK"},       // a selected connector after every part
      {"LKdcba", "KL", "abcdLK"},      // selected connectors keep their adding order
      {"KLabcd", "dK", "abcLKd"},      // a selected part above 2000 after the selected connectors
      {"cKdLab", "abcdKL", "abcKLd"},  // everything selected
  };
  const struct {
    Point2<int> pixel;
    const char* covered;
  } probes[] = {{Point2<int>(75, 60), "abcdKL"}, {Point2<int>(57, 60), "abcK"}};
  for (const Case& c : cases) {
    for (auto& item : m_entries) {
      scenes.Remove(item.second.entity.get());
      item.second.entity->SetSelectionState(SelectableEntity::SS_NONE);
    }
    for (const char* n = c.added; *n; ++n)
      scenes.Add(m_entries.at(*n).entity);
    for (const char* n = c.selected; *n; ++n)
      m_entries.at(*n).entity->SetSelectionState(SelectableEntity::SS_MULTIPLE);
    view->Render();
    EXPECT_EQ(c.drawn, Names(PickWindow(*view, kWidth, kHeight))) << c.added << " selecting " << c.selected;

    // The picture: the last of the covering entities, unless a selected connector (drawn in the
    // translucent selection colour).
    for (const auto& probe : probes) {
      const std::string drawn = c.drawn;
      const auto top = std::find_if(drawn.rbegin(), drawn.rend(), [&](char n) {
        return std::string(probe.covered).find(n) != std::string::npos;
      });
      ASSERT_NE(drawn.rend(), top);
      const Entry& entry = m_entries.at(*top);
      if (!entry.part && entry.entity->IsSelected())
        continue;
      EXPECT_EQ(entry.color, FrontPixel(view->GetHWnd(), probe.pixel.x, probe.pixel.y))
          << c.added << " selecting " << c.selected << ": " << *top << " at " << probe.pixel.x;
    }
  }
}

// A selected part whose loaded number lies near INT_MAX keeps its place after the unselected parts and
// before the foreground layer: its priority does not wrap round.
TEST_F(DrawOrderTest, ASelectedPartNumberedNearIntMaxStaysAboveTheOthers) {
  boost::shared_ptr<TestView> view = OpenView("extreme");
  view->GetCore()->SetScale(kHeight / 2.0);
  const SketchPlane* plane = view->GetSketchPlane();
  tavix::apl::VEScenes& scenes = *view->GetVEScenes();
  for (const boost::shared_ptr<Part>& part : Kinds(*view).parts)
    scenes.Remove(part.get());
  const struct {
    char name;
    int z_order;
    Rgb fill;
  } rows[] = {{'e', INT_MAX - 10, Rgb{{200, 40, 200}}}, {'a', 5, Rgb{{200, 40, 40}}}};
  for (const auto& row : rows) {
    boost::shared_ptr<tavix::apl::PartDesign> design = tavix::test::SampleDesign(100, 50);
    design->m_fill = tavix::glps::Fill(Rgba(row.fill[0], row.fill[1], row.fill[2], 255));
    boost::shared_ptr<Part> part = Part::New(
        tavix::test::SampleInfo(tavix::apl::ImageType::IT_PROCESS, std::string(1, row.name)), design, plane);
    part->SetOrigin(plane->ToPlane(Point2<int>(30, 15)));
    part->SetZOrder(row.z_order);
    m_entries[row.name] = Entry{part, row.fill, true};
    scenes.Add(part);
  }
  m_entries.at('e').entity->SetSelectionState(SelectableEntity::SS_SINGLE);
  view->Render();
  EXPECT_EQ("ae", Names(PickWindow(*view, kWidth, kHeight)));
  EXPECT_EQ(m_entries.at('e').color, FrontPixel(view->GetHWnd(), 60, 35));
}

}  // namespace

namespace {

// Pieces of a design file whose classes the file has met before.
// clang-format off
std::string Rgba4(int r, int g, int b, int a) {
  return "<Color4u><red>" + std::to_string(r) + "</red><green>" + std::to_string(g) + "</green><blue>" +
         std::to_string(b) + "</blue><alpha>" + std::to_string(a) + "</alpha></Color4u>";
}

std::string PartDesignXml(int object_id, const std::string& fill) {
  return "<m_part_design><px class_id_reference=\"24\" object_id=\"_" + std::to_string(object_id) +
         "\"><m_panel_size><x>100</x><y>40</y></m_panel_size><m_fill><color>" + fill +
         "</color></m_fill><m_stroke><color>" + Rgba4(0, 0, 0, 255) +
         "</color><width>2</width></m_stroke><m_text_box><m_font_name>DejaVu Sans</m_font_name>"
         "<m_font_size>10</m_font_size><m_text_color>" + Rgba4(0, 0, 0, 255) + "</m_text_color><m_bg><color>" +
         Rgba4(0, 0, 0, 0) + "</color></m_bg></m_text_box></px></m_part_design>";
}

const char kNull[] = "<px class_id=\"-1\"></px>";

std::string Reference(int class_id, int object_id) {
  return "<px class_id_reference=\"" + std::to_string(class_id) + "\" object_id_reference=\"_" +
         std::to_string(object_id) + "\"></px>";
}

// The attributes of a class's first element in the file (declare), or none.
std::string Declared(bool declare, int class_id, int version) {
  return declare ? " class_id=\"" + std::to_string(class_id) + "\" tracking_level=\"0\" version=\"" +
                       std::to_string(version) + "\""
                 : std::string();
}

// An end: type 0 on a part (joint), 1 on a connector (segment, param), 2 a free point; declare for the
// file's first end.
std::string TerminalXml(const char* tag, int object_id, int type, const Point2<int>& pos, int joint,
                        const std::string& part, int vertex, const char* param, const std::string& connector,
                        bool declare = false) {
  return std::string("<") + tag + Declared(declare, 34, 1) +
         (declare ? "><px class_id=\"35\" tracking_level=\"1\" version=\"0\"" : "><px class_id_reference=\"35\"") +
         " object_id=\"_" + std::to_string(object_id) + "\"><m_type>" + std::to_string(type) + "</m_type><m_pos.x>" +
         std::to_string(pos.x) + "</m_pos.x><m_pos.y>" + std::to_string(pos.y) + "</m_pos.y><m_part_data.m_joint>" +
         std::to_string(joint) + "</m_part_data.m_joint><m_part_data.m_ptr" + Declared(declare, 36, 0) +
         "><weak_ptr" + Declared(declare, 37, 1) + ">" + part +
         "</weak_ptr></m_part_data.m_ptr><m_connector_data.m_vertex_id>" + std::to_string(vertex) +
         "</m_connector_data.m_vertex_id><m_connector_data.m_param>" + param +
         "</m_connector_data.m_param><m_connector_data.m_ptr" + Declared(declare, 38, 0) + "><weak_ptr" +
         Declared(declare, 39, 1) + ">" + connector + "</weak_ptr></m_connector_data.m_ptr></px></" + tag + ">";
}

std::string PointEnd(int object_id, const Point2<int>& pos, bool declare = false) {
  return TerminalXml("m_src_terminal", object_id, 2, pos, -1, kNull, -1, "-1", kNull, declare);
}

std::string PartEnd(const char* tag, int object_id, int joint, const std::string& part) {
  return TerminalXml(tag, object_id, 0, Point2<int>(0, 0), joint, part, -1, "-1", kNull);
}

std::string ConnectorEnd(int object_id, int vertex, const char* param, const std::string& target) {
  return TerminalXml("m_dst_terminal", object_id, 1, Point2<int>(0, 0), -1, kNull, vertex, param, target);
}

// A normal connector (object ids: itself, then its entity base; design_id for its design) of stroke width
// 6 in the colour; declare for the file's first connector and for its first nodes and design.
std::string ConnectorXml(int object_id, const std::string& src, const std::string& dst, int design_id,
                         const std::string& color, bool declare = false, bool declare_design = false) {
  return std::string(declare ? "<px class_id=\"32\" class_name=\"tavix::apl::ConnectorImpl\" tracking_level=\"1\" "
                               "version=\"1\""
                             : "<px class_id_reference=\"32\"") +
         " object_id=\"_" + std::to_string(object_id) + "\"><Connector" + Declared(declare, 33, 0) +
         "><Entity object_id=\"_" + std::to_string(object_id + 1) + "\"></Entity></Connector><m_type>0</m_type>" +
         src + dst + "<m_nodes" + Declared(declare_design, 40, 0) +
         "><count>0</count><item_version>0</item_version></m_nodes><m_design" + Declared(declare_design, 41, 1) +
         (declare_design ? "><px class_id=\"42\" tracking_level=\"1\" version=\"0\"" : "><px class_id_reference=\"42\"") +
         " object_id=\"_" + std::to_string(design_id) + "\"><m_stroke><color>" + color +
         "</color><width>6</width></m_stroke><m_src_text_box" + Declared(declare_design, 43, 0) +
         "><m_font_name>DejaVu Sans</m_font_name><m_font_size>10</m_font_size><m_text_color>" + Rgba4(0, 0, 0, 255) +
         "</m_text_color><m_bg><color>" + Rgba4(0, 0, 0, 0) +
         "</color></m_bg><m_text></m_text></m_src_text_box></px></m_design></px>";
}

std::string Item(int id, const std::string& px) {
  return "<item><first>" + std::to_string(id) + "</first><second>" + px + "</second></item>\n";
}

// A program with, by id: 0 an A4 sheet, 1 a start part at (-150, -90), 2 a process part at (-150, 30)
// (both 100 x 40), 3 the foreground layer, 4 a connector from (100, -60) ending half-way along the first
// segment of 5 (a chain), 5 a connector from the start part's bottom to the process part's top, 6 and 7
// connectors from (60, 80) and (160, 0) each ending on the other (a cycle).
std::string HandWrittenDesign() {
  const std::string blue = Rgba4(0, 0, 255, 255), teal = Rgba4(0, 120, 120, 255);
  return std::string(
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<!DOCTYPE boost_serialization>\n"
             "<boost_serialization signature=\"serialization::archive\" version=\"18\">\n"
             "<DocumentImpl class_id=\"0\" tracking_level=\"0\" version=\"10\">\n"
             "<m_uuid>5f0c2a7e-3b1d-4c8e-9a64-2d7b1e0f4a93</m_uuid>\n"
             "<m_version.m_major>1</m_version.m_major><m_version.m_minor>0</m_version.m_minor>"
             "<m_version.m_build>0</m_version.m_build><m_version.m_revision>0</m_version.m_revision>\n"
             "<m_file_name>C:\\elsewhere\\hand.design</m_file_name>\n"
             "<m_task_info class_id=\"1\" tracking_level=\"0\" version=\"0\">"
             "<m_ttype>0</m_ttype><m_sstate>-1</m_sstate><m_estate>-1</m_estate></m_task_info>\n"
             "<m_viewing_info.m_is_valid>0</m_viewing_info.m_is_valid>\n"
             "<m_viewing_info.m_setting.screen_size class_id=\"2\" tracking_level=\"0\" version=\"0\">"
             "<x>0</x><y>0</y></m_viewing_info.m_setting.screen_size>\n"
             "<m_viewing_info.m_setting.viewing_pos class_id=\"3\" tracking_level=\"0\" version=\"0\">"
             "<m_r class_id=\"4\" tracking_level=\"0\" version=\"0\"><q class_id=\"5\" tracking_level=\"0\" "
             "version=\"0\"><x>0</x><y>0</y><z>0</z><w>1</w></q></m_r>"
             "<m_o class_id=\"6\" tracking_level=\"0\" version=\"0\"><x>0</x><y>0</y><z>0</z></m_o>"
             "</m_viewing_info.m_setting.viewing_pos>\n"
             "<m_viewing_info.m_setting.viewing_size>1</m_viewing_info.m_setting.viewing_size>\n"
             "<m_viewing_info.m_setting.std_viewing_size>1</m_viewing_info.m_setting.std_viewing_size>\n"
             "<m_repository class_id=\"7\" tracking_level=\"0\" version=\"1\">\n"
             "<px class_id=\"8\" class_name=\"tavix::core::RepositoryImpl\" tracking_level=\"1\" version=\"1\" "
             "object_id=\"_0\">\n"
             "<Repository class_id=\"9\" tracking_level=\"0\" version=\"0\"></Repository>\n"
             "<m_free_ids><count>0</count><item_version>0</item_version></m_free_ids>\n"
             "<m_entities class_id=\"11\" tracking_level=\"0\" version=\"0\">\n"
             "<count>8</count><item_version>0</item_version>\n"
             // 0: the sheet
             "<item class_id=\"12\" tracking_level=\"0\" version=\"0\"><first>0</first>"
             "<second class_id=\"13\" tracking_level=\"0\" version=\"1\">"
             "<px class_id=\"15\" class_name=\"tavix::apl::SketchPlaneImpl\" tracking_level=\"1\" version=\"3\" "
             "object_id=\"_1\"><Entity class_id=\"14\" tracking_level=\"1\" version=\"0\" object_id=\"_2\"></Entity>"
             "<m_frame_setting.m_type>0</m_frame_setting.m_type>"
             "<m_frame_setting.m_direction>0</m_frame_setting.m_direction>"
             "<m_frame_setting.m_scale>1</m_frame_setting.m_scale>"
             "<m_frame class_id=\"16\" tracking_level=\"0\" version=\"0\">"
             "<m_lower class_id=\"17\" tracking_level=\"0\" version=\"0\"><x>0</x><y>0</y></m_lower>"
             "<m_upper><x>840</x><y>1188</y></m_upper></m_frame>"
             "<m_frame_setting.m_is_valid>1</m_frame_setting.m_is_valid></px></second></item>\n"
             // 1: the start part, a terminator
             "<item><first>1</first><second>"
             "<px class_id=\"18\" class_name=\"tavix::apl::PartImpl\" tracking_level=\"1\" version=\"1\" "
             "object_id=\"_3\"><Part class_id=\"19\" tracking_level=\"0\" version=\"0\"><Entity object_id=\"_4\">"
             "</Entity></Part><m_z_order>1</m_z_order><m_origin><x>-150</x><y>-90</y></m_origin>"
             "<m_checked>0</m_checked>"
             "<m_part_info class_id=\"20\" tracking_level=\"0\" version=\"1\">"
             "<px class_id=\"21\" class_name=\"tavix::apl::other::StartInfo\" tracking_level=\"1\" version=\"0\" "
             "object_id=\"_5\"><PartInfo class_id=\"22\" tracking_level=\"0\" version=\"0\">"
             "<m_ptype>144</m_ptype><m_ctype>1</m_ctype><m_itype>0</m_itype><m_tag>Start</m_tag>"
             "<m_comment>Start</m_comment></PartInfo></px></m_part_info>"
             "<m_part_design class_id=\"23\" tracking_level=\"0\" version=\"1\">"
             "<px class_id=\"24\" tracking_level=\"1\" version=\"0\" object_id=\"_6\">"
             "<m_panel_size><x>100</x><y>40</y></m_panel_size>"
             "<m_fill class_id=\"25\" tracking_level=\"0\" version=\"0\"><color class_id=\"26\" "
             "tracking_level=\"0\" version=\"0\"><Color4u class_id=\"27\" tracking_level=\"0\" version=\"0\">"
             "<red>200</red><green>60</green><blue>60</blue><alpha>255</alpha></Color4u></color></m_fill>"
             "<m_stroke class_id=\"28\" tracking_level=\"0\" version=\"0\"><color>") +
         Rgba4(0, 0, 0, 255) +
         "</color><width>2</width></m_stroke>"
         "<m_text_box class_id=\"29\" tracking_level=\"0\" version=\"0\"><m_font_name>DejaVu Sans</m_font_name>"
         "<m_font_size>10</m_font_size><m_text_color>" + Rgba4(0, 0, 0, 255) + "</m_text_color><m_bg><color>" +
         Rgba4(0, 0, 0, 0) + "</color></m_bg></m_text_box></px></m_part_design></px></second></item>\n" +
         // 2: a process part
         "<item><first>2</first><second><px class_id_reference=\"18\" object_id=\"_7\"><Part><Entity "
         "object_id=\"_8\"></Entity></Part><m_z_order>2</m_z_order><m_origin><x>-150</x><y>30</y></m_origin>"
         "<m_checked>0</m_checked><m_part_info><px class_id=\"30\" class_name=\"tavix::apl::other::EndInfo\" "
         "tracking_level=\"1\" version=\"0\" object_id=\"_9\"><PartInfo><m_ptype>145</m_ptype><m_ctype>1</m_ctype>"
         "<m_itype>1</m_itype><m_tag>End</m_tag><m_comment>End</m_comment></PartInfo></px></m_part_info>" +
         PartDesignXml(10, Rgba4(60, 160, 60, 255)) + "</px></second></item>\n" +
         // 3: the foreground layer
         "<item><first>3</first><second><px class_id=\"31\" class_name=\"tavix::apl::ForegroundLayerImpl\" "
         "tracking_level=\"1\" version=\"1\" object_id=\"_11\"><Entity object_id=\"_12\"></Entity></px></second>"
         "</item>\n" +
         // 4: the chain, met first, and 5 met inside its end: 5 has to be routed before 4
         Item(4, ConnectorXml(13, PointEnd(15, Point2<int>(100, -60), true),
                              ConnectorEnd(16, 0, "0.5",
                                           ConnectorXml(17, PartEnd("m_src_terminal", 19, 3, Reference(18, 3)),
                                                        PartEnd("m_dst_terminal", 20, 1, Reference(18, 7)), 21, blue,
                                                        false, true)),
                              22, teal, true)) +
         Item(5, Reference(32, 17)) +
         // 6 and 7: the cycle, 7 met inside 6's end
         Item(6, ConnectorXml(23, PointEnd(25, Point2<int>(60, 80)),
                              ConnectorEnd(26, 0, "0.5",
                                           ConnectorXml(27, PointEnd(29, Point2<int>(160, 0)),
                                                        ConnectorEnd(30, 0, "0.25", Reference(32, 23)), 31, teal)),
                              32, teal)) +
         Item(7, Reference(32, 27)) +
         "</m_entities>\n</px>\n</m_repository>\n</DocumentImpl>\n</boost_serialization>\n";
}
// clang-format on

class HandWrittenDesignTest : public tavix::test::WinViewFixture {};

TEST_F(HandWrittenDesignTest, OpensWithEverythingAttachedListedAndDrawn) {
  {
    std::ofstream out(m_files.Design("hand"), std::ios::binary);
    out << HandWrittenDesign();
  }
  boost::shared_ptr<TestView> view = OpenView("hand");
  ASSERT_TRUE(view->GetDocument());
  Kinds kinds(*view);
  ASSERT_EQ(1u, kinds.planes.size());
  ASSERT_EQ(2u, kinds.parts.size());  // the file's start part is kept, none added
  ASSERT_EQ(4u, kinds.connectors.size());
  ASSERT_EQ(1u, kinds.layers.size());
  const SketchPlane* plane = kinds.planes[0].get();
  EXPECT_EQ(plane, view->GetSketchPlane());
  EXPECT_EQ(view->GetCore(), plane->GetView());
  EXPECT_EQ(kinds.layers[0].get(), view->GetForegroundLayer());
  for (const boost::shared_ptr<Part>& part : kinds.parts)
    EXPECT_EQ(plane, part->GetSketchPlane());
  for (const boost::shared_ptr<Connector>& connector : kinds.connectors)
    EXPECT_EQ(plane, connector->GetSketchPlane());
  const boost::shared_ptr<Part> start = kinds.parts[0], end = kinds.parts[1];
  EXPECT_EQ(tavix::apl::PartType::PT_OTHER_START, start->GetPartInfo()->m_ptype);
  EXPECT_EQ(Point2<int>(-150, -90), start->GetOrigin());
  EXPECT_EQ(Point2<int>(-150, 30), end->GetOrigin());
  const Connector &chained = *kinds.connectors[0], &between = *kinds.connectors[1];
  const Connector &cycle_a = *kinds.connectors[2], &cycle_b = *kinds.connectors[3];
  EXPECT_EQ(start, between.GetSrcTerminal().m_part_data.m_ptr.lock());
  EXPECT_EQ(end, between.GetDstTerminal().m_part_data.m_ptr.lock());
  EXPECT_EQ(kinds.connectors[1], chained.GetDstTerminal().m_connector_data.m_ptr.lock());
  EXPECT_EQ(kinds.connectors[3], cycle_a.GetDstTerminal().m_connector_data.m_ptr.lock());
  EXPECT_EQ(kinds.connectors[2], cycle_b.GetDstTerminal().m_connector_data.m_ptr.lock());
  // The chain is routed after the connector it ends on; the cycle has nothing to end on.
  EXPECT_LT(0, between.VertexSize());
  EXPECT_LT(0, chained.VertexSize());
  EXPECT_EQ(0, cycle_a.VertexSize());
  EXPECT_EQ(0, cycle_b.VertexSize());

  // A mark on the layer, drawn at its sheet point.
  boost::shared_ptr<tavix::glps::Rectangle> mark = tavix::glps::Rectangle::New();
  mark->SetPosition(Point2<int>(60, -90));
  mark->SetWidth(40);
  mark->SetHeight(40);
  mark->SetFill(tavix::glps::Fill(tavix::glps::Color(Rgba(250, 150, 0, 255))));
  view->GetForegroundLayer()->GetPanel().Add(mark);

  view->Render();
  const struct {
    Point2<int> sheet_point;
    Rgb color;
  } probes[] = {
      {Point2<int>(-100, -80), Rgb{{200, 60, 60}}},  // the start part's fill, beside its label
      {Point2<int>(-130, 60), Rgb{{60, 160, 60}}},   // the process part's fill
      {Point2<int>(-100, -5), Rgb{{0, 0, 255}}},     // the connector between them
      {Point2<int>(80, -70), Rgb{{250, 150, 0}}},    // the layer's mark
  };
  for (const auto& probe : probes) {
    const Point2<int> pixel = plane->ToScreen(probe.sheet_point);
    ASSERT_TRUE(pixel.x >= 0 && pixel.x < kWidth && pixel.y >= 0 && pixel.y < kHeight)
        << pixel.x << "," << pixel.y;
    EXPECT_EQ(probe.color, FrontPixel(view->GetHWnd(), pixel.x, pixel.y))
        << probe.sheet_point.x << "," << probe.sheet_point.y;
  }

  // In the scene list: everything drawn is picked, in draw order; the cycle's connectors once it is broken.
  const auto picked = [&]() {
    const std::vector<tavix::core::Scene*> hits = PickWindow(*view, kWidth, kHeight);
    std::string names;
    // clang-format off
    const std::pair<const char*, tavix::core::VisibleEntity*> entities[] = {
        {"S", start.get()}, {"E", end.get()}, {"0", kinds.connectors[0].get()}, {"1", kinds.connectors[1].get()},
        {"2", kinds.connectors[2].get()}, {"3", kinds.connectors[3].get()}};
    // clang-format on
    for (tavix::core::Scene* scene : hits)
      for (const auto& e : entities)
        if (e.second->GetScene().lock().get() == scene && names.find(e.first) == std::string::npos)
          names += e.first;
    return names;
  };
  EXPECT_EQ("SE01", picked());
  kinds.connectors[3]->SetDstTerminal(ConnectorTerminal(Point2<int>(160, 60)));
  view->Render();
  view->Render();  // 2 waits one draw for the route of 3, drawn after it
  EXPECT_EQ("SE0123", picked());
}

// A file that the archive reads but whose connector cannot be attached (a joint of 9): the failed
// load leaves the document and the view as they were.
TEST_F(HandWrittenDesignTest, AFileThatFailsInTheViewPassChangesNeitherDocumentNorView) {
  std::string forged = HandWrittenDesign();
  const std::string joint = "<m_part_data.m_joint>3</m_part_data.m_joint>";
  ASSERT_NE(std::string::npos, forged.find(joint));
  forged.replace(forged.find(joint), joint.size(), "<m_part_data.m_joint>9</m_part_data.m_joint>");
  {
    std::ofstream out(m_files.Design("forged"), std::ios::binary);
    out << forged;
  }
  boost::shared_ptr<TestView> view = NewView("forged");
  tavix::apl::Document* document = view->GetDocument();
  ASSERT_TRUE(document);
  const std::string task_id = document->GetTaskID();
  tavix::base::Size2<int> stored(-1, -1);
  EXPECT_FALSE(view->Initialize(tavix::base::Size2<int>(kWidth, kHeight), stored, nullptr));
  EXPECT_EQ(task_id, document->GetTaskID());
  EXPECT_NE("5f0c2a7e-3b1d-4c8e-9a64-2d7b1e0f4a93", document->GetTaskID());
  EXPECT_EQ(tavix::apl::TaskInfo::TT_UNKNOWN, document->GetTaskInfo().m_ttype);
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  document->GetRepository()->GetAll(entities);
  EXPECT_TRUE(entities.empty());
  EXPECT_EQ(nullptr, view->GetSketchPlane());
  EXPECT_EQ(nullptr, view->GetForegroundLayer());
  EXPECT_TRUE(PickWindow(*view, kWidth, kHeight).empty());
}

// Two connectors ending on each other among many other entities: the chain refresh of the view's
// attach pass walks the cycle once instead of once per entity.
TEST_F(HandWrittenDesignTest, ACycleOfConnectorEndsAmongManyEntitiesOpens) {
  {
    const boost::shared_ptr<tavix::apl::Document> doc = tavix::apl::Document::New();
    ASSERT_TRUE(doc->Open(m_files.Design("many"), nullptr));
    tavix::apl::TaskInfo info;
    info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
    doc->SetTaskInfo(info);
    const boost::shared_ptr<Connector> a =
        Connector::New(Connector::TYPE_NORMAL, ConnectorTerminal(Point2<int>(0, 0)),
                       ConnectorTerminal(Point2<int>(0, 100)), LineDesign(Rgba(0, 0, 255, 255), 5), nullptr);
    ConnectorTerminal::ConnectorData on_a;
    on_a.m_vertex_id = 0;
    on_a.m_param = 0.5;
    on_a.m_ptr = a;
    const boost::shared_ptr<Connector> b =
        Connector::New(Connector::TYPE_NORMAL, ConnectorTerminal(Point2<int>(100, 0)),
                       ConnectorTerminal(on_a), LineDesign(Rgba(0, 0, 255, 255), 5), nullptr);
    ConnectorTerminal::ConnectorData on_b = on_a;
    on_b.m_ptr = b;
    a->SetDstTerminal(ConnectorTerminal(on_b));
    doc->GetRepository()->Add(a);
    doc->GetRepository()->Add(b);
    for (int i = 0; i < 200000; ++i)
      doc->GetRepository()->Add(boost::make_shared<tavix::test::NoteEntity>("", i));
    ASSERT_TRUE(doc->Save());
  }
  boost::shared_ptr<TestView> view = OpenView("many");
  ASSERT_TRUE(view->GetDocument());
  Kinds kinds(*view);
  ASSERT_EQ(2u, kinds.connectors.size());
  EXPECT_EQ(kinds.connectors[1], kinds.connectors[0]->GetDstTerminal().m_connector_data.m_ptr.lock());
  EXPECT_EQ(kinds.connectors[0], kinds.connectors[1]->GetDstTerminal().m_connector_data.m_ptr.lock());
  EXPECT_EQ(0, kinds.connectors[0]->VertexSize());
  EXPECT_EQ(0, kinds.connectors[1]->VertexSize());
}

}  // namespace
