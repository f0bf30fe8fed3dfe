#include "gui/cmd/ConnectorCommands.h"

namespace gui {
namespace cmd {

ConnectorDstCommand::ConnectorDstCommand(const boost::shared_ptr<tavix::apl::Connector>& connector,
                                         const tavix::apl::ConnectorTerminal& prev,
                                         const tavix::apl::ConnectorTerminal& current, bool after_selection)
    : ConnectorCommand(connector, after_selection), m_prev(prev), m_current(current) {}

ConnectorDstCommand::~ConnectorDstCommand() = default;

void ConnectorDstCommand::Execute() {
  ConnectorCommand::Execute();
  m_connector->SetDstTerminal(m_current);
  Update();
}

void ConnectorDstCommand::Undo() {
  ConnectorCommand::Undo();
  m_connector->SetDstTerminal(m_prev);
  Update();
}

void ConnectorDstCommand::Redo() {
  ConnectorCommand::Redo();
  m_connector->SetDstTerminal(m_current);
  Update();
}

}  // namespace cmd
}  // namespace gui
