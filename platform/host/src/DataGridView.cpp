#include "hst/DataGridView.h"

#include <algorithm>

#include "hst/Exception.h"
#include "tavix/os/Number.h"

namespace hst {

boost::shared_ptr<DataGridView> DataGridView::New() {
  return Make(new DataGridView());
}

DataGridView::DataGridView() {
  SetSize(hst::Size(240, 150));
}

void DataGridView::Initialize() {
  m_editing_combo = DataGridViewComboBoxEditingControl::New();
  m_editing_combo->SetName("DataGridViewComboBoxEditingControl");
  m_editing_combo->Hide();
  AddControl(m_editing_combo);
}

int DataGridView::AddColumn(const std::string& name, const std::string& header_text) {
  DataGridViewColumn c;
  c.Name = name;
  c.HeaderText = header_text;
  m_columns.push_back(c);
  for (const auto& row : m_rows) {
    boost::shared_ptr<DataGridViewCell> cell = DataGridViewTextBoxCell::New();
    cell->m_row = row;
    cell->m_column = static_cast<int>(m_columns.size()) - 1;
    row->m_cells.push_back(cell);
  }
  return static_cast<int>(m_columns.size()) - 1;
}

DataGridViewColumn& DataGridView::Column(int index) {
  if (index < 0 || index >= ColumnCount())
    throw Exception("ArgumentOutOfRange: the column index is out of range.");
  return m_columns[index];
}

int DataGridView::AddRow() {
  if (m_columns.empty())
    throw Exception("InvalidOperation: rows cannot be added to a grid without columns.");
  boost::shared_ptr<DataGridViewRow> row(new DataGridViewRow());
  row->m_grid = boost::static_pointer_cast<DataGridView>(shared_from_this());
  row->m_style = m_rows_style;
  for (int c = 0; c < ColumnCount(); ++c) {
    boost::shared_ptr<DataGridViewCell> cell = DataGridViewTextBoxCell::New();
    cell->m_row = row;
    cell->m_column = c;
    row->m_cells.push_back(cell);
  }
  m_rows.push_back(row);
  return RowCount() - 1;
}

boost::shared_ptr<DataGridViewRow> DataGridView::Row(int index) const {
  if (index < 0 || index >= RowCount())
    throw Exception("ArgumentOutOfRange: the row index is out of range.");
  return m_rows[index];
}

boost::shared_ptr<DataGridViewCell> DataGridView::Cell(int row, int column) const {
  return Row(row)->Cell(column);
}

void DataGridView::RemoveRowAt(int index) {
  boost::shared_ptr<DataGridViewRow> row = Row(index);
  const bool current = index == m_current_row;
  if (current) {
    m_current_row = -1;
    m_current_column = -1;
  } else if (m_current_row > index) {
    --m_current_row;
  }
  m_rows.erase(m_rows.begin() + index);
  row->m_grid.reset();
  if (current) {
    EventArgs e;
    RaiseEvent(SelectionChanged, e);
  }
}

void DataGridView::ClearRows() {
  const bool had_current = m_current_row >= 0;
  m_current_row = -1;
  m_current_column = -1;
  for (const auto& row : m_rows)
    row->m_grid.reset();
  m_rows.clear();
  if (had_current) {
    EventArgs e;
    RaiseEvent(SelectionChanged, e);
  }
}

boost::shared_ptr<DataGridViewCell> DataGridView::CurrentCell() const {
  if (m_current_row < 0)
    return boost::shared_ptr<DataGridViewCell>();
  return Cell(m_current_row, m_current_column);
}

void DataGridView::SetCurrentCell(int row, int column) {
  if (row == -1 && column == -1) {
    if (m_current_row < 0)
      return;
  } else {
    Cell(row, column);
    if (row == m_current_row && column == m_current_column)
      return;
  }
  m_current_row = row;
  m_current_column = column;
  EventArgs e;
  RaiseEvent(SelectionChanged, e);
}

void DataGridView::SetCurrentCell(const boost::shared_ptr<DataGridViewCell>& cell) {
  if (!cell) {
    SetCurrentCell(-1, -1);
    return;
  }
  if (cell->DataGridView().get() != this || cell->RowIndex() < 0)
    throw Exception("InvalidOperation: the cell is not in this grid.");
  SetCurrentCell(cell->RowIndex(), cell->ColumnIndex());
}

bool DataGridView::Editable(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
    return false;
  return !Cell(row, column)->ReadOnly();
}

void DataGridView::EndEdit(int row, int column) {
  DataGridViewCellEventArgs e(column, row);
  RaiseEvent(CellEndEdit, e);
}

namespace {

// Sets the value; true when it changed the text.
bool Assign(DataGridViewCell& cell, const std::string& text) {
  const std::string* old = boost::any_cast<std::string>(&cell.Value());
  if (old && *old == text)
    return false;
  cell.SetValue(text);
  return true;
}

}  // namespace

bool DataGridView::UserEdit(int row, int column, const std::string& text) {
  if (!Editable(row, column))
    return false;
  boost::shared_ptr<DataGridViewCell> cell = Cell(row, column);
  if (!boost::dynamic_pointer_cast<DataGridViewTextBoxCell>(cell))
    return false;
  SetCurrentCell(row, column);
  if (Assign(*cell, text)) {
    DataGridViewCellEventArgs e(column, row);
    RaiseEvent(CellValueChanged, e);
  }
  EndEdit(row, column);
  return true;
}

bool DataGridView::UserChoose(int row, int column, int item) {
  if (!Editable(row, column))
    return false;
  boost::shared_ptr<DataGridViewComboBoxCell> cell =
      boost::dynamic_pointer_cast<DataGridViewComboBoxCell>(Cell(row, column));
  if (!cell || item < 0 || item >= static_cast<int>(cell->Items().size()))
    return false;
  SetCurrentCell(row, column);
  // The editing combo shows the cell's items with its value chosen, then takes the user's choice.
  const std::vector<std::string> items = cell->Items();
  m_editing_combo->SetItems(items);
  const std::string shown = cell->FormattedValue();
  const auto at = std::find(items.begin(), items.end(), shown);
  m_editing_combo->SetSelectedIndex(at == items.end() ? -1 : static_cast<int>(at - items.begin()));
  const bool changed = m_editing_combo->SelectedIndex() != item;
  m_editing_combo->SetSelectedIndex(item);
  if (changed) {
    Assign(*cell, items[item]);
    boost::shared_ptr<Component> keep = m_editing_combo;
    EventArgs e;
    if (!IsDisposed())
      EditingComboSelectionChanged.Raise(*m_editing_combo, e);
    DataGridViewCellEventArgs ve(column, row);
    RaiseEvent(CellValueChanged, ve);
  }
  EndEdit(row, column);
  return true;
}

bool DataGridView::UserToggle(int row, int column) {
  if (!Editable(row, column))
    return false;
  boost::shared_ptr<DataGridViewCheckBoxCell> cell =
      boost::dynamic_pointer_cast<DataGridViewCheckBoxCell>(Cell(row, column));
  if (!cell)
    return false;
  SetCurrentCell(row, column);
  cell->SetValue(!cell->Checked());
  DataGridViewCellEventArgs e(column, row);
  RaiseEvent(CellValueChanged, e);
  EndEdit(row, column);
  return true;
}

bool DataGridView::UserStep(int row, int column, int delta) {
  if (!Editable(row, column))
    return false;
  boost::shared_ptr<DataGridViewCell> cell = Cell(row, column);
  if (!boost::dynamic_pointer_cast<DataGridViewNumericUpDownCell>(cell))
    return false;
  SetCurrentCell(row, column);
  double v = 0;
  if (!tavix::os::ParseDouble(cell->FormattedValue(), v))
    v = 0;
  if (Assign(*cell, tavix::os::FormatDouble(v + delta))) {
    DataGridViewCellEventArgs e(column, row);
    RaiseEvent(CellValueChanged, e);
  }
  EndEdit(row, column);
  return true;
}

bool DataGridView::UserClick(int row, int column) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
    return false;
  SetCurrentCell(row, column);
  DataGridViewCellEventArgs e(column, row);
  RaiseEvent(CellClick, e);
  return true;
}

bool DataGridView::UserSelectRow(int row) {
  if (row < 0 || row >= RowCount())
    return false;
  SetCurrentCell(row, m_current_column < 0 ? 0 : m_current_column);
  return true;
}

}  // namespace hst
