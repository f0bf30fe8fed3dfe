#include "gui/cmd/EditCommands.h"

#include "tavix/apl/Connector.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/apl/WinView.h"

namespace gui {
namespace cmd {

PutCommand::PutCommand(const boost::shared_ptr<tavix::apl::PlanarObject>& object,
                       tavix::apl::WinView* win_view)
    : ViewCommand(win_view), m_objects(1, object) {}

PutCommand::PutCommand(const PlanarObjects& objects, tavix::apl::WinView* win_view)
    : ViewCommand(win_view), m_objects(objects) {}

PutCommand::~PutCommand() = default;

void PutCommand::Execute() {
  ViewCommand::Execute();
  ExecuteImpl();
}

void PutCommand::Undo() {
  ViewCommand::Undo();
  tavix::apl::DocumentManager::Instance()->GetSelector()->Clear(true);
  tavix::core::Repository& repository = *GetDocument()->GetRepository();
  for (const boost::shared_ptr<tavix::apl::PlanarObject>& object : m_objects) {
    m_win_view->GetVEScenes()->Remove(object.get());
    repository.Remove(object.get());
  }
}

void PutCommand::Redo() {
  ViewCommand::Redo();
  ExecuteImpl();
  Update();
}

void PutCommand::ExecuteImpl() {
  tavix::core::Repository& repository = *GetDocument()->GetRepository();
  for (const boost::shared_ptr<tavix::apl::PlanarObject>& object : m_objects) {
    const int id = repository.Add(object);
    if (tavix::apl::Part* part = dynamic_cast<tavix::apl::Part*>(object.get()))
      part->SetZOrder(id);
    else if (tavix::apl::Connector* connector = dynamic_cast<tavix::apl::Connector*>(object.get()))
      connector->Update();
    m_win_view->GetVEScenes()->Add(object);
  }
}

void PutCommand::Update() {
  tavix::apl::Selector* selector = tavix::apl::DocumentManager::Instance()->GetSelector();
  selector->Clear(true);
  for (const boost::shared_ptr<tavix::apl::PlanarObject>& object : m_objects)
    selector->Add(object, m_win_view);
}

}  // namespace cmd
}  // namespace gui
