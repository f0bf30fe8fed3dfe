#include "hst/OptionForm.h"

#include "Child.h"

namespace hst {

boost::shared_ptr<VersionForm> VersionForm::New() {
  return Make(new VersionForm());
}

void VersionForm::Initialize() {
  SetName("VersionForm");
  label1 = detail::AddChild<Label>(*this, "label1");
  label1->SetText("Version");
  button1 = detail::AddChild<Button>(*this, "button1");
  button1->SetDialogResult(DialogResult::OK);
}

}  // namespace hst
