// The editor settings: defaults, "config.xml" in its class versions, refused files set aside, and the
// accessors the views and the front end use.
#include <sys/stat.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PartInfoFixture.h"
#include "fixtures/CatchException.h"
#include "fixtures/TempDir.h"
#include "fixtures/XmlTree.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/TextMode.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/LogTracer.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/os/File.h"

namespace {

using tavix::apl::PartDesign;
using tavix::apl::PartType;
using tavix::apl::Setting;
using tavix::test::ParseXml;
using tavix::test::ReadFile;
using tavix::test::WriteFile;
using tavix::test::XmlNode;
typedef tavix::base::Color4<unsigned char> Rgba;
typedef std::vector<PartType::Value> TypeList;

TypeList Types(std::initializer_list<int> values) {
  TypeList types;
  for (const int v : values)
    types.push_back(static_cast<PartType::Value>(v));
  return types;
}

// Everything from the element of that name to the end of the settings object is cut (a file of the
// class version before that element).
std::string CutFrom(const std::string& xml, const std::string& element) {
  const std::string::size_type at = xml.find("<" + element);
  const std::string::size_type end = xml.find("</SettingImpl>");
  EXPECT_NE(std::string::npos, at) << element;
  return xml.substr(0, at) + xml.substr(end);
}

// Keeps the first keep items of the first collection element of that name and sets its count.
std::string KeepItems(std::string xml, const std::string& element, int keep) {
  const std::string::size_type at = xml.find("<" + element);
  const std::string::size_type count = xml.find("<count>", at);
  const std::string::size_type count_end = xml.find("</count>", count);
  xml.replace(count + 7, count_end - count - 7, std::to_string(keep));
  // Walk the tags below the element; items are its children named "item".
  std::string::size_type pos = xml.find('>', at) + 1;
  int depth = 0, items = 0;
  std::string::size_type cut = std::string::npos;
  for (;;) {
    pos = xml.find('<', pos);
    const std::string::size_type close = xml.find('>', pos);
    const bool closing = xml[pos + 1] == '/';
    const bool self_closing = xml[close - 1] == '/';
    if (closing && depth == 0) {
      if (cut != std::string::npos)
        xml.erase(cut, pos - cut);
      return xml;
    }
    if (!closing && depth == 0 && xml.compare(pos, 5, "<item") == 0 &&
        (xml[pos + 5] == '>' || xml[pos + 5] == ' ')) {
      if (items == keep)
        cut = pos;
      ++items;
    }
    if (!self_closing)
      depth += closing ? -1 : 1;
    pos = close + 1;
  }
}

class SettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, tavix::base::SetTempDirectory(m_dir / "config"));
    tavix::apl::SetDefaultFontname("Test Sans");
    tavix::apl::SetConnectorTrueString("Yes");
    tavix::apl::SetConnectorFalseString("No");
    m_path = m_dir / "config.xml";
  }

  void TearDown() override {
    Setting::Destroy();
    tavix::base::Terminate();
  }

  static Setting* S() { return Setting::Instance(); }

  // The defaults as saved by a fresh settings object.
  std::string DefaultsXml() {
    S()->Load(m_dir / "missing.xml");
    EXPECT_TRUE(S()->Save());
    const std::string xml = ReadFile(m_dir / "missing.xml");
    Setting::Destroy();
    return xml;
  }

  std::string SavedXml() {
    EXPECT_TRUE(S()->Save());
    return ReadFile(m_path);
  }

  // A save writes the designs' font names as held and leaves the fixed name in them, so from the second
  // save on the file stays the same.
  std::string SteadyXml() {
    SavedXml();
    return SavedXml();
  }

  std::string Log() { return ReadFile(m_dir / "config/error.log"); }

  tavix::test::TempDir m_dir;
  std::string m_path;
};

std::vector<std::string> ChildNames(const XmlNode& node) {
  std::vector<std::string> names;
  for (const XmlNode& child : node.children)
    names.push_back(child.name);
  return names;
}

