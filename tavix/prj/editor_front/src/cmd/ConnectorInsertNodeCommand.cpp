#include "gui/cmd/ConnectorCommands.h"

namespace gui {
namespace cmd {

ConnectorInsertNodeCommand::ConnectorInsertNodeCommand(
    const boost::shared_ptr<tavix::apl::Connector>& connector, int node_id,
    const tavix::base::Point2<int>& node)
    : ConnectorCommand(connector, true), m_node_id(node_id), m_node(node) {}

ConnectorInsertNodeCommand::~ConnectorInsertNodeCommand() = default;

void ConnectorInsertNodeCommand::Execute() {
  ConnectorCommand::Execute();
  m_connector->InsertNode(m_node_id, m_node);
  Update();
}

void ConnectorInsertNodeCommand::Undo() {
  ConnectorCommand::Undo();
  m_connector->RemoveNode(m_node_id);
  Update();
}

void ConnectorInsertNodeCommand::Redo() {
  ConnectorCommand::Redo();
  m_connector->InsertNode(m_node_id, m_node);
  Update();
}

}  // namespace cmd
}  // namespace gui
