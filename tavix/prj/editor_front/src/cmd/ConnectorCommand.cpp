#include "gui/cmd/ConnectorCommands.h"

#include <algorithm>

#include "gui/gui_private_api.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Selector.h"

namespace gui {
namespace cmd {

namespace connectorcommand__ {

void CollectAffected(const std::vector<boost::shared_ptr<tavix::core::Entity> >& entities,
                     const boost::shared_ptr<tavix::apl::Connector>& connector, ConnectorSet& set) {
  std::vector<const tavix::apl::Connector*> members(1, connector.get());
  std::vector<bool> in_set(entities.size(), false);
  for (bool added = true; added;) {
    added = false;
    for (std::size_t i = 0; i < entities.size(); ++i) {
      const tavix::apl::Connector* c = dynamic_cast<const tavix::apl::Connector*>(entities[i].get());
      if (!c || in_set[i] || c == connector.get())
        continue;
      const tavix::apl::ConnectorTerminal dst = c->GetDstTerminal();
      if (dst.m_type != tavix::apl::ConnectorTerminal::TYPE_CONNECTOR)
        continue;
      const tavix::apl::Connector* target = dst.m_connector_data.m_ptr.lock().get();
      if (target && std::find(members.begin(), members.end(), target) != members.end()) {
        in_set[i] = true;
        members.push_back(c);
        added = true;
      }
    }
  }
  // The connector itself, then the others in ascending id; placed by its own id when the entities hold it.
  bool placed = false;
  for (std::size_t i = 0; i < entities.size(); ++i) {
    if (entities[i].get() == connector.get()) {
      set.push_back(connector);
      placed = true;
    } else if (in_set[i]) {
      set.push_back(boost::dynamic_pointer_cast<tavix::apl::Connector>(entities[i]));
    }
  }
  if (!placed)
    set.insert(set.begin(), connector);
}

}  // namespace connectorcommand__

ConnectorCommand::ConnectorCommand(const boost::shared_ptr<tavix::apl::Connector>& connector,
                                   bool after_selection)
    : ViewCommand(Find(connector.get())),
      m_connector(connector),
      m_entity_count(0),
      m_after_selection(after_selection) {
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  if (tavix::apl::Document* document = GetDocument())
    document->GetRepository()->GetAll(entities);
  m_entity_count = static_cast<int>(entities.size());
  connectorcommand__::CollectAffected(entities, m_connector, m_referencing);
}

ConnectorCommand::~ConnectorCommand() = default;

void ConnectorCommand::Update() {
  if (m_after_selection)
    tavix::apl::DocumentManager::Instance()->GetSelector()->SelectOnly(m_connector, m_win_view);
  for (const boost::shared_ptr<tavix::apl::Connector>& connector : m_referencing)
    UpdateRecursively(m_entity_count, 0, connector);
}

}  // namespace cmd
}  // namespace gui
