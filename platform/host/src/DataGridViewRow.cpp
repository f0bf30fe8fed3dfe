#include "hst/DataGridView.h"

#include <algorithm>

#include "hst/Exception.h"

namespace hst {

int DataGridViewRow::Index() const {
  boost::shared_ptr<hst::DataGridView> grid = m_grid.lock();
  if (!grid)
    return -1;
  for (int i = 0; i < grid->RowCount(); ++i)
    if (grid->Row(i).get() == this)
      return i;
  return -1;
}

boost::shared_ptr<DataGridViewCell> DataGridViewRow::Cell(int column) const {
  if (column < 0 || column >= CellCount())
    throw Exception("ArgumentOutOfRange: the column index is out of range.");
  return m_cells[column];
}

void DataGridViewRow::SetCell(int column, const boost::shared_ptr<DataGridViewCell>& cell) {
  if (column < 0 || column >= CellCount())
    throw Exception("ArgumentOutOfRange: the column index is out of range.");
  if (!cell)
    throw Exception("ArgumentNull: the cell is null.");
  if (m_cells[column] == cell)
    return;
  if (cell->m_row.lock())
    throw Exception("InvalidOperation: the cell already belongs to a row.");
  m_cells[column]->m_row.reset();
  m_cells[column]->m_column = -1;
  cell->m_row = shared_from_this();
  cell->m_column = column;
  m_cells[column] = cell;
}

}  // namespace hst
