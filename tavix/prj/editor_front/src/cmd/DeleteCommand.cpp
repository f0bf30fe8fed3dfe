#include "gui/cmd/EditCommands.h"

#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/apl/WinView.h"

namespace gui {
namespace cmd {

DeleteCommand::DeleteCommand(const PlanarObjects& objects, tavix::apl::WinView* win_view)
    : ViewCommand(win_view), m_objects(objects) {}

DeleteCommand::~DeleteCommand() = default;

void DeleteCommand::Execute() {
  ViewCommand::Execute();
  ExecuteImpl();
}

void DeleteCommand::Undo() {
  ViewCommand::Undo();
  tavix::apl::Selector* selector = tavix::apl::DocumentManager::Instance()->GetSelector();
  selector->Clear(true);
  tavix::core::Repository& repository = *GetDocument()->GetRepository();
  for (const boost::shared_ptr<tavix::apl::PlanarObject>& object : m_objects) {
    repository.Add(object);
    m_win_view->GetVEScenes()->Add(object);
    selector->Add(object, m_win_view);
  }
}

void DeleteCommand::Redo() {
  ViewCommand::Redo();
  ExecuteImpl();
}

void DeleteCommand::ExecuteImpl() {
  tavix::core::Repository& repository = *GetDocument()->GetRepository();
  tavix::apl::Selector* selector = tavix::apl::DocumentManager::Instance()->GetSelector();
  for (const boost::shared_ptr<tavix::apl::PlanarObject>& object : m_objects) {
    // A deleted object never stays selected (redo follows an undo that selected it).
    selector->Remove(object.get());
    m_win_view->GetVEScenes()->Remove(object.get());
    repository.Remove(object.get());
  }
}

}  // namespace cmd
}  // namespace gui
