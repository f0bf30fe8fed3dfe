#include "hst/ComboBox.h"

#include <algorithm>

#include "hst/Exception.h"

namespace hst {

boost::shared_ptr<ListBox> ListBox::New() {
  return Make(new ListBox());
}

ListBox::ListBox() {
  SetSize(hst::Size(120, 95));
}

void ListBox::ChangeSelection(const std::vector<int>& selection) {
  if (selection == m_selection)
    return;
  const int old_index = SelectedIndex();
  m_selection = selection;
  EventArgs e;
  RaiseEvent(SelectedIndexChanged, e);
  if (old_index != SelectedIndex())
    RaiseEvent(SelectedValueChanged, e);
}

void ListBox::RemoveItemAt(int index) {
  if (index < 0 || index >= static_cast<int>(m_items.size()))
    throw Exception("ArgumentOutOfRange: index");
  m_items.erase(m_items.begin() + index);
  std::vector<int> selection;
  for (int i : m_selection) {
    if (i < index)
      selection.push_back(i);
    else if (i > index)
      selection.push_back(i - 1);
  }
  ChangeSelection(selection);
}

void ListBox::ClearItems() {
  m_items.clear();
  ChangeSelection(std::vector<int>());
}

int ListBox::SelectedIndex() const {
  return m_selection.empty() ? -1 : m_selection.front();
}

void ListBox::SetSelectedIndex(int index) {
  if (index < -1 || index >= static_cast<int>(m_items.size()))
    throw Exception("ArgumentOutOfRange: SelectedIndex");
  if (index >= 0 && m_mode == hst::SelectionMode::None)
    throw Exception("Argument: the list box cannot select");
  ChangeSelection(index < 0 ? std::vector<int>() : std::vector<int>(1, index));
}

std::vector<std::string> ListBox::SelectedItems() const {
  std::vector<std::string> items;
  for (int i : m_selection)
    items.push_back(m_items[i]);
  return items;
}

bool ListBox::GetSelected(int index) const {
  return std::find(m_selection.begin(), m_selection.end(), index) != m_selection.end();
}

void ListBox::SetSelected(int index, bool selected) {
  if (index < 0 || index >= static_cast<int>(m_items.size()))
    throw Exception("ArgumentOutOfRange: index");
  if (m_mode == hst::SelectionMode::None)
    throw Exception("Argument: the list box cannot select");
  if (m_mode == hst::SelectionMode::One) {
    if (selected)
      ChangeSelection(std::vector<int>(1, index));
    else if (GetSelected(index))
      ChangeSelection(std::vector<int>());
    return;
  }
  std::vector<int> selection = m_selection;
  if (selected && !GetSelected(index)) {
    selection.push_back(index);
    std::sort(selection.begin(), selection.end());
  } else if (!selected) {
    selection.erase(std::remove(selection.begin(), selection.end(), index), selection.end());
  }
  ChangeSelection(selection);
}

void ListBox::ClearSelected() {
  ChangeSelection(std::vector<int>());
}

}  // namespace hst
