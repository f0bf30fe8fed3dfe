#include "gui/cmd/ConnectorCommands.h"

namespace gui {
namespace cmd {

ConnectorTranslateNodeCommand::ConnectorTranslateNodeCommand(
    const boost::shared_ptr<tavix::apl::Connector>& connector, int node_id,
    const tavix::base::Vector2<int>& dir, bool after_selection)
    : ConnectorCommand(connector, after_selection),
      m_node_id(node_id),
      m_dir(dir),
      m_node(connector->GetNode(node_id)) {}

ConnectorTranslateNodeCommand::~ConnectorTranslateNodeCommand() = default;

void ConnectorTranslateNodeCommand::Execute() {
  ConnectorCommand::Execute();
  ExecuteImpl();
}

void ConnectorTranslateNodeCommand::Undo() {
  ConnectorCommand::Undo();
  m_connector->SetNode(m_node_id, m_node);
  Update();
}

void ConnectorTranslateNodeCommand::Redo() {
  ConnectorCommand::Redo();
  ExecuteImpl();
}

void ConnectorTranslateNodeCommand::ExecuteImpl() {
  m_connector->SetNode(m_node_id, m_node + m_dir);
  Update();
}

}  // namespace cmd
}  // namespace gui