const std::vector<std::string> kElements = {"m_grid_pitch",
                                            "m_grid_snap_rate0",
                                            "m_grid_snap_rate1",
                                            "m_view_background_color0",
                                            "m_view_background_color1",
                                            "m_selection_color",
                                            "m_conector_node_color",
                                            "m_checked_breakmark_color",
                                            "m_highlighted_part_color0",
                                            "m_highlighted_part_color1",
                                            "m_part_default_design",
                                            "m_connector_default_design0",
                                            "m_connector_default_design1",
                                            "m_connector_default_design2",
                                            "m_test_menu_visible",
                                            "m_breakmark_size",
                                            "m_frame_stroke",
                                            "m_grid_color",
                                            "m_snap_line_color",
                                            "m_snap_lines_snap_range",
                                            "m_snap_mark_color",
                                            "m_part_default_design_group",
                                            "m_part_group",
                                            "m_part_group_count",
                                            "m_part_group_name",
                                            "m_inquire_startup",
                                            "m_auto_open_param_wnd",
                                            "m_toolStrip1Pos",
                                            "m_toolStrip2Pos",
                                            "m_toolStrip3Pos",
                                            "m_toolStrip4Pos",
                                            "m_toolStrip5Pos",
                                            "m_toolStrip6Pos",
                                            "m_toolStrip7Pos",
                                            "m_toolStrip8Pos"};

// The nine default groups: names, fill colours and part types, typed from the group table.
struct Group {
  std::string name;
  Rgba fill;
  TypeList types;
};

std::vector<Group> DefaultGroups() {
  TypeList axis = Types({20, 21, 22, 23});
  for (int t = 25; t <= 45; ++t)
    axis.push_back(static_cast<PartType::Value>(t));
  TypeList operation;
  for (int t = 90; t <= 109; ++t)
    operation.push_back(static_cast<PartType::Value>(t));
  operation.push_back(static_cast<PartType::Value>(113));
  operation.push_back(static_cast<PartType::Value>(114));
  TypeList other = Types({130, 131});
  for (int t = 133; t <= 149; ++t)
    other.push_back(static_cast<PartType::Value>(t));
  other.push_back(static_cast<PartType::Value>(301));
  other.push_back(static_cast<PartType::Value>(300));
  return {{"I/O", Rgba(255, 128, 0, 240), Types({0, 1, 2, 3, 4, 5, 6, 7})},
          {"\xE8\xBB\xB8", Rgba(255, 0, 0, 240), axis},
          {"A/D", Rgba(0, 0, 160, 240), Types({60, 61, 62})},
          {"D/A", Rgba(0, 128, 0, 240), Types({70, 71, 72, 73, 74})},
          {"\xE3\x82\xAB\xE3\x82\xA6\xE3\x83\xB3\xE3\x82\xBF", Rgba(192, 255, 0, 240), Types({80, 81, 82})},
          {"SCI", Rgba(255, 0, 255, 240), Types({150, 151, 152, 153, 154, 200, 155, 156, 157})},
          {"\xE6\xBC\x94\xE7\xAE\x97", Rgba(255, 255, 255, 240), operation},
          {"\xE6\x96\x87\xE5\xAD\x97\xE5\x88\x97", Rgba(0, 0, 0, 240),
           Types({158, 159, 160, 161, 162, 163, 164, 165, 166})},
          {"\xE3\x81\x9D\xE3\x81\xAE\xE4\xBB\x96", Rgba(0, 128, 255, 240), other}};
}

void ExpectDefaultGroups() {
  const std::vector<Group> groups = DefaultGroups();
  ASSERT_EQ(9, Setting::Instance()->GetPartGroupCount());
  for (int g = 0; g < 9; ++g) {
    EXPECT_EQ(groups[g].name, Setting::Instance()->GetPartGroupName(g)) << g;
    EXPECT_EQ(groups[g].types, Setting::Instance()->GetPartGroup(g)) << g;
    EXPECT_EQ(groups[g].fill, Setting::Instance()->GetGroupDesign(g)->m_fill.color.rgba) << g;
  }
}

