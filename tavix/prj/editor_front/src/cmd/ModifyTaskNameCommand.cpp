#include "gui/cmd/ModifyCommands.h"

#include "gui/FrontEndCallbacks.h"
#include "gui/FrontEndHelpers.h"
#include "gui/gui_private_api.h"
#include "tavix/apl/Document.h"
#include "tavix/base/Exception.h"

namespace gui {
namespace cmd {

ModifyTaskNameCommand::ModifyTaskNameCommand(tavix::apl::Document* doc, const std::string& new_task_name)
    : ViewCommand(Find(doc)), m_old_path(doc->GetPathName()), m_new_path(GeneratePathName(new_task_name)) {}

ModifyTaskNameCommand::~ModifyTaskNameCommand() = default;

void ModifyTaskNameCommand::Execute() {
  ViewCommand::Execute();
  Rename(m_old_path, m_new_path);
}

void ModifyTaskNameCommand::Undo() {
  ViewCommand::Undo();
  Rename(m_new_path, m_old_path);
}

void ModifyTaskNameCommand::Redo() {
  ViewCommand::Redo();
  Rename(m_old_path, m_new_path);
}

void ModifyTaskNameCommand::Rename(const std::string& from, const std::string& to) {
  // A rename that failed must not enter the history.
  const bool renamed = FrontEndCallbacks::RenameDocument(from, to, false);
  TAVIX_GENERAL_CHECK(renamed);
}

}  // namespace cmd
}  // namespace gui
