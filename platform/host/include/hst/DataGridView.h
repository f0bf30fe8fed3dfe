#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>
#include <boost/weak_ptr.hpp>

#include "hst/Bitmap.h"
#include "hst/ComboBox.h"
#include "hst/Control.h"

namespace hst {

enum class DataGridViewContentAlignment {
  NotSet = 0,
  TopLeft = 1,
  TopCenter = 2,
  TopRight = 4,
  MiddleLeft = 16,
  MiddleCenter = 32,
  MiddleRight = 64,
  BottomLeft = 256,
  BottomCenter = 512,
  BottomRight = 1024
};

// The look of a cell or of a row's cells.
struct DataGridViewCellStyle {
  hst::Color BackColor = hst::Color::White();
  hst::Color ForeColor = hst::Color::Black();
  hst::Color SelectionForeColor = hst::Color::White();
  DataGridViewContentAlignment Alignment = DataGridViewContentAlignment::NotSet;
};

// The cell a grid event is about.
struct DataGridViewCellEventArgs : EventArgs {
  DataGridViewCellEventArgs(int column, int row) : ColumnIndex(column), RowIndex(row) {}
  int ColumnIndex;
  int RowIndex;
};

class DataGridView;
class DataGridViewRow;

// A cell of a grid row. Its value is a text (std::string); a check cell's is a bool, an image cell's a
// boost::shared_ptr<Bitmap>; an empty value is no value.
class DataGridViewCell : public boost::enable_shared_from_this<DataGridViewCell>, private boost::noncopyable {
 public:
  virtual ~DataGridViewCell();

  const boost::any& Value() const { return m_value; }
  void SetValue(const boost::any& value) { m_value = value; }
  // The value as a text: the text itself, "True"/"False" for a bool, empty otherwise.
  std::string FormattedValue() const;
  bool ReadOnly() const;
  void SetReadOnly(bool r) { m_read_only = r; }
  const boost::any& Tag() const { return m_tag; }
  void SetTag(const boost::any& tag) { m_tag = tag; }
  DataGridViewCellStyle& Style() { return m_style; }
  const DataGridViewCellStyle& Style() const { return m_style; }
  // The width of its column and the height of its row (0, 0 outside a grid).
  hst::Size GetSize() const;
  // -1 while the cell is in no row of a grid.
  int RowIndex() const;
  int ColumnIndex() const { return m_column; }
  boost::shared_ptr<DataGridViewRow> OwningRow() const { return m_row.lock(); }
  boost::shared_ptr<hst::DataGridView> DataGridView() const;

 protected:
  DataGridViewCell() = default;

 private:
  friend class DataGridViewRow;
  friend class hst::DataGridView;
  boost::any m_value;
  boost::any m_tag;
  bool m_read_only = false;
  DataGridViewCellStyle m_style;
  boost::weak_ptr<DataGridViewRow> m_row;
  int m_column = -1;
};

class DataGridViewTextBoxCell : public DataGridViewCell {
 public:
  static boost::shared_ptr<DataGridViewTextBoxCell> New();

 protected:
  DataGridViewTextBoxCell() = default;
};

// The host's integer cell: the text as typed (the front end parses and clamps).
class DataGridViewIVCell : public DataGridViewTextBoxCell {
 public:
  static boost::shared_ptr<DataGridViewIVCell> New();

 protected:
  DataGridViewIVCell() = default;
};

// The host's number cell: the text as typed.
class DataGridViewNVCell : public DataGridViewTextBoxCell {
 public:
  static boost::shared_ptr<DataGridViewNVCell> New();

 protected:
  DataGridViewNVCell() = default;
};

// The host's up-down cell: the text as typed; its buttons step the number by one.
class DataGridViewNumericUpDownCell : public DataGridViewTextBoxCell {
 public:
  static boost::shared_ptr<DataGridViewNumericUpDownCell> New();

 protected:
  DataGridViewNumericUpDownCell() = default;
};

class DataGridViewComboBoxCell : public DataGridViewCell {
 public:
  static boost::shared_ptr<DataGridViewComboBoxCell> New();
  std::vector<std::string>& Items() { return m_items; }
  const std::vector<std::string>& Items() const { return m_items; }
  int DropDownWidth() const { return m_drop_down_width; }
  // At least 1.
  void SetDropDownWidth(int w) { m_drop_down_width = w < 1 ? 1 : w; }

 protected:
  DataGridViewComboBoxCell() = default;

 private:
  std::vector<std::string> m_items;
  int m_drop_down_width = 1;
};

class DataGridViewCheckBoxCell : public DataGridViewCell {
 public:
  static boost::shared_ptr<DataGridViewCheckBoxCell> New();
  // The value as a bool (false without one).
  bool Checked() const;

 protected:
  DataGridViewCheckBoxCell() = default;
};

class DataGridViewImageCell : public DataGridViewCell {
 public:
  static boost::shared_ptr<DataGridViewImageCell> New();
  // The bitmap of the value, null without one.
  boost::shared_ptr<Bitmap> Image() const;

