#include "gui/cmd/ModifyCommands.h"

#include "gui/gui_private_api.h"
#include "tavix/apl/Document.h"

namespace gui {
namespace cmd {

ModifyTaskInfoCommand::ModifyTaskInfoCommand(tavix::apl::Document* doc, const tavix::apl::TaskInfo& info)
    : ViewCommand(Find(doc)), m_old_info(doc->GetTaskInfo()), m_new_info(info) {}

ModifyTaskInfoCommand::~ModifyTaskInfoCommand() = default;

void ModifyTaskInfoCommand::Execute() {
  ViewCommand::Execute();
  GetDocument()->SetTaskInfo(m_new_info);
}

void ModifyTaskInfoCommand::Undo() {
  ViewCommand::Undo();
  GetDocument()->SetTaskInfo(m_old_info);
}

void ModifyTaskInfoCommand::Redo() {
  ViewCommand::Redo();
  GetDocument()->SetTaskInfo(m_new_info);
}

}  // namespace cmd
}  // namespace gui
