#include "hst/DataGridView.h"
#include "hst/Input.h"
#include "hst/ToolStrip.h"

namespace hst {

namespace {

// A user action on a grid that accepts input, guarded like every other input (true also when a
// handler threw). The click on the grid gives it the focus first.
template <class F>
bool ToGrid(DataGridView& grid, F f) {
  if (grid.IsDisposed() || !grid.Visible() || !grid.Enabled())
    return false;
  boost::shared_ptr<Component> keep = grid.shared_from_this();
  bool taken = true;
  Input::Deliver([&] {
    if (grid.CanSelect())
      grid.Focus();
    taken = !grid.IsDisposed() && f();
  });
  return taken;
}

}  // namespace

bool Input::EditCell(DataGridView& grid, int row, int column, const std::string& text) {
  return ToGrid(grid, [&] { return grid.UserEdit(row, column, text); });
}

bool Input::ChooseCellItem(DataGridView& grid, int row, int column, int item) {
  return ToGrid(grid, [&] { return grid.UserChoose(row, column, item); });
}

bool Input::ToggleCell(DataGridView& grid, int row, int column) {
  return ToGrid(grid, [&] { return grid.UserToggle(row, column); });
}

bool Input::StepCell(DataGridView& grid, int row, int column, int delta) {
  return ToGrid(grid, [&] { return grid.UserStep(row, column, delta); });
}

bool Input::ClickCell(DataGridView& grid, int row, int column) {
  return ToGrid(grid, [&] { return grid.UserClick(row, column); });
}

bool Input::SelectRow(DataGridView& grid, int row) {
  return ToGrid(grid, [&] { return grid.UserSelectRow(row); });
}

bool Input::OpenContextMenu(Control& c, const Point& p) {
  if (c.IsDisposed() || !c.Visible() || !c.Enabled() || !c.GetContextMenuStrip())
    return false;
  boost::shared_ptr<Component> keep = c.shared_from_this();
  const boost::shared_ptr<ContextMenuStrip> menu = c.GetContextMenuStrip();
  Input::Deliver([&] { menu->Show(boost::static_pointer_cast<Control>(keep), p); });
  return true;
}

}  // namespace hst
