#include "gui/IsAcceptableAs.h"

#include <cmath>

#include "gui/ConnectorRouting.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/PartType.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/Exception.h"
#include "tavix/core/Repository.h"

namespace gui {

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorTerminal;

const double kJointRange = 10.0;

bool IsDecision(const tavix::apl::Part* part) {
  const boost::shared_ptr<tavix::apl::PartInfo> info = const_cast<tavix::apl::Part*>(part)->GetPartInfo();
  return info && info->m_itype == tavix::apl::ImageType::IT_DECISION;
}

int PartType(const tavix::apl::Part* part) {
  const boost::shared_ptr<tavix::apl::PartInfo> info = const_cast<tavix::apl::Part*>(part)->GetPartInfo();
  return info ? static_cast<int>(info->m_ptype) : -1;
}

// The end is a part end on that part.
bool IsOnPart(const ConnectorTerminal& terminal, const tavix::apl::Part* part) {
  return terminal.m_type == ConnectorTerminal::TYPE_PART && terminal.m_part_data.m_ptr.lock().get() == part;
}

}  // namespace

namespace isacceptableas__ {

ConnectorTerminal::Joint CalcJoint(const tavix::base::Point2<int>& point, tavix::apl::WinView* view,
                                   const tavix::apl::Part* part) {
  const tavix::base::Point2<int> p = view->GetSketchPlane()->ToPlane(point);
  const ConnectorTerminal::Joint joints[] = {
      ConnectorTerminal::JOINT_CENTER_TOP, ConnectorTerminal::JOINT_LEFT_CENTER,
      ConnectorTerminal::JOINT_CENTER_BOTTOM, ConnectorTerminal::JOINT_RIGHT_CENTER};
  ConnectorTerminal::Joint nearest = ConnectorTerminal::JOINT_CENTER_CENTER;
  double nearest_distance = 0.0;
  for (ConnectorTerminal::Joint joint : joints) {
    const tavix::base::Point2<int> q = ConnectorTerminal::CalcPosition(joint, part, 0);
    const double distance = std::hypot(static_cast<double>(q.x) - p.x, static_cast<double>(q.y) - p.y);
    if (nearest == ConnectorTerminal::JOINT_CENTER_CENTER || distance < nearest_distance) {
      nearest = joint;
      nearest_distance = distance;
    }
  }
  return nearest_distance <= kJointRange ? nearest : ConnectorTerminal::JOINT_CENTER_CENTER;
}

int GetConnectorCount(tavix::apl::WinView* view, const tavix::apl::Part* part, int& true_count,
                      int& false_count) {
  int count = 0;
  view->GetDocument()->GetRepository()->Visit([&](int, const boost::shared_ptr<tavix::core::Entity>& entity) {
    const Connector* connector = dynamic_cast<const Connector*>(entity.get());
    if (!connector || !IsOnPart(connector->GetSrcTerminal(), part))
      return;
    ++count;
    if (connector->GetType() == Connector::TYPE_TRUE)
      ++true_count;
    else if (connector->GetType() == Connector::TYPE_FALSE)
      ++false_count;
  });
  return count;
}

Connector::Type GetDecisionType(ConnectorTerminal::Joint joint, tavix::apl::WinView*,
                                const tavix::apl::Part*) {
  switch (joint) {
    case ConnectorTerminal::JOINT_CENTER_CENTER:
    case ConnectorTerminal::JOINT_CENTER_TOP:
      return Connector::TYPE_NORMAL;
    case ConnectorTerminal::JOINT_LEFT_CENTER:
    case ConnectorTerminal::JOINT_RIGHT_CENTER:
      return Connector::TYPE_FALSE;
    case ConnectorTerminal::JOINT_CENTER_BOTTOM:
      return Connector::TYPE_TRUE;
    default:
      return Connector::TYPE_UNKNOWN;
  }
}

}  // namespace isacceptableas__

bool IsAcceptableAsSrc(const tavix::base::Point2<int>& point, tavix::apl::WinView* view,
                       const Connector* connector, const tavix::apl::Part* part,
                       ConnectorTerminal::Joint& joint, Connector::Type& type) {
  if (!part || PartType(part) == tavix::apl::PartType::PT_OTHER_END)
    return false;
  if (connector && connector->NodeSize() == 0 && IsOnPart(connector->GetDstTerminal(), part))
    return false;
  joint = isacceptableas__::CalcJoint(point, view, part);
  if (joint == ConnectorTerminal::JOINT_CENTER_CENTER)
    return false;
  type = Connector::TYPE_NORMAL;
  int true_count = 0;
  int false_count = 0;
  const int count = isacceptableas__::GetConnectorCount(view, part, true_count, false_count);
  if (IsDecision(part)) {
    type = isacceptableas__::GetDecisionType(joint, view, part);
    if (type == Connector::TYPE_NORMAL || (type == Connector::TYPE_TRUE && true_count > 0) ||
        (type == Connector::TYPE_FALSE && false_count > 0) || count >= 2)
      return false;
    return true;
  }
  return count < 1;
}

bool IsAcceptableAsDst(const tavix::base::Point2<int>& point, tavix::apl::WinView* view,
                       const Connector* connector, const tavix::apl::Part* part,
                       ConnectorTerminal::Joint& joint) {
  if (!part)
    return false;
  if (connector && connector->NodeSize() == 0 && IsOnPart(connector->GetSrcTerminal(), part))
    return false;
  if (PartType(part) == tavix::apl::PartType::PT_OTHER_START)
    return false;
  joint = isacceptableas__::CalcJoint(point, view, part);
  if (joint == ConnectorTerminal::JOINT_CENTER_CENTER)
    return false;
  return !IsDecision(part) || isacceptableas__::GetDecisionType(joint, view, part) == Connector::TYPE_NORMAL;
}

bool IsAcceptableAsDst(tavix::apl::WinView* view, const Connector* connector, const Connector* dst) {
  TAVIX_PRE_CONDITION(connector);
  if (!dst)
    return false;
  const int steps = CountEntities(*view->GetDocument()->GetRepository());
  boost::shared_ptr<const Connector> keep;
  const Connector* current = dst;
  for (int step = 0; step < steps; ++step) {
    const ConnectorTerminal terminal = current->GetDstTerminal();
    if (terminal.m_type == ConnectorTerminal::TYPE_PART)
      return true;
    if (terminal.m_type != ConnectorTerminal::TYPE_CONNECTOR)
      return false;
    keep = terminal.m_connector_data.m_ptr.lock();
    if (!keep || keep.get() == connector)
      return false;
    current = keep.get();
  }
  return false;
}

}  // namespace gui
