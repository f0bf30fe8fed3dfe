#include "hst/ProgramForms.h"

#include "Child.h"

namespace hst {

boost::shared_ptr<RenameTaskForm> RenameTaskForm::New(const std::string& old_name) {
  boost::shared_ptr<RenameTaskForm> f = Make(new RenameTaskForm());
  f->textBox_old_name->SetText(old_name);
  return f;
}

void RenameTaskForm::Initialize() {
  SetName("RenameTaskForm");
  textBox_old_name = detail::AddChild<TextBox>(*this, "textBox_old_name");
  textBox_old_name->SetReadOnly(true);
  textBox_new_name = detail::AddChild<TextBox>(*this, "textBox_new_name");
  button1 = detail::AddChild<Button>(*this, "button1");
  button1->SetDialogResult(DialogResult::OK);
}

}  // namespace hst
