#include "hst/ParameterForms.h"

#include "Child.h"

namespace hst {

boost::shared_ptr<ParameterPartDetailControl> ParameterPartDetailControl::New() {
  return Make(new ParameterPartDetailControl());
}

void ParameterPartDetailControl::Initialize() {
  dataGridView1 = detail::AddChild<DataGridView>(*this, "dataGridView1");
  detail::AddParameterColumns(*dataGridView1);
  comboBox1 = detail::AddChild<ComboBox>(*this, "comboBox1");
  comboBox1->SetDropDownStyle(ComboBoxStyle::DropDownList);
  comboBox2 = detail::AddChild<ComboBox>(*this, "comboBox2");
  comboBox2->SetDropDownStyle(ComboBoxStyle::DropDownList);
  const boost::weak_ptr<ParameterPartDetailControl> self =
      boost::static_pointer_cast<ParameterPartDetailControl>(shared_from_this());
  dataGridView1->EditingComboSelectionChanged.Add([self](Component& sender, EventArgs& e) {
    if (boost::shared_ptr<ParameterPartDetailControl> c = self.lock())
      if (!c->IsDisposed())
        c->ComboSelectionChanged.Raise(sender, e);
  });
}

}  // namespace hst
