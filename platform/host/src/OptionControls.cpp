#include "hst/OptionForm.h"

#include "Child.h"

namespace hst {

boost::shared_ptr<OptionEnvGeneralControl> OptionEnvGeneralControl::New() {
  return Make(new OptionEnvGeneralControl());
}

void OptionEnvGeneralControl::Initialize() {
  textBox_config_directory = detail::AddChild<TextBox>(*this, "textBox_config_directory");
  textBox_config_directory->SetReadOnly(true);
  textBox_project_directory = detail::AddChild<TextBox>(*this, "textBox_project_directory");
  textBox_project_directory->SetReadOnly(true);
  textBox_debugger_name = detail::AddChild<TextBox>(*this, "textBox_debugger_name");
  textBox_debugger_name->SetReadOnly(true);
}

boost::shared_ptr<OptionEnvViewControl> OptionEnvViewControl::New() {
  return Make(new OptionEnvViewControl());
}

void OptionEnvViewControl::Initialize() {
  textBoxEx_grid_pitch = detail::AddChild<TextBox>(*this, "textBoxEx_grid_pitch");
}

boost::shared_ptr<OptionEnvPartsPropertyControl> OptionEnvPartsPropertyControl::New() {
  return Make(new OptionEnvPartsPropertyControl());
}

void OptionEnvPartsPropertyControl::Initialize() {
  textBoxEx_width = detail::AddChild<TextBox>(*this, "textBoxEx_width");
  textBoxEx_height = detail::AddChild<TextBox>(*this, "textBoxEx_height");
  textBoxEx_font_size = detail::AddChild<TextBox>(*this, "textBoxEx_font_size");
}

boost::shared_ptr<OptionEnvNavigationSettingsControl> OptionEnvNavigationSettingsControl::New() {
  return Make(new OptionEnvNavigationSettingsControl());
}

void OptionEnvNavigationSettingsControl::Initialize() {
  checkBox1 = detail::AddChild<CheckBox>(*this, "checkBox1");
  checkBox2 = detail::AddChild<CheckBox>(*this, "checkBox2");
}

}  // namespace hst
