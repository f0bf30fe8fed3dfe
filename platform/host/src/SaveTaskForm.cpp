#include "hst/ProgramForms.h"

#include "Child.h"

namespace hst {

boost::shared_ptr<SaveTaskForm> SaveTaskForm::New(const std::string& current_pathname) {
  return Make(new SaveTaskForm(current_pathname));
}

void SaveTaskForm::Initialize() {
  SetName("SaveTaskForm");
  textBox1 = detail::AddChild<TextBox>(*this, "textBox1");
  listBox1 = detail::AddProgramList(*this, "listBox1");
  button1 = detail::AddChild<Button>(*this, "button1");
  button1->SetDialogResult(DialogResult::OK);
}

}  // namespace hst
