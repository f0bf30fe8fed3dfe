#include "tavix/apl/Setting.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>
#include <stdexcept>

#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>
#include <boost/serialization/version.hpp>

#include "tavix/apl/CodePage.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/TextMode.h"
#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/base/FileInfo.h"
#include "tavix/base/Format.h"
#include "tavix/base/LogTracer.h"
#include "tavix/base/XmlIArchive.h"
#include "tavix/os/File.h"

namespace tavix {
namespace apl {

namespace {

typedef tavix::base::Color4<unsigned char> Rgba;
typedef std::vector<PartType::Value> TypeList;

const unsigned int kClassVersion = 8;
const int kSerialGroup = 5;

const char* const kSetAsideSuffix = ".bad";

TypeList Range(int first, int last) {
  TypeList types;
  for (int type = first; type <= last; ++type)
    types.push_back(static_cast<PartType::Value>(type));
  return types;
}

TypeList& Append(TypeList& types, const TypeList& more) {
  types.insert(types.end(), more.begin(), more.end());
  return types;
}

TypeList Types(std::initializer_list<int> values) {
  TypeList types;
  for (const int value : values)
    types.push_back(static_cast<PartType::Value>(value));
  return types;
}

TypeList SerialGroup() {
  return Types({150, 151, 152, 153, 154, 200, 155, 156, 157});
}

struct DefaultGroup {
  const char* name;  // UTF-8
  Rgba fill;
  TypeList types;
};

std::vector<DefaultGroup> DefaultGroups() {
  TypeList axis = Range(20, 23);
  Append(axis, Range(25, 45));
  TypeList operation = Range(90, 109);
  Append(operation, Types({113, 114}));
  TypeList other = Types({130, 131});
  Append(other, Range(133, 149));
  Append(other, Types({301, 300}));
  return {
      {"I/O", Rgba(255, 128, 0, 240), Range(0, 7)},
      {"\xE8\xBB\xB8", Rgba(255, 0, 0, 240), axis},  // axes
      {"A/D", Rgba(0, 0, 160, 240), Range(60, 62)},
      {"D/A", Rgba(0, 128, 0, 240), Range(70, 74)},
      {"\xE3\x82\xAB\xE3\x82\xA6\xE3\x83\xB3\xE3\x82\xBF", Rgba(192, 255, 0, 240),
       Range(80, 82)},  // counters
      {"SCI", Rgba(255, 0, 255, 240), SerialGroup()},
      {"\xE6\xBC\x94\xE7\xAE\x97", Rgba(255, 255, 255, 240), operation},              // arithmetic
      {"\xE6\x96\x87\xE5\xAD\x97\xE5\x88\x97", Rgba(0, 0, 0, 240), Range(158, 166)},  // strings
      {"\xE3\x81\x9D\xE3\x81\xAE\xE4\xBB\x96", Rgba(0, 128, 255, 240), other},        // others
  };
}

// Thrown for a settings file that loaded but cannot be taken.
[[noreturn]] void Refuse(const std::string& what, unsigned int line) {
  throw tavix::base::Exception(100, "settings file refused: " + what, __FILE__, line);
}

void CopyColours(const PartDesign& from, PartDesign& to) {
  to.m_fill = from.m_fill;
  to.m_text_box.m_text_color = from.m_text_box.m_text_color;
  to.m_text_box.m_bg = from.m_text_box.m_bg;
}

// The stored settings and their archive form; copyable, so that a file is read into a copy.
struct SettingValues {
  SettingValues() {
    m_part_default_design.reset(new PartDesign);
    PartDesign& design = *m_part_default_design;
    design.m_panel_size = tavix::base::Size2<int>(80, 40);
    design.m_fill.color = Rgba(200, 200, 250, 240);
    design.m_stroke = tavix::glps::Stroke(Rgba(10, 10, 10, 255), 1);
    design.m_text_box.m_font_name = GetDefaultFontname();
    design.m_text_box.m_font_size = 8;
    design.m_text_box.m_text_color = Rgba(10, 10, 10, 255);
    design.m_text_box.m_bg.color = Rgba(220, 220, 230, 250);
    TAVIX_GENERAL_CHECK(!m_part_default_design->m_text_box.m_font_name.empty());

    for (const DefaultGroup& group : DefaultGroups()) {
      boost::shared_ptr<PartDesign> group_design(new PartDesign);
      group_design->m_text_box.m_text_color = Rgba(10, 10, 10, 255);
      group_design->m_text_box.m_bg.color = Rgba(220, 220, 230, 250);
      group_design->m_fill.color = group.fill;
      m_part_default_design_group.push_back(group_design);
      m_part_group.push_back(group.types);
      m_part_group_name.push_back(ConvertUtf8ToSjis(group.name));
    }
    m_part_group_count = static_cast<int>(m_part_group.size());

    m_connector_default_design0.reset(new ConnectorDesign);
    m_connector_default_design0->m_stroke = tavix::glps::Stroke(Rgba(100, 100, 100, 150), 5);
    m_connector_default_design1 = BranchDesign(Rgba(150, 150, 255, 230), GetConnectorTrueString());
    m_connector_default_design2 = BranchDesign(Rgba(255, 150, 150, 230), GetConnectorFalseString());
    m_highlight_color = m_highlighted_part_color1;
  }

