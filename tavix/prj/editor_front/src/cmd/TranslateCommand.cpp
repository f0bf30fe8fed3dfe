#include "gui/cmd/EditCommands.h"

#include "tavix/apl/Connector.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/WinView.h"

namespace gui {
namespace cmd {

TranslateCommand::TranslateCommand(const boost::shared_ptr<tavix::apl::PlanarObject>& object,
                                   const tavix::base::Vector2<int>& dir, tavix::apl::WinView* win_view)
    : ViewCommand(win_view), m_dir(dir), m_objects(1, object), m_entity_count(0) {
  Collect();
}

TranslateCommand::TranslateCommand(const PlanarObjects& objects, const tavix::base::Vector2<int>& dir, bool,
                                   tavix::apl::WinView* win_view)
    : ViewCommand(win_view), m_dir(dir), m_objects(objects), m_entity_count(0) {
  Collect();
}

TranslateCommand::~TranslateCommand() = default;

void TranslateCommand::Execute() {
  ViewCommand::Execute();
  ExecuteImpl(m_dir);
}

void TranslateCommand::Undo() {
  ViewCommand::Undo();
  ExecuteImpl(-1 * m_dir);
}

void TranslateCommand::Redo() {
  ViewCommand::Redo();
  Execute();
}

void TranslateCommand::Collect() {
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  if (tavix::apl::Document* document = GetDocument())
    document->GetRepository()->GetAll(entities);
  m_entity_count = static_cast<int>(entities.size());
  CollectAffected(entities, m_objects, m_affected);
}

void TranslateCommand::ExecuteImpl(const tavix::base::Vector2<int>& v) {
  tavix::apl::Selector* selector = tavix::apl::DocumentManager::Instance()->GetSelector();
  tavix::apl::WinView* selection_view = selector->GetView();
  selector->Clear(false);
  for (const boost::shared_ptr<tavix::apl::PlanarObject>& object : m_objects) {
    if (tavix::apl::Part* part = dynamic_cast<tavix::apl::Part*>(object.get())) {
      part->SetOrigin(part->GetOrigin() + v);
    } else if (tavix::apl::Connector* connector = dynamic_cast<tavix::apl::Connector*>(object.get())) {
      for (int i = 0; i < connector->NodeSize(); ++i)
        connector->SetNode(i, connector->GetNode(i) + v);
    }
    selector->Add(object, m_win_view);
  }
  if (selection_view)
    selection_view->Render();
  for (const boost::shared_ptr<tavix::apl::Connector>& connector : m_affected)
    UpdateRecursively(m_entity_count, 0, connector);
}

}  // namespace cmd
}  // namespace gui
