#include "hst/OptionForm.h"

#include "Child.h"

namespace hst {

boost::shared_ptr<PropertyForm> PropertyForm::New() {
  return Make(new PropertyForm());
}

void PropertyForm::Initialize() {
  SetName("PropertyForm");
  dataGridView1 = detail::AddChild<DataGridView>(*this, "dataGridView1");
  dataGridView1->AddColumn("Column1", "");
  dataGridView1->AddColumn("Column2", "");
  button1 = detail::AddChild<Button>(*this, "button1");
  button1->SetDialogResult(DialogResult::OK);
}

}  // namespace hst
