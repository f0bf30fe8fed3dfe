#include "hst/ProgramForms.h"

#include "Child.h"

namespace hst {

boost::shared_ptr<OpenTaskForm> OpenTaskForm::New(bool debugging) {
  return Make(new OpenTaskForm(debugging));
}

void OpenTaskForm::Initialize() {
  SetName("OpenTaskForm");
  listBox1 = detail::AddProgramList(*this, "listBox1");
  listBox2 = detail::AddProgramList(*this, "listBox2");
  listBox3 = detail::AddProgramList(*this, "listBox3");
  button1 = detail::AddChild<Button>(*this, "button1");
  button1->SetDialogResult(DialogResult::OK);
  button3 = detail::AddChild<Button>(*this, "button3");
}

std::vector<std::string> OpenTaskForm::GetProgramNames() const {
  std::vector<std::string> names;
  for (const auto& list : {listBox1, listBox2, listBox3})
    names.insert(names.end(), list->Items().begin(), list->Items().end());
  return names;
}

}  // namespace hst