  // A copy that shares no design with this one.
  SettingValues DeepCopy() const {
    SettingValues copy(*this);
    copy.m_part_default_design = m_part_default_design->Clone();
    for (boost::shared_ptr<PartDesign>& design : copy.m_part_default_design_group)
      design = design->Clone();
    copy.m_connector_default_design0 = m_connector_default_design0->Clone();
    copy.m_connector_default_design1 = m_connector_default_design1->Clone();
    copy.m_connector_default_design2 = m_connector_default_design2->Clone();
    return copy;
  }

  static boost::shared_ptr<ConnectorDesign> BranchDesign(const Rgba& colour, const std::string& caption) {
    boost::shared_ptr<ConnectorDesign> design(new ConnectorDesign);
    design->m_stroke = tavix::glps::Stroke(colour, 5);
    design->m_src_text_box.m_font_name = GetDefaultFontname();
    design->m_src_text_box.m_font_size = 8;
    design->m_src_text_box.m_text_color = Rgba(10, 10, 10, 255);
    design->m_src_text_box.m_bg.color = colour;
    design->m_src_text_box.m_text = caption;
    return design;
  }

  // Reads a settings file over this object and checks the result; throws on failure.
  void ReadFrom(const std::string& content) {
    std::istringstream in(FromTextMode(content));
    in.imbue(std::locale::classic());
    {
      tavix::base::XmlIArchive ar(in);
      ar >> boost::serialization::make_nvp("SettingImpl", *this);
    }
    Check();
    // The serial group gained types: an older list is replaced by the current one.
    if (m_part_group.at(kSerialGroup).size() < 9)
      m_part_group.at(kSerialGroup) = SerialGroup();
  }

  void Check() const {
    // The grid divides by its pitch.
    if (!std::isfinite(m_grid_pitch) || m_grid_pitch <= 0)
      Refuse(tavix::base::Format("the grid pitch %g is not a positive number", m_grid_pitch), __LINE__);
    if (!m_part_default_design || !m_connector_default_design0 || !m_connector_default_design1 ||
        !m_connector_default_design2)
      Refuse("a default design is missing", __LINE__);
    for (const boost::shared_ptr<PartDesign>& design : m_part_default_design_group) {
      if (!design)
        Refuse("a group design is missing", __LINE__);
    }
    const std::size_t count = static_cast<std::size_t>(m_part_group_count);
    if (m_part_group_count < 0 || m_part_group.size() != count || m_part_group_name.size() != count ||
        m_part_default_design_group.size() != count)
      Refuse(tavix::base::Format(
                 "the group count %d disagrees with the groups (%zu types, %zu names, %zu designs)",
                 m_part_group_count, m_part_group.size(), m_part_group_name.size(),
                 m_part_default_design_group.size()),
             __LINE__);
  }