TEST_F(SettingTest, DefaultsSaveAsVersion8AndParseBack) {
  const std::string xml = DefaultsXml();
  const XmlNode root = ParseXml(xml).Child("SettingImpl");
  EXPECT_EQ("8", root.attributes.at("version"));
  EXPECT_EQ(kElements, ChildNames(root));
  EXPECT_EQ(10.0, std::stod(root.Child("m_grid_pitch").text));
  EXPECT_EQ("9", root.Child("m_part_group_count").text);
  EXPECT_EQ("Test Sans", root.Path("m_part_default_design/px/m_text_box/m_font_name").text);
  EXPECT_EQ("Yes", root.Path("m_connector_default_design1/px/m_src_text_box/m_text").text);
  EXPECT_EQ("-1", root.Path("m_toolStrip8Pos/y").text);

  // A text-mode file: every line ends in CR LF; a file with bare line feeds reads as well.
  std::size_t lines = 0, crlf = 0;
  for (std::size_t i = 0; i < xml.size(); ++i) {
    lines += xml[i] == '\n';
    crlf += xml[i] == '\n' && i > 0 && xml[i - 1] == '\r';
  }
  EXPECT_LT(900u, lines);
  EXPECT_EQ(lines, crlf);
  WriteFile(m_path, tavix::apl::FromTextMode(xml));
  ASSERT_TRUE(S()->Load(m_path));
  Setting::Destroy();

  WriteFile(m_path, xml);
  S()->SetGridPitch(1.0);
  S()->SetInquireStartup(false);
  ASSERT_TRUE(S()->Load(m_path));
  EXPECT_EQ(10.0, S()->GetGridPitch());
  EXPECT_TRUE(S()->GetInquireStartup());
  EXPECT_TRUE(S()->GetAutoOpenParamWnd());
  EXPECT_FALSE(S()->IsTestMenuVisible());
  EXPECT_DOUBLE_EQ(3.0, S()->GetGridSnapDistance0());
  EXPECT_DOUBLE_EQ(5.0, S()->GetGridSnapDistance1());
  EXPECT_EQ(5.0, S()->GetSnapLinesSnapRange());
  EXPECT_EQ(Rgba(230, 235, 255, 255), S()->GetViewBackgroundColor(true).rgba);
  EXPECT_EQ(Rgba(230, 230, 235, 255), S()->GetViewBackgroundColor(false).rgba);
  EXPECT_EQ(tavix::glps::Stroke(Rgba(5, 5, 5, 220), 3), S()->GetFrameStroke());
  EXPECT_EQ(Rgba(20, 20, 20, 200), S()->GetGridColor().rgba);
  EXPECT_EQ(Rgba(150, 250, 180, 200), S()->GetSnapLineColor().rgba);
  EXPECT_EQ(Rgba(250, 100, 100, 200), S()->GetSnapMarkColor().rgba);
  EXPECT_EQ(Rgba(235, 235, 80, 200), S()->GetSelectionColor().rgba);
  EXPECT_EQ(Rgba(235, 235, 80, 200), S()->GetMarkedNodeColor().rgba);
  EXPECT_EQ(Rgba(30, 30, 30, 255), S()->GetConnectorNodeColor().rgba);
  EXPECT_EQ(Rgba(255, 100, 250, 240), S()->GetCheckedBreakmarkColor().rgba);
  EXPECT_EQ(Rgba(100, 255, 100, 240), S()->GetHighlightedPartColor0().rgba);
  EXPECT_EQ(Rgba(255, 100, 250, 240), S()->GetHighlightedPartColor1().rgba);
  EXPECT_EQ(Rgba(255, 100, 250, 240), S()->GetHighlightColor().rgba);
  EXPECT_EQ(10, S()->GetBreakmarkSize().width());
  EXPECT_EQ(10, S()->GetBreakmarkSize().height());
  EXPECT_EQ(1.2, S()->GetNodeMarkRatio());
  EXPECT_EQ(5, S()->GetPickAperture());
  EXPECT_EQ(80, S()->GetDefaultPartWidth());
  EXPECT_EQ(40, S()->GetDefaultPartHeight());
  EXPECT_EQ(8, S()->GetDefaultFontSize());
  ExpectDefaultGroups();
}

