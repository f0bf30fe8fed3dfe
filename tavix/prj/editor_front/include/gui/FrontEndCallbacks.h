#pragma once

// What the editing commands and modes call in the front end's event, parameter and debugger listeners.
// The front end fills the table at start-up; an empty entry does nothing.

#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "tavix/apl/WinView.h"

namespace hst {
class TaskForm;
}

namespace gui {

struct FrontEndCallbacks {
  // Refreshes the menus, the undo and redo items, the task title and the scroll bars.
  boost::function<void()> update_menu;
  // Forgets the parameter editor's active target.
  boost::function<void()> reset_parameter_target;
  // Renames a program and every reference to it in all programs; false when it failed.
  boost::function<bool(const std::string& old_path, const std::string& new_path, bool clear_history)>
      rename_document;
  // Opens the context menu of the view at the argument's point.
  boost::function<void(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg)>
      show_context_menu;
  // Opens the parameter form of the part under the pointer; true when handled.
  boost::function<bool(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg)>
      show_part_parameter;
  // Reports a toggled breakpoint to the debugger: the new flag, the program's design path, the part's id.
  boost::function<void(bool checked, const std::string& design_path, int part_id)> report_breakpoint;
  // Passes a pointer move in a view to the debugger link's tool tip.
  boost::function<void(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg)>
      tool_tip_move;
  // Saves the program of a task window; false when it was not saved.
  boost::function<bool(const boost::shared_ptr<hst::TaskForm>& form)> save_task;

  // The table of the process.
  static FrontEndCallbacks& Instance();

  // The calls; each does nothing (and gives false) for an empty entry.
  static void UpdateMenu();
  static void ResetParameterTarget();
  static bool RenameDocument(const std::string& old_path, const std::string& new_path, bool clear_history);
  static void ShowContextMenu(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg);
  static bool ShowPartParameter(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg);
  static void ReportBreakpoint(bool checked, const std::string& design_path, int part_id);
  static void ToolTipMove(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg);
  static bool SaveTask(const boost::shared_ptr<hst::TaskForm>& form);
};

}  // namespace gui
