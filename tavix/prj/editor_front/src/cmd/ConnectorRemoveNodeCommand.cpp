#include "gui/cmd/ConnectorCommands.h"

namespace gui {
namespace cmd {

ConnectorRemoveNodeCommand::ConnectorRemoveNodeCommand(
    const boost::shared_ptr<tavix::apl::Connector>& connector, int node_id)
    : ConnectorCommand(connector, true), m_node_id(node_id), m_node(connector->GetNode(node_id)) {}

ConnectorRemoveNodeCommand::~ConnectorRemoveNodeCommand() = default;

void ConnectorRemoveNodeCommand::Execute() {
  ConnectorCommand::Execute();
  m_connector->RemoveNode(m_node_id);
  Update();
}

void ConnectorRemoveNodeCommand::Undo() {
  ConnectorCommand::Undo();
  m_connector->InsertNode(m_node_id, m_node);
  Update();
}

void ConnectorRemoveNodeCommand::Redo() {
  ConnectorCommand::Redo();
  m_connector->RemoveNode(m_node_id);
  Update();
}

}  // namespace cmd
}  // namespace gui
