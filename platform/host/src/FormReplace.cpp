#include "hst/FormReplace.h"

#include "Child.h"

namespace hst {

namespace {

constexpr int s_diff_columns = 4;

}  // namespace

boost::shared_ptr<FormReplace> FormReplace::New() {
  return Make(new FormReplace());
}

void FormReplace::Initialize() {
  SetName("FormReplace");
  dataGridView1 = detail::AddChild<DataGridView>(*this, "dataGridView1");
  for (const char* column : {"section", "key", "new_key", "new_value"})
    dataGridView1->AddColumn(column, column);
  dataGridView2 = detail::AddChild<DataGridView>(*this, "dataGridView2");
  dataGridView2->AddColumn("target", "");
  dataGridView2->AddColumn("name", "");
  dataGridView2->AddColumn("kind", "");
  dataGridView2->Column(1).ReadOnly = true;
  dataGridView2->Column(2).ReadOnly = true;
  button_add_row = detail::AddChild<Button>(*this, "button_add_row");
  const boost::weak_ptr<DataGridView> grid = dataGridView1;
  button_add_row->Click.Add([grid](Component&, EventArgs&) {
    if (boost::shared_ptr<DataGridView> g = grid.lock()) {
      const int r = g->AddRow();
      for (int c = 0; c < s_diff_columns; ++c)
        g->Cell(r, c)->SetValue(std::string());
    }
  });
  button_replace = detail::AddChild<Button>(*this, "button_replace");
}

void FormReplace::SetData(const std::vector<std::string>& normal, const std::vector<std::string>& subroutine,
                          const std::vector<std::string>& emergency) {
  dataGridView2->ClearRows();
  const std::vector<const std::vector<std::string>*> lists = {&normal, &subroutine, &emergency};
  for (std::size_t kind = 0; kind < lists.size(); ++kind) {
    for (const std::string& name : *lists[kind]) {
      const int r = dataGridView2->AddRow();
      dataGridView2->Row(r)->SetCell(0, DataGridViewCheckBoxCell::New());
      dataGridView2->Cell(r, 1)->SetValue(name);
      dataGridView2->Cell(r, 2)->SetValue(std::to_string(kind));
    }
  }
}

bool FormReplace::Check(int /*unit_count*/) const {
  for (int r = 0; r < dataGridView1->RowCount(); ++r)
    for (int c = 0; c < s_diff_columns; ++c)
      if (dataGridView1->Cell(r, c)->FormattedValue().empty())
        return false;
  std::vector<std::string> targets;
  GetTargetProgram(targets);
  return !targets.empty();
}

void FormReplace::GetDiffData(std::vector<std::string>& section, std::vector<std::string>& key,
                              std::vector<std::string>& new_key, std::vector<std::string>& new_value) const {
  std::vector<std::string>* out[s_diff_columns] = {&section, &key, &new_key, &new_value};
  for (auto* list : out)
    list->clear();
  for (int r = 0; r < dataGridView1->RowCount(); ++r)
    for (int c = 0; c < s_diff_columns; ++c)
      out[c]->push_back(dataGridView1->Cell(r, c)->FormattedValue());
}

void FormReplace::GetTargetProgram(std::vector<std::string>& names) const {
  names.clear();
  for (int r = 0; r < dataGridView2->RowCount(); ++r) {
    boost::shared_ptr<DataGridViewCheckBoxCell> tick =
        boost::dynamic_pointer_cast<DataGridViewCheckBoxCell>(dataGridView2->Cell(r, 0));
    if (tick && tick->Checked())
      names.push_back(dataGridView2->Cell(r, 1)->FormattedValue());
  }
}

}  // namespace hst