  template <class Archive>
  void SerializeGroups(Archive& ar) {
    std::vector<std::vector<int> > groups;
    if (!Archive::is_loading::value) {
      for (const TypeList& group : m_part_group)
        groups.push_back(std::vector<int>(group.begin(), group.end()));
    }
    ar& boost::serialization::make_nvp("m_part_group", groups);
    if (Archive::is_loading::value) {
      std::vector<TypeList> loaded;
      for (const std::vector<int>& group : groups) {
        loaded.push_back(TypeList());
        for (const int type : group) {
          if (!IsStoredPartType(type))
            ThrowBadArchiveValue("m_part_group", type);
          loaded.back().push_back(static_cast<PartType::Value>(type));
        }
      }
      m_part_group.swap(loaded);
    }
  }

  template <class Archive>
  void serialize(Archive& ar, const unsigned int version) {
    if (version > kClassVersion)
      Refuse(tavix::base::Format("class version %u is newer than %u", version, kClassVersion), __LINE__);
    ar& BOOST_SERIALIZATION_NVP(m_grid_pitch);
    ar& BOOST_SERIALIZATION_NVP(m_grid_snap_rate0);
    ar& BOOST_SERIALIZATION_NVP(m_grid_snap_rate1);
    ar& BOOST_SERIALIZATION_NVP(m_view_background_color0);
    ar& BOOST_SERIALIZATION_NVP(m_view_background_color1);
    ar& BOOST_SERIALIZATION_NVP(m_selection_color);
    ar& BOOST_SERIALIZATION_NVP(m_conector_node_color);
    ar& BOOST_SERIALIZATION_NVP(m_checked_breakmark_color);
    ar& BOOST_SERIALIZATION_NVP(m_highlighted_part_color0);
    ar& BOOST_SERIALIZATION_NVP(m_highlighted_part_color1);
    ar& BOOST_SERIALIZATION_NVP(m_part_default_design);
    ar& BOOST_SERIALIZATION_NVP(m_connector_default_design0);
    ar& BOOST_SERIALIZATION_NVP(m_connector_default_design1);
    ar& BOOST_SERIALIZATION_NVP(m_connector_default_design2);
    if (version >= 2)
      ar& BOOST_SERIALIZATION_NVP(m_test_menu_visible);
    if (version >= 3)
      ar& BOOST_SERIALIZATION_NVP(m_breakmark_size);
    if (version == 4) {
      // Read and dropped; never written (saving is always the current version).
      tavix::glps::Fill m_frame_fill;
      ar& BOOST_SERIALIZATION_NVP(m_frame_fill);
    }
    if (version >= 4) {
      ar& BOOST_SERIALIZATION_NVP(m_frame_stroke);
      ar& BOOST_SERIALIZATION_NVP(m_grid_color);
      ar& BOOST_SERIALIZATION_NVP(m_snap_line_color);
      ar& BOOST_SERIALIZATION_NVP(m_snap_lines_snap_range);
    }
    if (version >= 5)
      ar& BOOST_SERIALIZATION_NVP(m_snap_mark_color);
    if (version >= 6) {
      ar& BOOST_SERIALIZATION_NVP(m_part_default_design_group);
      SerializeGroups(ar);
      ar& BOOST_SERIALIZATION_NVP(m_part_group_count);
      ar& BOOST_SERIALIZATION_NVP(m_part_group_name);
    }
    if (version >= 7) {
      ar& BOOST_SERIALIZATION_NVP(m_inquire_startup);
      ar& BOOST_SERIALIZATION_NVP(m_auto_open_param_wnd);
    }
    if (version >= 8) {
      ar& BOOST_SERIALIZATION_NVP(m_toolStrip1Pos);
      ar& BOOST_SERIALIZATION_NVP(m_toolStrip2Pos);
      ar& BOOST_SERIALIZATION_NVP(m_toolStrip3Pos);
      ar& BOOST_SERIALIZATION_NVP(m_toolStrip4Pos);
      ar& BOOST_SERIALIZATION_NVP(m_toolStrip5Pos);
      ar& BOOST_SERIALIZATION_NVP(m_toolStrip6Pos);
      ar& BOOST_SERIALIZATION_NVP(m_toolStrip7Pos);
      ar& BOOST_SERIALIZATION_NVP(m_toolStrip8Pos);
    }
  }

