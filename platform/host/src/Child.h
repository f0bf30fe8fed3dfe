#pragma once

#include <string>
#include <vector>

#include "hst/ComboBox.h"
#include "hst/Control.h"
#include "hst/DataGridView.h"
#include "hst/Resources.h"
#include "hst/ToolStrip.h"

namespace hst {
namespace detail {

// A new control of type T named name, added to parent's children.
template <class T>
boost::shared_ptr<T> AddChild(Control& parent, const std::string& name) {
  boost::shared_ptr<T> c = T::New();
  c->SetName(name);
  parent.AddControl(c);
  return c;
}

// A list box that selects several items and has a context menu of its own.
inline boost::shared_ptr<ListBox> AddProgramList(Control& parent, const std::string& name) {
  boost::shared_ptr<ListBox> list = AddChild<ListBox>(parent, name);
  list->SetSelectionMode(SelectionMode::MultiExtended);
  boost::shared_ptr<ContextMenuStrip> menu = ContextMenuStrip::New();
  menu->SetName(name + "_menu");
  list->SetContextMenuStrip(menu);
  list->Disposed.Add([menu](Component&, EventArgs&) { menu->Dispose(); });
  return list;
}

// The selected texts of the lists, list by list.
inline std::vector<std::string> SelectedOf(const std::vector<boost::shared_ptr<ListBox>>& lists) {
  std::vector<std::string> names;
  for (const auto& list : lists)
    for (const std::string& s : list->SelectedItems())
      names.push_back(s);
  return names;
}

// The start-up and emergency choices of a program, in the order of TaskConfigForm's index constants.
inline std::vector<std::string> StartupItems() {
  return {Resources::GetString("IDS_STOP"), Resources::GetString("IDS_START")};
}
inline std::vector<std::string> EmergencyItems() {
  return {Resources::GetString("IDS_STOP"), Resources::GetString("IDS_CONTINUE")};
}

// The parameter grid's columns: name (read only), value, edit flag.
inline void AddParameterColumns(DataGridView& grid) {
  grid.AddColumn("Column1", "");
  grid.AddColumn("Column2", "");
  grid.AddColumn("Column3", "");
  grid.Column(0).ReadOnly = true;
}

}  // namespace detail
}  // namespace hst
