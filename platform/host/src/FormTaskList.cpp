#include "hst/ProgramForms.h"

#include "Child.h"

namespace hst {

boost::shared_ptr<FormTaskList> FormTaskList::New() {
  return Make(new FormTaskList());
}

void FormTaskList::Initialize() {
  SetName("FormTaskList");
  listBox1 = detail::AddProgramList(*this, "listBox1");
  listBox2 = detail::AddProgramList(*this, "listBox2");
  listBox3 = detail::AddProgramList(*this, "listBox3");
  button1 = detail::AddChild<Button>(*this, "button1");
  button1->SetDialogResult(DialogResult::OK);
}

std::vector<std::string> FormTaskList::GetSelectedStrings() const {
  return detail::SelectedOf({listBox1, listBox2, listBox3});
}

}  // namespace hst