  double m_grid_pitch = 10.0;
  double m_grid_snap_rate0 = 0.3;
  double m_grid_snap_rate1 = 0.5;
  double m_snap_lines_snap_range = 5.0;
  tavix::glps::Color m_view_background_color0 = Rgba(230, 235, 255, 255);
  tavix::glps::Color m_view_background_color1 = Rgba(230, 230, 235, 255);
  tavix::glps::Stroke m_frame_stroke = tavix::glps::Stroke(Rgba(5, 5, 5, 220), 3);
  tavix::glps::Color m_grid_color = Rgba(20, 20, 20, 200);
  tavix::glps::Color m_snap_line_color = Rgba(150, 250, 180, 200);
  tavix::glps::Color m_snap_mark_color = Rgba(250, 100, 100, 200);
  tavix::glps::Color m_selection_color = Rgba(235, 235, 80, 200);
  tavix::glps::Color m_conector_node_color = Rgba(30, 30, 30, 255);
  tavix::glps::Color m_checked_breakmark_color = Rgba(255, 100, 250, 240);
  tavix::glps::Color m_highlighted_part_color0 = Rgba(100, 255, 100, 240);
  tavix::glps::Color m_highlighted_part_color1 = Rgba(255, 100, 250, 240);
  tavix::base::Size2<int> m_breakmark_size = tavix::base::Size2<int>(10, 10);
  boost::shared_ptr<PartDesign> m_part_default_design;
  std::vector<boost::shared_ptr<PartDesign> > m_part_default_design_group;
  std::vector<TypeList> m_part_group;
  int m_part_group_count = 0;
  std::vector<std::string> m_part_group_name;
  boost::shared_ptr<ConnectorDesign> m_connector_default_design0;
  boost::shared_ptr<ConnectorDesign> m_connector_default_design1;
  boost::shared_ptr<ConnectorDesign> m_connector_default_design2;
  bool m_test_menu_visible = false;
  bool m_inquire_startup = true;
  bool m_auto_open_param_wnd = true;
  tavix::base::Size2<int> m_toolStrip1Pos = tavix::base::Size2<int>(-1, -1);
  tavix::base::Size2<int> m_toolStrip2Pos = tavix::base::Size2<int>(-1, -1);
  tavix::base::Size2<int> m_toolStrip3Pos = tavix::base::Size2<int>(-1, -1);
  tavix::base::Size2<int> m_toolStrip4Pos = tavix::base::Size2<int>(-1, -1);
  tavix::base::Size2<int> m_toolStrip5Pos = tavix::base::Size2<int>(-1, -1);
  tavix::base::Size2<int> m_toolStrip6Pos = tavix::base::Size2<int>(-1, -1);
  tavix::base::Size2<int> m_toolStrip7Pos = tavix::base::Size2<int>(-1, -1);
  tavix::base::Size2<int> m_toolStrip8Pos = tavix::base::Size2<int>(-1, -1);
  std::string m_config_path;
  tavix::glps::Color m_highlight_color;  // not saved
};

class SettingImpl;
SettingImpl* s_instance = nullptr;

// Destroyed only as itself (Setting has no virtual destructor).
class SettingImpl final : public Setting, private SettingValues {
 public:
  bool Load(const std::string& path) override {
    m_config_path = path;
    if (!tavix::base::FileExists(path.c_str()) || tavix::base::GetFileSize(path.c_str()) <= 0)
      return false;
    bool read = false;  // the content was read: a refusal then sets the file aside
    TAVIX_TRY {
      std::string content;
      tavix::os::File file;
      const int rc = tavix::os::OpenFile(path, tavix::os::OpenMode::Read, tavix::os::Share::DenyNone, file);
      if (rc != 0)
        throw tavix::base::Exception(rc, "cannot open the settings file " + path, __FILE__, __LINE__);
      const int read_rc = file.ReadAll(content);
      if (read_rc != 0)
        throw tavix::base::Exception(read_rc, "cannot read the settings file " + path, __FILE__, __LINE__);
      file.Close();
      read = true;
      SettingValues loaded = DeepCopy();
      loaded.ReadFrom(content);
      Take(loaded);
      m_highlight_color = GetHighlightedPartColor1();
      return true;
    }
    TAVIX_CATCH(if (read) SetAside(path); return false);
  }

