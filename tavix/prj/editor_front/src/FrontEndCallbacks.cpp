#include "gui/FrontEndCallbacks.h"

namespace gui {

FrontEndCallbacks& FrontEndCallbacks::Instance() {
  static FrontEndCallbacks s_callbacks;
  return s_callbacks;
}

void FrontEndCallbacks::UpdateMenu() {
  if (Instance().update_menu)
    Instance().update_menu();
}

void FrontEndCallbacks::ResetParameterTarget() {
  if (Instance().reset_parameter_target)
    Instance().reset_parameter_target();
}

bool FrontEndCallbacks::RenameDocument(const std::string& old_path, const std::string& new_path,
                                       bool clear_history) {
  return Instance().rename_document && Instance().rename_document(old_path, new_path, clear_history);
}

void FrontEndCallbacks::ShowContextMenu(tavix::apl::WinView* view,
                                        const tavix::apl::WinView::MouseEventArg& arg) {
  if (Instance().show_context_menu)
    Instance().show_context_menu(view, arg);
}

bool FrontEndCallbacks::ShowPartParameter(tavix::apl::WinView* view,
                                          const tavix::apl::WinView::MouseEventArg& arg) {
  return Instance().show_part_parameter && Instance().show_part_parameter(view, arg);
}

void FrontEndCallbacks::ReportBreakpoint(bool checked, const std::string& design_path, int part_id) {
  if (Instance().report_breakpoint)
    Instance().report_breakpoint(checked, design_path, part_id);
}

void FrontEndCallbacks::ToolTipMove(tavix::apl::WinView* view,
                                    const tavix::apl::WinView::MouseEventArg& arg) {
  if (Instance().tool_tip_move)
    Instance().tool_tip_move(view, arg);
}

bool FrontEndCallbacks::SaveTask(const boost::shared_ptr<hst::TaskForm>& form) {
  return Instance().save_task && Instance().save_task(form);
}

}  // namespace gui