 protected:
  DataGridViewImageCell() = default;
};

struct DataGridViewColumn {
  std::string Name;
  std::string HeaderText;
  int Width = 100;
  bool ReadOnly = false;
};

// A row: one cell per column, a height and the default style of its cells.
class DataGridViewRow : public boost::enable_shared_from_this<DataGridViewRow>, private boost::noncopyable {
 public:
  int Index() const;
  int Height() const { return m_height; }
  void SetHeight(int h) { m_height = h < 1 ? 1 : h; }
  bool ReadOnly() const { return m_read_only; }
  void SetReadOnly(bool r) { m_read_only = r; }
  DataGridViewCellStyle& DefaultCellStyle() { return m_style; }
  const DataGridViewCellStyle& DefaultCellStyle() const { return m_style; }
  int CellCount() const { return static_cast<int>(m_cells.size()); }
  // The cell of a column; an index out of range throws hst::Exception.
  boost::shared_ptr<DataGridViewCell> Cell(int column) const;
  // Puts a cell (of any kind, not in another row) in place of the column's cell.
  void SetCell(int column, const boost::shared_ptr<DataGridViewCell>& cell);
  boost::shared_ptr<hst::DataGridView> DataGridView() const { return m_grid.lock(); }

 private:
  friend class hst::DataGridView;
  DataGridViewRow() = default;
  boost::weak_ptr<hst::DataGridView> m_grid;
  std::vector<boost::shared_ptr<DataGridViewCell>> m_cells;
  DataGridViewCellStyle m_style;
  int m_height = 22;
  bool m_read_only = false;
};

// The combo box a grid shows while a combo cell is edited; the grid's owner reports its choices.
class DataGridViewComboBoxEditingControl : public ComboBox {
 public:
  static boost::shared_ptr<DataGridViewComboBoxEditingControl> New();

 protected:
  DataGridViewComboBoxEditingControl() { SetDropDownStyle(ComboBoxStyle::DropDownList); }
};

// A grid of rows and columns. Events fire on a real change only. The user's actions are hst::Input's
// EditCell, ChooseCellItem, ToggleCell, StepCell, ClickCell and SelectRow.
class DataGridView : public Control {
 public:
  static boost::shared_ptr<DataGridView> New();

  int AddColumn(const std::string& name, const std::string& header_text);
  int ColumnCount() const { return static_cast<int>(m_columns.size()); }
  // A column; an index out of range throws hst::Exception.
  DataGridViewColumn& Column(int index);

  // A new row of text cells, one per column; its index.
  int AddRow();
  int RowCount() const { return static_cast<int>(m_rows.size()); }
  boost::shared_ptr<DataGridViewRow> Row(int index) const;
  // The current cell is cleared when its row goes (raising SelectionChanged).
  void RemoveRowAt(int index);
  void ClearRows();
  DataGridViewCellStyle& RowsDefaultCellStyle() { return m_rows_style; }
  // The cell at a row and column; out of range throws hst::Exception.
  boost::shared_ptr<DataGridViewCell> Cell(int row, int column) const;

  // Null without a current cell.
  boost::shared_ptr<DataGridViewCell> CurrentCell() const;
  // Makes the cell at (row, column) current (-1, -1: none); SelectionChanged on a change.
  void SetCurrentCell(int row, int column);
  void SetCurrentCell(const boost::shared_ptr<DataGridViewCell>& cell);
  // The row of the current cell, -1 without one.
  int CurrentRowIndex() const { return m_current_row; }

  bool ReadOnly() const { return m_read_only; }
  void SetReadOnly(bool r) { m_read_only = r; }
  // The editing combo of combo edits: a hidden child of the grid, always the same control.
  boost::shared_ptr<DataGridViewComboBoxEditingControl> EditingComboBox() const { return m_editing_combo; }

  Event<EventArgs> SelectionChanged;
  Event<DataGridViewCellEventArgs> CellEndEdit;
  Event<DataGridViewCellEventArgs> CellClick;
  Event<DataGridViewCellEventArgs> CellValueChanged;
  // A user's choice in a combo cell; the sender is the editing combo, whose text is the choice.
  Event<EventArgs> EditingComboSelectionChanged;

  // The user actions (through hst::Input): false when the cell takes no such input.
  bool UserEdit(int row, int column, const std::string& text);
  bool UserChoose(int row, int column, int item);
  bool UserToggle(int row, int column);
  bool UserStep(int row, int column, int delta);
  bool UserClick(int row, int column);
  bool UserSelectRow(int row);

 protected:
  DataGridView();
  void Initialize() override;

 private:
  bool Editable(int row, int column) const;
  void EndEdit(int row, int column);
  std::vector<DataGridViewColumn> m_columns;
  std::vector<boost::shared_ptr<DataGridViewRow>> m_rows;
  DataGridViewCellStyle m_rows_style;
  int m_current_row = -1;
  int m_current_column = -1;
  bool m_read_only = false;
  boost::shared_ptr<DataGridViewComboBoxEditingControl> m_editing_combo;
};

// Text extents: a fixed width per character, twice that for a wide one.
class TextRenderer {
 public:
  static constexpr int s_char_width = 7;
  static constexpr int s_line_height = 13;
  static hst::Size MeasureText(const std::string& text, const Font& font = Font());
};

}  // namespace hst