  bool Save() override {
    TAVIX_TRY {
      if (m_config_path.empty())
        throw tavix::base::Exception(100, "no settings file was named", __FILE__, __LINE__);
      std::ostringstream out;
      out.imbue(std::locale::classic());
      {
        boost::archive::xml_oarchive ar(out);
        const SettingValues& self = *this;
        ar << boost::serialization::make_nvp("SettingImpl", self);
      }
      const int rc = tavix::os::SaveFileAtomically(m_config_path, ToTextMode(out.str()));
      if (rc != 0)
        throw tavix::base::Exception(rc, "cannot write the settings file " + m_config_path, __FILE__,
                                     __LINE__);
      return true;
    }
    TAVIX_CATCH(return false);
  }

  tavix::glps::Color GetViewBackgroundColor(bool normal) override {
    return normal ? m_view_background_color0 : m_view_background_color1;
  }
  tavix::glps::Stroke GetFrameStroke() override { return m_frame_stroke; }
  tavix::glps::Color GetGridColor() override { return m_grid_color; }

  boost::shared_ptr<PartDesign> GetPartDesign(PartType::Value type) override {
    const int groups = std::min<int>(m_part_group_count, static_cast<int>(m_part_group.size()));
    for (int g = 0; g < groups; ++g) {
      for (const PartType::Value member : m_part_group[g]) {
        if (member == type)
          return GetGroupDesign(g);
      }
    }
    return m_part_default_design->Clone();
  }

  boost::shared_ptr<PartDesign> GetGroupDesign(int group) override {
    boost::shared_ptr<PartDesign> design = GetDefaultDesign();
    CopyColours(*m_part_default_design_group.at(group), *design);
    return design;
  }

  boost::shared_ptr<PartDesign> GetDefaultDesign() override {
    m_part_default_design->m_text_box.m_font_name = GetDefaultFontname();
    return m_part_default_design->Clone();
  }

  void SetGroupDesign(boost::shared_ptr<PartDesign> design, int group) override {
    TAVIX_PRE_CONDITION(design);
    CopyColours(*design, *m_part_default_design_group.at(group));
  }

  void SetDefaultDesign(boost::shared_ptr<PartDesign> design) override {
    TAVIX_PRE_CONDITION(design);
    CopyColours(*design, *m_part_default_design);
  }

  std::vector<PartType::Value> GetPartGroup(int group) override { return m_part_group.at(group); }
  void SetPartGroup(std::vector<PartType::Value> types, int group) override {
    m_part_group.at(group) = types;
  }
  std::string GetPartGroupName(int group) override { return m_part_group_name.at(group); }
  void SetPartGroupName(std::string name, int group) override { m_part_group_name.at(group) = name; }
  int GetPartGroupCount() override { return m_part_group_count; }
  tavix::glps::Color GetSelectionColor() override { return m_selection_color; }
  tavix::glps::Color GetCheckedBreakmarkColor() override { return m_checked_breakmark_color; }
  tavix::base::Size2<int> GetBreakmarkSize() override { return m_breakmark_size; }
  tavix::glps::Color GetHighlightColor() override { return m_highlight_color; }
  void SetHighlightColor(tavix::glps::Color color) override { m_highlight_color = color; }
  tavix::glps::Color GetHighlightedPartColor0() override { return m_highlighted_part_color0; }
  tavix::glps::Color GetHighlightedPartColor1() override { return m_highlighted_part_color1; }

  boost::shared_ptr<ConnectorDesign> GetConnectorDesign0() override {
    return m_connector_default_design0->Clone();
  }

  boost::shared_ptr<ConnectorDesign> GetConnectorDesign1() override {
    m_connector_default_design1->m_src_text_box.m_font_name = GetDefaultFontname();
    m_connector_default_design1->m_src_text_box.m_text = GetConnectorTrueString();
    return m_connector_default_design1->Clone();
  }

