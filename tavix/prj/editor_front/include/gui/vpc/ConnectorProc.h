#pragma once

// The drag of a connector selected alone: its source or destination end re-attached, a node moved, a
// node inserted where a segment is grabbed and a node removed once it has become redundant. Until the
// release the connector changes directly; the release makes the commands. A drag that ends otherwise
// (cancelled or dropped unfinished) puts the connector back as it was at the press.

#include <boost/shared_ptr.hpp>

#include "gui/vpc/RightAngleKeeper.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorDesign.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/Navigator.h"
#include "tavix/apl/PlanarObject.h"
#include "tavix/base/Geometry2.h"

namespace tavix {
namespace apl {
class WinView;
}
}  // namespace tavix

namespace gui {
namespace vpc {

class ConnectorProc {
 public:
  // A new copy of the settings' design of the connector type; empty for any other type.
  static boost::shared_ptr<tavix::apl::ConnectorDesign> GetConnectorDesign(tavix::apl::Connector::Type type);

  // The press at the view pixel on the connector: a grabbed end becomes a free point there.
  ConnectorProc(tavix::apl::WinView* view, const tavix::base::Point2<int>& position,
                const boost::shared_ptr<tavix::apl::Connector>& connector);
  // Cancels an unfinished drag.
  ~ConnectorProc();
  ConnectorProc(const ConnectorProc&) = delete;
  ConnectorProc& operator=(const ConnectorProc&) = delete;

  // The pointer moved from previous to current (view pixels).
  void OnMouseMove(const tavix::base::Point2<int>& previous, const tavix::base::Point2<int>& current);
  // The release: the commands of the drag and the right-angle corrections.
  void OnLButtonUp(tavix::apl::WinView* view);
  // Puts the grabbed end and the node back, and undoes the session's commands of the drag.
  void Cancel();

  const tavix::apl::Connector::FindResult& GetHit() const { return m_hit; }

 private:
  void SrcMouseMoveProc(const tavix::base::Point2<int>& current);
  void DstMouseMoveProc(const tavix::base::Point2<int>& current);
  void GenerateNodeNavigator(int node_id);
  bool IsRemovable(int node_id) const;
  // The node the drag moves; -1 for none.
  int NodeIndex() const;
  void LButtonUpTerminalProc(tavix::apl::WinView* view, const tavix::base::Point2<int>& position);
  bool LButtonUpTerminalProcImpl(tavix::apl::WinView* view, const tavix::base::Point2<int>& position,
                                 const boost::shared_ptr<tavix::apl::PlanarObject>& object);
  tavix::base::Point2<int> ToPlane(const tavix::base::Point2<int>& pixel) const;
  // Moves the grabbed end to the free point.
  void MoveEnd(const tavix::base::Point2<int>& point);
  void PutEndBack();

  tavix::apl::WinView* m_view;
  tavix::apl::ConnectorTerminal m_saved_terminal;
  bool m_inserted = false;
  tavix::base::Point2<int> m_last_position;
  tavix::base::Point2<int> m_press_point;
  tavix::base::Vector2<int> m_drag;
  tavix::base::Point2<int> m_start_point;
  bool m_started = false;
  bool m_finished = false;
  int m_session_count = 0;
  tavix::apl::Connector::FindResult m_hit;
  boost::shared_ptr<tavix::apl::Connector> m_connector;
  boost::shared_ptr<tavix::apl::Navigator> m_navigator;
  boost::shared_ptr<RightAngleKeeper> m_keeper;
};

}  // namespace vpc
}  // namespace gui
