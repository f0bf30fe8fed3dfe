#pragma once

#include <string>
#include <vector>

#include "hst/Control.h"

namespace hst {

enum class ComboBoxStyle { Simple = 0, DropDown = 1, DropDownList = 2 };

// A combo box of texts. Choosing an item sets the text; in the DropDown style the text can be typed.
class ComboBox : public Control {
 public:
  static boost::shared_ptr<ComboBox> New();

  const std::vector<std::string>& Items() const { return m_items; }
  void AddItem(const std::string& item) { m_items.push_back(item); }
  void SetItems(const std::vector<std::string>& items);
  // Removes every item; the selection becomes -1.
  void ClearItems();
  int SelectedIndex() const { return m_selected; }
  // -1 or an index of an item (anything else throws hst::Exception). SelectedIndexChanged fires only
  // on a change.
  void SetSelectedIndex(int index);
  // The chosen item's text, empty without a choice.
  std::string SelectedItem() const;
  ComboBoxStyle DropDownStyle() const { return m_style; }
  void SetDropDownStyle(ComboBoxStyle s) { m_style = s; }
  void OnTypedChar(char32_t c) override;

  Event<EventArgs> SelectedIndexChanged;
  Event<EventArgs> SelectedValueChanged;

 protected:
  ComboBox();

 private:
  std::vector<std::string> m_items;
  int m_selected = -1;
  ComboBoxStyle m_style = ComboBoxStyle::DropDown;
};

enum class SelectionMode { None = 0, One = 1, MultiSimple = 2, MultiExtended = 3 };

// A list box of texts with one or several selected items.
class ListBox : public Control {
 public:
  static boost::shared_ptr<ListBox> New();

  const std::vector<std::string>& Items() const { return m_items; }
  void AddItem(const std::string& item) { m_items.push_back(item); }
  // Removes the item; the selection loses it and later indices move down.
  void RemoveItemAt(int index);
  void ClearItems();
  hst::SelectionMode GetSelectionMode() const { return m_mode; }
  void SetSelectionMode(hst::SelectionMode m) { m_mode = m; }
  // The lowest selected index, -1 without a selection.
  int SelectedIndex() const;
  // Selects only index (-1: none); an index out of range throws hst::Exception.
  void SetSelectedIndex(int index);
  // Ascending selected indices and their texts.
  const std::vector<int>& SelectedIndices() const { return m_selection; }
  std::vector<std::string> SelectedItems() const;
  bool GetSelected(int index) const;
  // Adds or removes one index (single-selection boxes select only that one).
  void SetSelected(int index, bool selected);
  void ClearSelected();

  Event<EventArgs> SelectedIndexChanged;
  Event<EventArgs> SelectedValueChanged;

 protected:
  ListBox();

 private:
  void ChangeSelection(const std::vector<int>& selection);
  std::vector<std::string> m_items;
  std::vector<int> m_selection;
  hst::SelectionMode m_mode = hst::SelectionMode::One;
};

}  // namespace hst