  boost::shared_ptr<ConnectorDesign> GetConnectorDesign2() override {
    m_connector_default_design2->m_src_text_box.m_font_name = GetDefaultFontname();
    m_connector_default_design2->m_src_text_box.m_text = GetConnectorFalseString();
    return m_connector_default_design2->Clone();
  }

  tavix::glps::Color GetConnectorNodeColor() override { return m_conector_node_color; }
  tavix::glps::Color GetMarkedNodeColor() override { return GetSelectionColor(); }
  double GetNodeMarkRatio() override { return 1.2; }
  tavix::glps::Color GetSnapLineColor() override { return m_snap_line_color; }
  tavix::glps::Color GetSnapMarkColor() override { return m_snap_mark_color; }
  double GetGridPitch() override { return m_grid_pitch; }
  void SetGridPitch(double pitch) override { m_grid_pitch = pitch; }
  double GetGridSnapDistance0() override { return GetGridPitch() * m_grid_snap_rate0; }
  double GetGridSnapDistance1() override { return GetGridPitch() * m_grid_snap_rate1; }
  double GetSnapLinesSnapRange() override { return m_snap_lines_snap_range; }
  int GetPickAperture() override { return 5; }
  bool IsTestMenuVisible() override { return m_test_menu_visible; }
  void SetDefaultPartSize(int width, int height) override {
    m_part_default_design->m_panel_size = tavix::base::Size2<int>(width, height);
  }
  int GetDefaultPartWidth() override { return m_part_default_design->m_panel_size.width(); }
  int GetDefaultPartHeight() override { return m_part_default_design->m_panel_size.height(); }
  void SetDefaultFontSize(int size) override { m_part_default_design->m_text_box.m_font_size = size; }
  int GetDefaultFontSize() override { return m_part_default_design->m_text_box.m_font_size; }
  void SetInquireStartup(bool inquire) override { m_inquire_startup = inquire; }
  bool GetInquireStartup() override { return m_inquire_startup; }
  void SetAutoOpenParamWnd(bool open) override { m_auto_open_param_wnd = open; }
  bool GetAutoOpenParamWnd() override { return m_auto_open_param_wnd; }

  void SetToolStripPos(int index, tavix::base::Point2<int> pos) override {
    if (index < 0 || index >= kToolStrips)
      return;
    *ToolStrips()[index] = tavix::base::Size2<int>(pos.x, pos.y);
  }

 private:
  static const int kToolStrips = 8;

  std::vector<tavix::base::Size2<int>*> ToolStrips() {
    return {&m_toolStrip1Pos, &m_toolStrip2Pos, &m_toolStrip3Pos, &m_toolStrip4Pos,
            &m_toolStrip5Pos, &m_toolStrip6Pos, &m_toolStrip7Pos, &m_toolStrip8Pos};
  }

  // Takes every setting of other except the path.
  void Take(const SettingValues& other) {
    const std::string path = m_config_path;
    static_cast<SettingValues&>(*this) = other;
    m_config_path = path;
  }

  // Renames a file that could not be taken to path + ".bad", so that the next Save does not overwrite
  // it; logs the outcome.
  static void SetAside(const std::string& path) noexcept {
    try {
      const std::string aside = path + kSetAsideSuffix;
      const int rc = tavix::os::RenameReplace(path, aside);
      const std::string line =
          rc == 0 ? "The settings file " + path + " could not be loaded and was renamed to " + aside
                  : tavix::base::Format("The settings file %s could not be loaded nor renamed (error %d)",
                                        path.c_str(), rc);
      tavix::base::LogTracer::Instance()->Write(line.c_str());
    } catch (...) {
    }
  }
};

}  // namespace

Setting* Setting::Instance() {
  if (!s_instance)
    s_instance = new SettingImpl;
  return s_instance;
}

void Setting::Destroy() {
  delete s_instance;
  s_instance = nullptr;
}

}  // namespace apl
}  // namespace tavix

BOOST_CLASS_VERSION(tavix::apl::SettingValues, 8)
