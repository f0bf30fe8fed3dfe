#include "gui/cmd/ConnectorCommands.h"

#include "gui/vpc/ConnectorProc.h"
#include "tavix/base/Exception.h"

namespace gui {
namespace cmd {

ConnectorSrcCommand::ConnectorSrcCommand(const boost::shared_ptr<tavix::apl::Connector>& connector,
                                         const tavix::apl::ConnectorTerminal& prev,
                                         tavix::apl::Connector::Type current_type,
                                         const tavix::apl::ConnectorTerminal& current)
    : ConnectorCommand(connector, true),
      m_old_type(connector->GetType()),
      m_prev(prev),
      m_current_type(current_type),
      m_current(current) {}

ConnectorSrcCommand::~ConnectorSrcCommand() = default;

void ConnectorSrcCommand::Execute() {
  ConnectorCommand::Execute();
  ExcuteImpl(m_current_type, m_current);
}

void ConnectorSrcCommand::Undo() {
  ConnectorCommand::Undo();
  ExcuteImpl(m_old_type, m_prev);
}

void ConnectorSrcCommand::Redo() {
  ConnectorCommand::Redo();
  ExcuteImpl(m_current_type, m_current);
}

void ConnectorSrcCommand::ExcuteImpl(tavix::apl::Connector::Type type,
                                     const tavix::apl::ConnectorTerminal& terminal) {
  // The design first: a type without one leaves the connector as it was.
  const boost::shared_ptr<tavix::apl::ConnectorDesign> design = vpc::ConnectorProc::GetConnectorDesign(type);
  TAVIX_GENERAL_CHECK(design);
  m_connector->SetSrcTerminal(terminal);
  m_connector->SetType(type);
  m_connector->SetDesign(design);
  Update();
}

}  // namespace cmd
}  // namespace gui
