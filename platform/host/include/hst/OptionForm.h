#pragma once

#include <string>
#include <vector>

#include "hst/Button.h"
#include "hst/DataGridView.h"
#include "hst/Form.h"
#include "hst/TextBox.h"

namespace hst {

// The property form: a grid of names and values and an OK button.
class PropertyForm : public Form {
 public:
  static boost::shared_ptr<PropertyForm> New();
  boost::shared_ptr<DataGridView> dataGridView1;
  boost::shared_ptr<Button> button1;

 protected:
  PropertyForm() = default;
  void Initialize() override;
};

// The version form: its label1 holds the product line that the front end completes.
class VersionForm : public Form {
 public:
  static boost::shared_ptr<VersionForm> New();
  boost::shared_ptr<Label> label1;
  boost::shared_ptr<Button> button1;

 protected:
  VersionForm() = default;
  void Initialize() override;
};

class OptionEnvGeneralControl : public Control {
 public:
  static boost::shared_ptr<OptionEnvGeneralControl> New();
  boost::shared_ptr<TextBox> textBox_config_directory;
  boost::shared_ptr<TextBox> textBox_project_directory;
  boost::shared_ptr<TextBox> textBox_debugger_name;

 protected:
  OptionEnvGeneralControl() = default;
  void Initialize() override;
};

class OptionEnvViewControl : public Control {
 public:
  static boost::shared_ptr<OptionEnvViewControl> New();
  boost::shared_ptr<TextBox> textBoxEx_grid_pitch;

 protected:
  OptionEnvViewControl() = default;
  void Initialize() override;
};

class OptionEnvPartsPropertyControl : public Control {
 public:
  static boost::shared_ptr<OptionEnvPartsPropertyControl> New();
  boost::shared_ptr<TextBox> textBoxEx_width;
  boost::shared_ptr<TextBox> textBoxEx_height;
  boost::shared_ptr<TextBox> textBoxEx_font_size;

 protected:
  OptionEnvPartsPropertyControl() = default;
  void Initialize() override;
};

// The part groups and their colours (group 0 is the default group). The user moves part types between
// the existing groups and recolours groups; the number of groups stays.
class OptionEnvPartsColorControl : public Control {
 public:
  enum class ColorKind { Part = 0, Back = 1, Text = 2 };

  static boost::shared_ptr<OptionEnvPartsColorControl> New();
  // Takes the groups and one colour of each kind per group. The group count must match the names,
  // groups and colours given (otherwise hst::Exception, nothing changed).
  void SetData(int group_count, const std::vector<std::string>& group_names,
               const std::vector<std::string>& part_names, const std::vector<std::vector<int>>& part_groups,
               const std::vector<hst::Color>& part_colors, const std::vector<hst::Color>& back_colors,
               const std::vector<hst::Color>& text_colors);
  int GroupCount() const { return static_cast<int>(m_group_name.size()); }
  // The group holding the part type, -1 when none does.
  int GroupOf(int part_type) const;

  // User actions: false (nothing changed) for an unknown part type or group.
  bool UserMovePart(int part_type, int group);
  bool UserRecolor(int group, ColorKind kind, const hst::Color& color);

  std::vector<std::string> m_group_name;
  std::vector<std::string> m_part_name;
  std::vector<std::vector<int>> m_part_group;
  std::vector<hst::Color> m_part_color;
  std::vector<hst::Color> m_back_color;
  std::vector<hst::Color> m_text_color;

 protected:
  OptionEnvPartsColorControl() = default;
};

class OptionEnvNavigationSettingsControl : public Control {
 public:
  static boost::shared_ptr<OptionEnvNavigationSettingsControl> New();
  boost::shared_ptr<CheckBox> checkBox1;
  boost::shared_ptr<CheckBox> checkBox2;

 protected:
  OptionEnvNavigationSettingsControl() = default;
  void Initialize() override;
};

// The option form: panel1 holds the five option controls; button1 is OK, button2 Cancel.
class OptionForm : public Form {
 public:
  static boost::shared_ptr<OptionForm> New();
  boost::shared_ptr<Panel> panel1;
  boost::shared_ptr<OptionEnvGeneralControl> general_control;
  boost::shared_ptr<OptionEnvViewControl> view_control;
  boost::shared_ptr<OptionEnvPartsPropertyControl> parts_property_control;
  boost::shared_ptr<OptionEnvPartsColorControl> parts_color_control;
  boost::shared_ptr<OptionEnvNavigationSettingsControl> navigation_control;
  boost::shared_ptr<Button> button1;
  boost::shared_ptr<Button> button2;

 protected:
  OptionForm() = default;
  void Initialize() override;
};

}  // namespace hst
