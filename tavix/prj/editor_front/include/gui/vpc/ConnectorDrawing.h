#pragma once

// The drawing of a new connector, shared by the selection and the connector modes: a press on an
// acceptable joint of a part starts it, each press on empty space adds a node, a press on an acceptable
// joint or on a connector ends it as one undo entry; between presses its free end follows the pointer
// and the acceptable joint or connector point under the pointer is marked.

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "tavix/apl/Connector.h"
#include "tavix/apl/Navigator.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PlanarObject.h"
#include "tavix/base/Geometry2.h"

namespace tavix {
namespace apl {
class WinView;
}
}  // namespace tavix

namespace gui {
namespace vpc {

class ConnectorDrawing {
 public:
  bool IsDrawing() const { return static_cast<bool>(m_connector); }
  // The view of the drawing; null when idle.
  tavix::apl::WinView* GetView() const { return m_view; }
  boost::shared_ptr<tavix::apl::Part> GetSource() const { return m_source.lock(); }
  const boost::shared_ptr<tavix::apl::Connector>& GetConnector() const { return m_connector; }

  // The navigator of the view, a new one when it belongs to another.
  tavix::apl::Navigator* NavigatorFor(tavix::apl::WinView* view);

  // A press at the view pixel on the object: starts a drawing at an acceptable source joint, or ends
  // the drawing at an acceptable destination (a part joint, a point of a connector). False when the
  // object takes no part in it.
  bool OnPressObject(tavix::apl::WinView* view, const tavix::base::Point2<int>& pixel,
                     const boost::shared_ptr<tavix::apl::PlanarObject>& object);
  // A press on empty space while drawing: a new last node at the snapped point.
  void AddNode(tavix::apl::WinView* view, const tavix::base::Point2<int>& pixel);
  // Marks what the pointer could start or end at and moves the free end; renders the view.
  void Hover(tavix::apl::WinView* view, const tavix::base::Point2<int>& pixel);
  // Drops the navigator and the drawn connector (rendering its view when render is set).
  void Cancel(bool render = true);

 private:
  void Register(tavix::apl::WinView* view);

  boost::weak_ptr<tavix::apl::Part> m_source;
  boost::shared_ptr<tavix::apl::Connector> m_connector;
  boost::shared_ptr<tavix::apl::Navigator> m_navigator;
  tavix::apl::WinView* m_view = nullptr;
};

// Whether the view is still one of the document manager's.
bool IsLiveView(tavix::apl::WinView* view);

}  // namespace vpc
}  // namespace gui