TEST_F(SettingTest, DefaultDesigns) {
  const boost::shared_ptr<PartDesign> design = S()->GetDefaultDesign();
  EXPECT_EQ(80, design->m_panel_size.width());
  EXPECT_EQ(40, design->m_panel_size.height());
  EXPECT_EQ(Rgba(200, 200, 250, 240), design->m_fill.color.rgba);
  EXPECT_EQ(tavix::glps::Stroke(Rgba(10, 10, 10, 255), 1), design->m_stroke);
  EXPECT_EQ("Test Sans", design->m_text_box.m_font_name);
  EXPECT_EQ(8, design->m_text_box.m_font_size);
  EXPECT_EQ(Rgba(10, 10, 10, 255), design->m_text_box.m_text_color.rgba);
  EXPECT_EQ(Rgba(220, 220, 230, 250), design->m_text_box.m_bg.color.rgba);

  // Copies: two results are distinct, and changing one changes nothing else.
  const boost::shared_ptr<PartDesign> other = S()->GetDefaultDesign();
  EXPECT_NE(design.get(), other.get());
  design->m_panel_size = tavix::base::Size2<int>(1, 1);
  EXPECT_EQ(80, other->m_panel_size.width());
  EXPECT_EQ(80, S()->GetDefaultDesign()->m_panel_size.width());

  const boost::shared_ptr<tavix::apl::ConnectorDesign> plain = S()->GetConnectorDesign0();
  EXPECT_EQ(tavix::glps::Stroke(Rgba(100, 100, 100, 150), 5), plain->m_stroke);
  EXPECT_EQ("", plain->m_src_text_box.m_font_name);
  EXPECT_EQ(-1, plain->m_src_text_box.m_font_size);
  EXPECT_EQ("", plain->m_src_text_box.m_text);
  struct Branch {
    boost::shared_ptr<tavix::apl::ConnectorDesign> design;
    Rgba colour;
    std::string caption;
  } const branches[] = {{S()->GetConnectorDesign1(), Rgba(150, 150, 255, 230), "Yes"},
                        {S()->GetConnectorDesign2(), Rgba(255, 150, 150, 230), "No"}};
  for (const Branch& b : branches) {
    EXPECT_EQ(tavix::glps::Stroke(b.colour, 5), b.design->m_stroke);
    EXPECT_EQ("Test Sans", b.design->m_src_text_box.m_font_name);
    EXPECT_EQ(8, b.design->m_src_text_box.m_font_size);
    EXPECT_EQ(Rgba(10, 10, 10, 255), b.design->m_src_text_box.m_text_color.rgba);
    EXPECT_EQ(b.colour, b.design->m_src_text_box.m_bg.color.rgba);
    EXPECT_EQ(b.caption, b.design->m_src_text_box.m_text);
  }
  // The branch designs follow the registered texts.
  tavix::apl::SetDefaultFontname("Other Sans");
  tavix::apl::SetConnectorTrueString("True");
  EXPECT_EQ("True", S()->GetConnectorDesign1()->m_src_text_box.m_text);
  EXPECT_EQ("Other Sans", S()->GetConnectorDesign1()->m_src_text_box.m_font_name);
  EXPECT_NE(S()->GetConnectorDesign2().get(), S()->GetConnectorDesign2().get());
}

TEST_F(SettingTest, NoDefaultFontNameNoSettings) {
  tavix::apl::SetDefaultFontname("");
  const tavix::base::Exception e = tavix::test::CatchException([] { Setting::Instance(); });
  EXPECT_EQ(100, e.code);
  EXPECT_EQ("TAVIX GENERAL ERROR           : [ !m_part_default_design->m_text_box.m_font_name.empty() ]",
            e.message);
  tavix::apl::SetDefaultFontname("Test Sans");
  EXPECT_EQ("Test Sans", S()->GetDefaultDesign()->m_text_box.m_font_name);
}

