#include "hst/OptionForm.h"

#include "Child.h"

namespace hst {

boost::shared_ptr<OptionForm> OptionForm::New() {
  return Make(new OptionForm());
}

void OptionForm::Initialize() {
  SetName("OptionForm");
  panel1 = detail::AddChild<Panel>(*this, "panel1");
  general_control = detail::AddChild<OptionEnvGeneralControl>(*panel1, "optionEnvGeneralControl1");
  view_control = detail::AddChild<OptionEnvViewControl>(*panel1, "optionEnvViewControl1");
  parts_property_control =
      detail::AddChild<OptionEnvPartsPropertyControl>(*panel1, "optionEnvPartsPropertyControl1");
  parts_color_control = detail::AddChild<OptionEnvPartsColorControl>(*panel1, "optionEnvPartsColorControl1");
  navigation_control =
      detail::AddChild<OptionEnvNavigationSettingsControl>(*panel1, "optionEnvNavigationSettingsControl1");
  button1 = detail::AddChild<Button>(*this, "button1");
  button1->SetDialogResult(DialogResult::OK);
  button2 = detail::AddChild<Button>(*this, "button2");
  button2->SetDialogResult(DialogResult::Cancel);
}

}  // namespace hst
