#include "hst/ParameterForms.h"

#include "Child.h"

namespace hst {

boost::shared_ptr<ParameterTaskControl> ParameterTaskControl::New() {
  return Make(new ParameterTaskControl());
}

void ParameterTaskControl::Initialize() {
  label_TaskType = detail::AddChild<Label>(*this, "label_TaskType");
  comboBoxStartup = detail::AddChild<ComboBox>(*this, "comboBoxStartup");
  comboBoxStartup->SetDropDownStyle(ComboBoxStyle::DropDownList);
  comboBoxStartup->SetItems(detail::StartupItems());
  comboBoxEmergency = detail::AddChild<ComboBox>(*this, "comboBoxEmergency");
  comboBoxEmergency->SetDropDownStyle(ComboBoxStyle::DropDownList);
  comboBoxEmergency->SetItems(detail::EmergencyItems());
  textBox_task_name = detail::AddChild<TextBox>(*this, "textBox_task_name");
}

}  // namespace hst
