#include "hst/ParameterForms.h"

#include "Child.h"

namespace hst {

boost::shared_ptr<ParameterForm_Axis> ParameterForm_Axis::New() {
  return Make(new ParameterForm_Axis());
}

void ParameterForm_Axis::Initialize() {
  ToolForm::Initialize();
  SetName("parameter_form_Axis");
  dataGridView1 = detail::AddChild<DataGridView>(*this, "dataGridView1");
  detail::AddParameterColumns(*dataGridView1);
  dataGridView2 = detail::AddChild<DataGridView>(*this, "dataGridView2");
  dataGridView2->AddColumn("Column1", "");
  comboBox2 = detail::AddChild<ComboBox>(*this, "comboBox2");
  comboBox2->SetDropDownStyle(ComboBoxStyle::DropDownList);
  textBox_comment = detail::AddChild<TextBox>(*this, "textBox_comment");
  textBox_comment->SetMultiline(true);
  label_unit = detail::AddChild<Label>(*this, "label_unit");
  const boost::weak_ptr<ParameterForm_Axis> self =
      boost::static_pointer_cast<ParameterForm_Axis>(shared_from_this());
  for (const boost::shared_ptr<DataGridView>& grid : {dataGridView1, dataGridView2}) {
    const boost::weak_ptr<DataGridView> weak_grid = grid;
    grid->EditingComboSelectionChanged.Add([self](Component& sender, EventArgs& e) {
      if (boost::shared_ptr<ParameterForm_Axis> f = self.lock())
        if (!f->IsDisposed())
          f->ComboSelectionChanged.Raise(sender, e);
    });
    grid->CellValueChanged.Add([self, weak_grid](Component& sender, DataGridViewCellEventArgs& e) {
      boost::shared_ptr<ParameterForm_Axis> f = self.lock();
      boost::shared_ptr<DataGridView> g = weak_grid.lock();
      if (!f || f->IsDisposed() || !g)
        return;
      if (!boost::dynamic_pointer_cast<DataGridViewCheckBoxCell>(g->Cell(e.RowIndex, e.ColumnIndex)))
        return;
      EventArgs args;
      f->CheckBoxCheckChanged.Raise(sender, args);
    });
  }
}

void ParameterForm_Axis::SetParamUnit(const std::string& text) {
  label_unit->SetText(text);
}

}  // namespace hst
