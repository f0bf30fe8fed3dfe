#include "gui/pld/ParamMultiAxis.h"

#include "gui/FrontEndHelpers.h"

namespace gui {
namespace pld {
namespace axis {

const AxisTexts& AxisTexts::Get() {
  static const AxisTexts texts = {LoadString2("IDS_LINE"),      LoadString2("IDS_STIME"),
                                  LoadString2("IDS_TIME"),      LoadString2("IDS_RATE"),
                                  LoadString2("IDS_DOWN_STOP"), LoadString2("IDS_FAST_STOP")};
  return texts;
}

ParamAxisForm::ParamAxisForm(const boost::shared_ptr<hst::ParameterForm_Axis>& form, tavix::apl::Part* part,
                             const std::vector<std::string>& names)
    : ParamPart(form, part), m_param_names(names), m_active_index(-1), m_editFlag(false) {
  // Labels the builder did not give are empty.
  if (m_param_names.size() < 11)
    m_param_names.resize(11);
}

std::string ParamAxisForm::ListName(int row) const {
  hst::DataGridView& list = *m_parameter_form_Axis->dataGridView2;
  if (row < 0 || row >= list.RowCount())
    return std::string();
  return list.Cell(row, 0)->FormattedValue();
}

void ParamAxisForm::Colour(int row, bool valid) {
  hst::DataGridViewCellStyle& style = m_parameter_form_Axis->dataGridView2->Row(row)->DefaultCellStyle();
  style.ForeColor = valid ? hst::Color::Black() : hst::Color::Gray();
  style.SelectionForeColor = valid ? hst::Color::White() : hst::Color::FromArgb(211, 211, 211);
}

void ParamAxisForm::StoreShown() {
  if (m_active_index != -1 && ReadElementRows(ListName(m_active_index)))
    m_editFlag = true;
}

void ParamAxisForm::ShowRow(int row) {
  StoreShown();
  // An element added for a new name is a change to store.
  if (EnsureElements(false))
    m_editFlag = true;
  GetGrid()->ClearRows();
  AddElementRows(ListName(row));
  m_active_index = row;
  SetActiveSingleIndex(row);
}

void ParamAxisForm::UpdateControl_Axis() {
  if (IsDisposed() || !m_parameter_form_Axis)
    return;
  hst::ParameterForm_Axis& form = *m_parameter_form_Axis;
  hst::DataGridView& list = *form.dataGridView2;
  // The shown rows are kept before the form is refilled from the copy.
  StoreShown();
  m_active_index = -1;
  const int remembered = list.CurrentRowIndex() < 0 ? 0 : list.CurrentRowIndex();
  const boost::shared_ptr<tavix::apl::PartInfo> info = m_part->GetPartInfo();
  form.textBox_comment->SetText(ShownText(info->m_comment));
  form.SetText(GetPartTag(info->m_ptype));
  list.ClearRows();
  for (const std::string& name : ListNames())
    list.Cell(list.AddRow(), 0)->SetValue(name);
  form.comboBox2->SetItems(ListUnits());
  if (EnsureElements(true))
    m_editFlag = true;
  GetGrid()->ClearRows();
  if (list.RowCount() == 0)
    return;
  AddElementRows(ListName(0));
  for (int row = 0; row < list.RowCount(); ++row)
    Colour(row, IsValidElement(ListName(row)));
  const int shown = remembered < list.RowCount() ? remembered : 0;
  list.SetCurrentCell(shown, 0);
  // No selection event comes when the current row stays.
  if (m_active_index != shown)
    ShowRow(shown);
}

void ParamAxisForm::OnSelectionChanged(hst::Component& sender, hst::EventArgs&) {
  if (IsDisposed() || !m_parameter_form_Axis || &sender != m_parameter_form_Axis->dataGridView2.get())
    return;
  const int row = m_parameter_form_Axis->dataGridView2->CurrentRowIndex();
  if (row < 0)
    return;
  m_parameter_form_Axis->comboBox2->SetItems(ListUnits());
  ShowRow(row);
}

void ParamAxisForm::OnComboSelectionChanged(hst::Component& sender, hst::EventArgs&) {
  hst::DataGridView* grid = GetGrid();
  if (!grid || &sender != grid->EditingComboBox().get())
    return;
  const int row = grid->CurrentRowIndex();
  if (row >= 0)
    OnKindChosen(row);
}

void ParamAxisForm::UpdateAxisList_EnableState() {
  if (IsDisposed() || !m_parameter_form_Axis)
    return;
  const int row = m_parameter_form_Axis->dataGridView2->CurrentRowIndex();
  const hst::DataGridViewCell* check = GetValueCell(0);
  if (row < 0 || !check)
    return;
  const bool* checked = boost::any_cast<bool>(&check->Value());
  Colour(row, checked && *checked);
}

bool ParamAxisForm::UpdateValue() {
  if (IsDisposed() || !m_parameter_form_Axis)
    return false;
  StoreShown();
  tavix::apl::PartInfo& clone = Clone();
  const std::string comment = TextFromForm(m_parameter_form_Axis->textBox_comment->Text(), clone.m_comment);
  if (comment != clone.m_comment) {
    clone.m_comment = comment;
    m_editFlag = true;
  }
  // An apply that changes nothing executes nothing.
  if (!m_editFlag)
    return false;
  ExecuteModifyParameter(clone.Clone());
  return true;
}

}  // namespace axis
}  // namespace pld
}  // namespace gui
