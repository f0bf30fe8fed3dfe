#include "hst/DataGridView.h"

namespace hst {

DataGridViewCell::~DataGridViewCell() = default;

std::string DataGridViewCell::FormattedValue() const {
  if (const std::string* s = boost::any_cast<std::string>(&m_value))
    return *s;
  if (const bool* b = boost::any_cast<bool>(&m_value))
    return *b ? "True" : "False";
  return std::string();
}

bool DataGridViewCell::ReadOnly() const {
  if (m_read_only)
    return true;
  boost::shared_ptr<DataGridViewRow> row = m_row.lock();
  if (!row)
    return false;
  if (row->ReadOnly())
    return true;
  boost::shared_ptr<hst::DataGridView> grid = row->DataGridView();
  return grid && (grid->ReadOnly() || grid->Column(m_column).ReadOnly);
}

hst::Size DataGridViewCell::GetSize() const {
  boost::shared_ptr<DataGridViewRow> row = m_row.lock();
  boost::shared_ptr<hst::DataGridView> grid =
      row ? row->DataGridView() : boost::shared_ptr<hst::DataGridView>();
  if (!grid || row->Index() < 0)
    return hst::Size();
  return hst::Size(grid->Column(m_column).Width, row->Height());
}

int DataGridViewCell::RowIndex() const {
  boost::shared_ptr<DataGridViewRow> row = m_row.lock();
  return row ? row->Index() : -1;
}

boost::shared_ptr<DataGridView> DataGridViewCell::DataGridView() const {
  boost::shared_ptr<DataGridViewRow> row = m_row.lock();
  return row ? row->DataGridView() : boost::shared_ptr<hst::DataGridView>();
}

boost::shared_ptr<DataGridViewTextBoxCell> DataGridViewTextBoxCell::New() {
  return boost::shared_ptr<DataGridViewTextBoxCell>(new DataGridViewTextBoxCell());
}

boost::shared_ptr<DataGridViewIVCell> DataGridViewIVCell::New() {
  return boost::shared_ptr<DataGridViewIVCell>(new DataGridViewIVCell());
}

boost::shared_ptr<DataGridViewNVCell> DataGridViewNVCell::New() {
  return boost::shared_ptr<DataGridViewNVCell>(new DataGridViewNVCell());
}

boost::shared_ptr<DataGridViewNumericUpDownCell> DataGridViewNumericUpDownCell::New() {
  return boost::shared_ptr<DataGridViewNumericUpDownCell>(new DataGridViewNumericUpDownCell());
}

boost::shared_ptr<DataGridViewComboBoxCell> DataGridViewComboBoxCell::New() {
  return boost::shared_ptr<DataGridViewComboBoxCell>(new DataGridViewComboBoxCell());
}

boost::shared_ptr<DataGridViewCheckBoxCell> DataGridViewCheckBoxCell::New() {
  boost::shared_ptr<DataGridViewCheckBoxCell> c(new DataGridViewCheckBoxCell());
  c->SetValue(false);
  return c;
}

bool DataGridViewCheckBoxCell::Checked() const {
  const bool* b = boost::any_cast<bool>(&Value());
  return b && *b;
}

boost::shared_ptr<DataGridViewImageCell> DataGridViewImageCell::New() {
  return boost::shared_ptr<DataGridViewImageCell>(new DataGridViewImageCell());
}

boost::shared_ptr<Bitmap> DataGridViewImageCell::Image() const {
  const boost::shared_ptr<Bitmap>* b = boost::any_cast<boost::shared_ptr<Bitmap>>(&Value());
  return b ? *b : boost::shared_ptr<Bitmap>();
}

boost::shared_ptr<DataGridViewComboBoxEditingControl> DataGridViewComboBoxEditingControl::New() {
  return Make(new DataGridViewComboBoxEditingControl());
}

}  // namespace hst