TEST_F(SettingTest, PartDesignByType) {
  S()->SetDefaultPartSize(90, 45);
  S()->SetDefaultFontSize(11);
  tavix::apl::SetDefaultFontname("Later Sans");
  // The start part is in the last group: default size and font with the group's fill.
  const boost::shared_ptr<PartDesign> start = S()->GetPartDesign(PartType::PT_OTHER_START);
  EXPECT_EQ(Rgba(0, 128, 255, 240), start->m_fill.color.rgba);
  EXPECT_EQ(90, start->m_panel_size.width());
  EXPECT_EQ(45, start->m_panel_size.height());
  EXPECT_EQ(11, start->m_text_box.m_font_size);
  EXPECT_EQ("Later Sans", start->m_text_box.m_font_name);
  EXPECT_EQ(tavix::glps::Stroke(Rgba(10, 10, 10, 255), 1), start->m_stroke);
  EXPECT_EQ(Rgba(10, 10, 10, 255), start->m_text_box.m_text_color.rgba);
  EXPECT_EQ(Rgba(220, 220, 230, 250), start->m_text_box.m_bg.color.rgba);

  // Type 110 is in no group: the default design as stored (its font name is refreshed only by
  // GetDefaultDesign).
  tavix::apl::SetDefaultFontname("Newest Sans");
  const boost::shared_ptr<PartDesign> minimum = S()->GetPartDesign(PartType::PT_OPERATION_MIN);
  EXPECT_EQ(Rgba(200, 200, 250, 240), minimum->m_fill.color.rgba);
  EXPECT_EQ("Later Sans", minimum->m_text_box.m_font_name);
  EXPECT_EQ(90, minimum->m_panel_size.width());

  // Group colours are taken from a design, default colours likewise; size, stroke and font are not.
  PartDesign colours;
  colours.m_fill.color = Rgba(1, 2, 3, 4);
  colours.m_text_box.m_text_color = Rgba(5, 6, 7, 8);
  colours.m_text_box.m_bg.color = Rgba(9, 10, 11, 12);
  colours.m_panel_size = tavix::base::Size2<int>(7, 7);
  colours.m_text_box.m_font_size = 30;
  S()->SetGroupDesign(colours.Clone(), 0);
  const boost::shared_ptr<PartDesign> output = S()->GetPartDesign(PartType::PT_IO_BIT_OUTPUT);
  EXPECT_EQ(Rgba(1, 2, 3, 4), output->m_fill.color.rgba);
  EXPECT_EQ(Rgba(5, 6, 7, 8), output->m_text_box.m_text_color.rgba);
  EXPECT_EQ(Rgba(9, 10, 11, 12), output->m_text_box.m_bg.color.rgba);
  EXPECT_EQ(90, output->m_panel_size.width());
  EXPECT_EQ(11, output->m_text_box.m_font_size);
  colours.m_fill.color = Rgba(40, 41, 42, 43);
  S()->SetDefaultDesign(colours.Clone());
  const boost::shared_ptr<PartDesign> changed = S()->GetDefaultDesign();
  EXPECT_EQ(Rgba(40, 41, 42, 43), changed->m_fill.color.rgba);
  EXPECT_EQ(90, changed->m_panel_size.width());
  EXPECT_EQ(tavix::glps::Stroke(Rgba(10, 10, 10, 255), 1), changed->m_stroke);

  // A type moved into another group takes that group's design; the first group holding it wins.
  S()->SetPartGroup(Types({110, 0}), 3);
  EXPECT_EQ(Rgba(0, 128, 0, 240), S()->GetPartDesign(PartType::PT_OPERATION_MIN)->m_fill.color.rgba);
  EXPECT_EQ(Rgba(1, 2, 3, 4), S()->GetPartDesign(PartType::PT_IO_BIT_OUTPUT)->m_fill.color.rgba);
}

