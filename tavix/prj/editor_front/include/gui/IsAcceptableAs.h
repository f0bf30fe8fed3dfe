#pragma once

// Where a connector may start and end: decision parts take their incoming connector at the top joint
// and give their true branch from the bottom, their false branch from a side, at most one of each;
// every other part gives at most one connector, from any side joint; the end part starts nothing and
// the start part takes nothing.

#include <boost/shared_ptr.hpp>

#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/Part.h"
#include "tavix/base/Geometry2.h"

namespace tavix {
namespace apl {
class WinView;
}
}  // namespace tavix

namespace gui {

namespace isacceptableas__ {

// The side joint nearest to the view pixel when it lies within 10 sheet units of it (the first on a
// tie), else JOINT_CENTER_CENTER.
tavix::apl::ConnectorTerminal::Joint CalcJoint(const tavix::base::Point2<int>& point,
                                               tavix::apl::WinView* view, const tavix::apl::Part* part);
// The connectors of the view's document that start at the part; true and false ones are added to the
// two counts.
int GetConnectorCount(tavix::apl::WinView* view, const tavix::apl::Part* part, int& true_count,
                      int& false_count);
// The branch a decision part gives from the joint: top and centre normal, bottom true, sides false.
tavix::apl::Connector::Type GetDecisionType(tavix::apl::ConnectorTerminal::Joint joint,
                                            tavix::apl::WinView* view, const tavix::apl::Part* part);

}  // namespace isacceptableas__

// Whether a connector (the given one, or a new one when null) may start at the part at the view pixel;
// gives the joint and the connector type.
bool IsAcceptableAsSrc(const tavix::base::Point2<int>& point, tavix::apl::WinView* view,
                       const tavix::apl::Connector* connector, const tavix::apl::Part* part,
                       tavix::apl::ConnectorTerminal::Joint& joint, tavix::apl::Connector::Type& type);
// Whether the connector (or a new one) may end at the part at the view pixel; gives the joint.
bool IsAcceptableAsDst(const tavix::base::Point2<int>& point, tavix::apl::WinView* view,
                       const tavix::apl::Connector* connector, const tavix::apl::Part* part,
                       tavix::apl::ConnectorTerminal::Joint& joint);
// Whether the connector may end on dst: dst's chain of destinations reaches a part without passing the
// connector. Code -50 "[ connector ]" for a null connector.
bool IsAcceptableAsDst(tavix::apl::WinView* view, const tavix::apl::Connector* connector,
                       const tavix::apl::Connector* dst);

}  // namespace gui
