#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/function.hpp>

#include "hst/Types.h"

namespace hst {

class ComboBox;
class Control;
class Form;
class DataGridView;
class ListBox;
class ListView;
class ScrollBar;
class Timer;
class ToolStripComboBox;
class ToolStripItem;

// User input, raised in the runtime's order. Points are client coordinates of the target. Every call
// returns false when the target refuses the input (disposed, hidden or disabled, or its item chain is)
// and then raises nothing. An exception that leaves a handler goes to the responder as the runtime's
// error dialog; the call returns true.
class Input {
 public:
  // Moves the pointer: MouseLeave on the control it left, MouseEnter on a new one, then MouseMove.
  static bool MouseMove(Control& c, const Point& p);
  static bool MouseDown(Control& c, MouseButtons button, const Point& p);
  // Click and MouseClick come before MouseUp when the button went down on the same control.
  static bool MouseUp(Control& c, MouseButtons button, const Point& p);
  static bool Click(Control& c, MouseButtons button, const Point& p);
  // Click in the middle of the control with the left button.
  static bool Click(Control& c);
  // Down, (click,) up, down with two clicks, DoubleClick and MouseDoubleClick, up.
  static bool DoubleClick(Control& c, MouseButtons button, const Point& p);
  // MouseWheel on the control, then on its form unless a handler marked it handled.
  static bool MouseWheel(Control& c, const Point& p, int delta);
  // KeyDown (first on the form when it previews keys), then KeyUp; the modifiers of key_data are held
  // in the key-state table meanwhile.
  static bool KeyDown(Control& c, std::uint32_t key_data);
  // Per character: KeyPress, then (unless handled) the edit and TextChanged. Backspace, Ctrl+C and
  // Ctrl+V are the characters 8, 3 and 22.
  static bool Type(Control& c, const std::string& text);
  static bool TypeChar(Control& c, char32_t ch);
  static bool Type(ToolStripComboBox& box, const std::string& text);
  // Enter in the zoom box (a KeyDown of Enter).
  static bool PressEnter(ToolStripComboBox& box);
  // A click on a menu or tool item.
  static bool Click(ToolStripItem& item);
  static bool Choose(ComboBox& box, int index);
  static bool Choose(ToolStripComboBox& box, int index);
  // Selects only index in a list box; ChooseMany selects exactly the indices.
  static bool Choose(ListBox& box, int index);
  static bool ChooseMany(ListBox& box, const std::vector<int>& indices);
  // A user scroll to value (kept to the reachable range).
  static bool Scroll(ScrollBar& bar, int value, ScrollEventType type = ScrollEventType::ThumbPosition);
  // Starts dragging an item of a part list: the drag carries the item's text.
  static bool BeginDrag(ListView& list, int index);
  // Moves the drag over a control that accepts drops: DragLeave on the one it left, DragEnter on a new
  // one, then DragOver.
  static bool DragTo(Control& target, const Point& p);
  // Drops on the current target (DragDrop when the last effect allows it, else DragLeave).
  static bool Drop();
  // Ends the drag outside any target (DragLeave on the current one).
  static bool CancelDrag();
  static bool IsDragging();
  static bool Tick(Timer& timer);
  // Grid cells: an edit of a text or number cell ending in CellEndEdit, a choice in a combo cell, a
  // toggle of a check cell, a step of an up-down cell, a click on a cell, a selection of a row.
  static bool EditCell(DataGridView& grid, int row, int column, const std::string& text);
  static bool ChooseCellItem(DataGridView& grid, int row, int column, int item);
  static bool ToggleCell(DataGridView& grid, int row, int column);
  static bool StepCell(DataGridView& grid, int row, int column, int delta);
  static bool ClickCell(DataGridView& grid, int row, int column);
  static bool SelectRow(DataGridView& grid, int row);
  // A right click that opens the control's context menu at p; false without a menu.
  static bool OpenContextMenu(Control& c, const Point& p);
  // The user resizes a form (it keeps its minimum size).
  static bool Resize(Form& form, const Size& size);
  // The user closes a form.
  static bool Close(Form& form);
  // Holds the modifiers in the key-state table until the next call (Keys_None releases them).
  static void SetModifiers(std::uint32_t modifiers);
  // Forgets the hovered and captured controls, the drag and the held keys and buttons.
  static void Reset();
  // Runs one piece of input handling: an exception that leaves it goes to the responder as the
  // runtime's error dialog (without a responder, to the standard error stream), and the call returns.
  static void Deliver(const boost::function<void()>& handling);
};

}  // namespace hst
