#include "hst/ComboBox.h"

#include "hst/Exception.h"
#include "hst/TextBox.h"

namespace hst {

boost::shared_ptr<ComboBox> ComboBox::New() {
  return Make(new ComboBox());
}

ComboBox::ComboBox() {
  SetSize(hst::Size(121, 21));
}

void ComboBox::SetItems(const std::vector<std::string>& items) {
  ClearItems();
  m_items = items;
}

void ComboBox::ClearItems() {
  m_items.clear();
  SetSelectedIndex(-1);
}

void ComboBox::SetSelectedIndex(int index) {
  if (index < -1 || index >= static_cast<int>(m_items.size()))
    throw Exception("InvalidArgument: the value of SelectedIndex is out of range.");
  if (index == m_selected)
    return;
  m_selected = index;
  if (index >= 0)
    SetText(m_items[index]);
  else if (m_style == ComboBoxStyle::DropDownList)
    SetText(std::string());
  EventArgs e;
  RaiseEvent(SelectedIndexChanged, e);
  RaiseEvent(SelectedValueChanged, e);
}

std::string ComboBox::SelectedItem() const {
  return m_selected >= 0 ? m_items[m_selected] : std::string();
}

void ComboBox::OnTypedChar(char32_t c) {
  if (m_style == ComboBoxStyle::DropDownList)
    return;
  std::string text = Text();
  if (detail::EditText(text, c, false))
    SetText(text);
}

}  // namespace hst
