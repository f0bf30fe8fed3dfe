#pragma once

// The edits of one existing connector: its source end (with its branch type and design), its
// destination end, and one of its nodes. Each re-routes the connector and every connector that ends
// on it, directly or through others.

#include <boost/shared_ptr.hpp>

#include "gui/ConnectorRouting.h"
#include "gui/cmd/ViewCommand.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/base/Geometry2.h"
#include "tavix/core/Entity.h"

namespace gui {
namespace cmd {

namespace connectorcommand__ {

// Adds the connector and, in ascending id, every connector among entities whose destination ends on a
// connector of the set.
void CollectAffected(const std::vector<boost::shared_ptr<tavix::core::Entity> >& entities,
                     const boost::shared_ptr<tavix::apl::Connector>& connector, ConnectorSet& set);

}  // namespace connectorcommand__

// The view is the one that shows the connector ("[ m_win_view ]" when none does).
class ConnectorCommand : public ViewCommand {
 public:
  ConnectorCommand(const boost::shared_ptr<tavix::apl::Connector>& connector, bool after_selection);
  ~ConnectorCommand() override;

 protected:
  // Selects the connector alone when after_selection is set, then re-routes the referencing set.
  void Update();

  boost::shared_ptr<tavix::apl::Connector> m_connector;
  int m_entity_count;
  ConnectorSet m_referencing;
  bool m_after_selection;
};

class ConnectorSrcCommand : public ConnectorCommand {
 public:
  ConnectorSrcCommand(const boost::shared_ptr<tavix::apl::Connector>& connector,
                      const tavix::apl::ConnectorTerminal& prev, tavix::apl::Connector::Type current_type,
                      const tavix::apl::ConnectorTerminal& current);
  ~ConnectorSrcCommand() override;

  void Execute() override;
  void Undo() override;
  void Redo() override;

 private:
  // Code 100 "[ design ]", with nothing changed, when the type has no design.
  void ExcuteImpl(tavix::apl::Connector::Type type, const tavix::apl::ConnectorTerminal& terminal);

  tavix::apl::Connector::Type m_old_type;
  tavix::apl::ConnectorTerminal m_prev;
  tavix::apl::Connector::Type m_current_type;
  tavix::apl::ConnectorTerminal m_current;
};

class ConnectorDstCommand : public ConnectorCommand {
 public:
  ConnectorDstCommand(const boost::shared_ptr<tavix::apl::Connector>& connector,
                      const tavix::apl::ConnectorTerminal& prev, const tavix::apl::ConnectorTerminal& current,
                      bool after_selection);
  ~ConnectorDstCommand() override;

  void Execute() override;
  void Undo() override;
  void Redo() override;

 private:
  tavix::apl::ConnectorTerminal m_prev;
  tavix::apl::ConnectorTerminal m_current;
};

class ConnectorInsertNodeCommand : public ConnectorCommand {
 public:
  ConnectorInsertNodeCommand(const boost::shared_ptr<tavix::apl::Connector>& connector, int node_id,
                             const tavix::base::Point2<int>& node);
  ~ConnectorInsertNodeCommand() override;

  void Execute() override;
  void Undo() override;
  void Redo() override;

 private:
  int m_node_id;
  tavix::base::Point2<int> m_node;
};

class ConnectorRemoveNodeCommand : public ConnectorCommand {
 public:
  ConnectorRemoveNodeCommand(const boost::shared_ptr<tavix::apl::Connector>& connector, int node_id);
  ~ConnectorRemoveNodeCommand() override;

  void Execute() override;
  void Undo() override;
  void Redo() override;

 private:
  int m_node_id;
  tavix::base::Point2<int> m_node;
};

class ConnectorTranslateNodeCommand : public ConnectorCommand {
 public:
  ConnectorTranslateNodeCommand(const boost::shared_ptr<tavix::apl::Connector>& connector, int node_id,
                                const tavix::base::Vector2<int>& dir, bool after_selection);
  ~ConnectorTranslateNodeCommand() override;

  void Execute() override;
  void Undo() override;
  void Redo() override;

 private:
  void ExecuteImpl();

  int m_node_id;
  tavix::base::Vector2<int> m_dir;
  tavix::base::Point2<int> m_node;
};

}  // namespace cmd
}  // namespace gui