TEST_F(SettingTest, IndexedOperationsCheckTheGroup) {
  EXPECT_THROW(S()->GetPartGroup(9), std::out_of_range);
  EXPECT_THROW(S()->GetPartGroup(-1), std::out_of_range);
  EXPECT_THROW(S()->GetPartGroupName(9), std::out_of_range);
  EXPECT_THROW(S()->SetPartGroupName("x", 9), std::out_of_range);
  EXPECT_THROW(S()->SetPartGroup(TypeList(), 9), std::out_of_range);
  EXPECT_THROW(S()->GetGroupDesign(9), std::out_of_range);
  EXPECT_THROW(S()->SetGroupDesign(PartDesign().Clone(), 9), std::out_of_range);
  S()->SetPartGroupName("Renamed", 8);
  EXPECT_EQ("Renamed", S()->GetPartGroupName(8));
}

TEST_F(SettingTest, SmallAccessors) {
  S()->SetGridPitch(20.0);
  EXPECT_DOUBLE_EQ(6.0, S()->GetGridSnapDistance0());
  EXPECT_DOUBLE_EQ(10.0, S()->GetGridSnapDistance1());
  S()->SetHighlightColor(S()->GetHighlightedPartColor0());
  EXPECT_EQ(Rgba(100, 255, 100, 240), S()->GetHighlightColor().rgba);
  S()->SetAutoOpenParamWnd(false);
  EXPECT_FALSE(S()->GetAutoOpenParamWnd());

  // Tool strips: indexes 0 to 7 only; there is no getter, so the saved file shows them.
  S()->Load(m_path);
  S()->SetToolStripPos(0, tavix::base::Point2<int>(3, 4));
  S()->SetToolStripPos(7, tavix::base::Point2<int>(5, 6));
  const std::string before = SteadyXml();
  S()->SetToolStripPos(8, tavix::base::Point2<int>(9, 9));
  S()->SetToolStripPos(-1, tavix::base::Point2<int>(9, 9));
  const std::string after = SavedXml();
  EXPECT_EQ(before, after);
  const XmlNode root = ParseXml(after).Child("SettingImpl");
  EXPECT_EQ("3", root.Path("m_toolStrip1Pos/x").text);
  EXPECT_EQ("4", root.Path("m_toolStrip1Pos/y").text);
  EXPECT_EQ("-1", root.Path("m_toolStrip2Pos/x").text);
  EXPECT_EQ("5", root.Path("m_toolStrip8Pos/x").text);
  EXPECT_EQ("6", root.Path("m_toolStrip8Pos/y").text);
}

TEST_F(SettingTest, FontNameIsWrittenAsHeldAndReadAsTheFixedName) {
  S()->Load(m_path);
  const XmlNode root = ParseXml(SavedXml()).Child("SettingImpl");
  EXPECT_EQ("Test Sans", root.Path("m_part_default_design/px/m_text_box/m_font_name").text);
  Setting::Destroy();
  ASSERT_TRUE(S()->Load(m_path));
  // The stored default design holds the fixed name; asking for it gives the registered one.
  EXPECT_EQ("MS Gothic", S()->GetPartDesign(PartType::PT_OPERATION_MIN)->m_text_box.m_font_name);
  EXPECT_EQ("Test Sans", S()->GetDefaultDesign()->m_text_box.m_font_name);
  EXPECT_EQ("MS Gothic", S()->GetConnectorDesign0()->m_src_text_box.m_font_name);
}

