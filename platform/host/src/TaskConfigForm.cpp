#include "hst/ProgramForms.h"

#include "Child.h"
#include "hst/Resources.h"

namespace hst {

boost::shared_ptr<TaskConfigForm> TaskConfigForm::New(const std::string& project_directory) {
  return Make(new TaskConfigForm(project_directory));
}

void TaskConfigForm::Initialize() {
  SetName("TaskConfigForm");
  textBox1 = detail::AddChild<TextBox>(*this, "textBox1");
  textBox1->SetText(Resources::GetString("IDS_NEW_TASK_NAME"));
  comboBoxTaskType = detail::AddChild<ComboBox>(*this, "comboBoxTaskType");
  comboBoxStartup = detail::AddChild<ComboBox>(*this, "comboBoxStartup");
  comboBoxEmergency = detail::AddChild<ComboBox>(*this, "comboBoxEmergency");
  // Items in the order of the index constants.
  comboBoxTaskType->SetItems({Resources::GetString("IDS_TS_NORMAL"),
                              Resources::GetString("IDS_TS_EMERGENCY_STOP"),
                              Resources::GetString("IDS_TS_SUBROUTINE")});
  comboBoxStartup->SetItems(detail::StartupItems());
  comboBoxEmergency->SetItems(detail::EmergencyItems());
  for (const auto& combo : {comboBoxTaskType, comboBoxStartup, comboBoxEmergency})
    combo->SetDropDownStyle(ComboBoxStyle::DropDownList);
  button1 = detail::AddChild<Button>(*this, "button1");
  button1->SetDialogResult(DialogResult::OK);
}

}  // namespace hst