TEST_F(SettingTest, OlderClassVersions) {
  const std::string v8 = DefaultsXml();
  const std::string fill =
      "<m_frame_fill><color><Color4u><red>1</red><green>2</green><blue>3</blue>"
      "<alpha>4</alpha></Color4u></color></m_frame_fill>";
  // Version 4 with its frame fill; the grid pitch and frame stroke differ from the defaults.
  std::string v4 = tavix::test::WithClassVersion(CutFrom(v8, "m_snap_mark_color"), "SettingImpl", 4);
  v4 = tavix::test::WithElementText(v4, "m_grid_pitch", "12.5");
  v4 = tavix::test::WithElementText(v4, "width", "2");  // the default part design's stroke
  const std::string::size_type frame = v4.find("<m_frame_stroke>");
  ASSERT_NE(std::string::npos, frame);
  v4.insert(frame, fill);
  WriteFile(m_path, v4);
  ASSERT_TRUE(S()->Load(m_path));
  EXPECT_EQ(12.5, S()->GetGridPitch());
  EXPECT_EQ(2, S()->GetDefaultDesign()->m_stroke.width);
  EXPECT_EQ(Rgba(250, 100, 100, 200), S()->GetSnapMarkColor().rgba);
  ExpectDefaultGroups();
  const XmlNode saved = ParseXml(SavedXml()).Child("SettingImpl");
  EXPECT_EQ("8", saved.attributes.at("version"));
  EXPECT_EQ(kElements, ChildNames(saved));
  EXPECT_EQ(12.5, std::stod(saved.Child("m_grid_pitch").text));
  Setting::Destroy();

  // Version 5: the groups keep their defaults, the tool strips too.
  std::string v5 =
      tavix::test::WithClassVersion(CutFrom(v8, "m_part_default_design_group"), "SettingImpl", 5);
  v5 = tavix::test::WithElementText(v5, "m_snap_lines_snap_range", "7");
  WriteFile(m_path, v5);
  S()->SetPartGroupName("changed before", 2);
  ASSERT_TRUE(S()->Load(m_path));
  EXPECT_EQ(7.0, S()->GetSnapLinesSnapRange());
  EXPECT_EQ("changed before", S()->GetPartGroupName(2));  // an element the file lacks keeps its value
  S()->SetPartGroupName("A/D", 2);
  ExpectDefaultGroups();
  Setting::Destroy();

  // Version 1: nothing of version 2 and later is read, a later element in the file is not looked at.
  std::string v1 = tavix::test::WithClassVersion(CutFrom(v8, "m_test_menu_visible"), "SettingImpl", 1);
  WriteFile(m_path, v1);
  ASSERT_TRUE(S()->Load(m_path));
  EXPECT_TRUE(S()->GetInquireStartup());
  EXPECT_EQ(10, S()->GetBreakmarkSize().width());
}

TEST_F(SettingTest, SerialGroupIsCompleted) {
  S()->Load(m_path);
  S()->SetPartGroup(Types({150, 151, 152, 153, 154}), 5);
  S()->SetPartGroup(Types({0, 1}), 0);
  ASSERT_TRUE(S()->Save());
  Setting::Destroy();
  ASSERT_TRUE(S()->Load(m_path));
  EXPECT_EQ(Types({150, 151, 152, 153, 154, 200, 155, 156, 157}), S()->GetPartGroup(5));
  EXPECT_EQ(Types({0, 1}), S()->GetPartGroup(0));
}

TEST_F(SettingTest, MissingOrEmptyFileChangesNothingAndStays) {
  S()->SetGridPitch(33.0);
  EXPECT_FALSE(S()->Load(m_path));
  EXPECT_EQ(33.0, S()->GetGridPitch());
  WriteFile(m_path, "");
  EXPECT_FALSE(S()->Load(m_path));
  EXPECT_TRUE(tavix::base::FileExists(m_path.c_str()));
  EXPECT_FALSE(tavix::base::FileExists((m_path + ".bad").c_str()));
  // A FIFO is no settings file: refused at once (never waited on) and left where it is.
  const std::string fifo = m_dir / "fifo.xml";
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  EXPECT_FALSE(S()->Load(fifo));
  EXPECT_TRUE(tavix::base::FileExists(fifo.c_str()));
  EXPECT_FALSE(tavix::base::FileExists((fifo + ".bad").c_str()));
  S()->Load(m_path);
  // The path is kept for Save.
  ASSERT_TRUE(S()->Save());
  EXPECT_EQ(33.0, std::stod(ParseXml(ReadFile(m_path)).Path("SettingImpl/m_grid_pitch").text));
}

TEST_F(SettingTest, BrokenFileChangesNothingAndIsSetAside) {
  const std::string v8 = DefaultsXml();
  std::string five_groups = v8;
  for (const char* element : {"m_part_default_design_group", "m_part_group", "m_part_group_name"})
    five_groups = KeepItems(five_groups, element, 5);
  five_groups = tavix::test::WithElementText(five_groups, "m_part_group_count", "5");
  std::string no_pointer = v8;
  {
    const std::string::size_type at = no_pointer.find("<m_connector_default_design0");
    const std::string::size_type px = no_pointer.find("<px", at);
    const std::string::size_type end = no_pointer.find("</px>", px) + 5;
    no_pointer.replace(px, end - px, "<px class_id=\"-1\"></px>");
  }
  std::string bad_type = v8;
  {
    const std::string first = "<item>0</item>";  // part type 0 of group 0
    bad_type.replace(bad_type.find(first, bad_type.find("<m_part_group ")), first.size(), "<item>999</item>");
  }
  struct Case {
    const char* what;
    std::string xml;
  } const cases[] = {
      {"cut in the middle", v8.substr(0, v8.size() / 2)},
      {"class version 9", tavix::test::WithClassVersion(v8, "SettingImpl", 9)},
      {"five groups", five_groups},
      {"count disagrees", tavix::test::WithElementText(v8, "m_part_group_count", "8")},
      {"no connector design", no_pointer},
      {"unknown part type", bad_type},
      {"not XML", "garbage"},
      {"grid pitch 0", tavix::test::WithElementText(v8, "m_grid_pitch", "0")},
      {"negative grid pitch", tavix::test::WithElementText(v8, "m_grid_pitch", "-2.5")},
      {"grid pitch not a number", tavix::test::WithElementText(v8, "m_grid_pitch", "nan")},
  };
  S()->Load(m_path);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(m_path + ".bad", "older");
    S()->SetGridPitch(33.0);
    S()->SetPartGroupName("kept", 0);
    S()->SetToolStripPos(0, tavix::base::Point2<int>(7, 8));
    const std::string before = SteadyXml();
    WriteFile(m_path, c.xml);

    EXPECT_FALSE(S()->Load(m_path));
    EXPECT_EQ(33.0, S()->GetGridPitch());
    EXPECT_EQ("kept", S()->GetPartGroupName(0));
    EXPECT_EQ(9, S()->GetPartGroupCount());
    EXPECT_EQ(c.xml, ReadFile(m_path + ".bad"));
    EXPECT_FALSE(tavix::base::FileExists(m_path.c_str()));
    EXPECT_NE(std::string::npos, Log().find(m_path + ".bad")) << Log();
    ASSERT_TRUE(S()->Save());
    EXPECT_EQ(before, ReadFile(m_path));
  }
  // The counts of what was refused are in the log as well.
  EXPECT_NE(std::string::npos, Log().find("class version 9 is newer than 8"));
  EXPECT_NE(std::string::npos, Log().find("the group count 8 disagrees"));
  EXPECT_NE(std::string::npos, Log().find("999"));
  EXPECT_NE(std::string::npos, Log().find("the grid pitch -2.5 is not a positive number"));
}

TEST_F(SettingTest, SaveFailureKeepsTheFile) {
  EXPECT_FALSE(S()->Save());  // no path named yet
  S()->Load(m_dir / "no/such/dir/config.xml");
  EXPECT_FALSE(S()->Save());
  EXPECT_NE(std::string::npos, Log().find("cannot write the settings file"));
  S()->Load(m_path);
  ASSERT_TRUE(S()->Save());
  const std::string saved = ReadFile(m_path);
  S()->SetGridPitch(50.0);
  tavix::os::File holder;
  ASSERT_EQ(0, tavix::os::OpenFile(m_path, tavix::os::OpenMode::Read, tavix::os::Share::DenyWrite, holder));
  EXPECT_FALSE(S()->Save());
  holder.Close();
  EXPECT_EQ(saved, ReadFile(m_path));
}

}  // namespace
