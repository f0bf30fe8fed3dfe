#include "tavix/apl/ConnectorTerminal.h"

#include <boost/pointer_cast.hpp>

#include "IntConversion.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/Part.h"
#include "tavix/base/Exception.h"

namespace tavix {
namespace apl {

using tavix::base::Point2;

ConnectorTerminal::ConnectorTerminal() : m_type(TYPE_UNKNOWN), m_pos(0, 0) {}

ConnectorTerminal::ConnectorTerminal(const Point2<int>& pos) : m_type(TYPE_POINT), m_pos(pos) {}

ConnectorTerminal::ConnectorTerminal(Joint joint, const boost::weak_ptr<Part>& part)
    : m_type(TYPE_PART), m_pos(0, 0) {
  m_part_data.m_joint = joint;
  m_part_data.m_ptr = part;
}

ConnectorTerminal::ConnectorTerminal(const ConnectorData& data)
    : m_type(TYPE_CONNECTOR), m_pos(0, 0), m_connector_data(data) {}

ConnectorTerminal::ConnectorTerminal(const ConnectorTerminal& other) = default;

ConnectorTerminal& ConnectorTerminal::operator=(const ConnectorTerminal& other) = default;

ConnectorTerminal::~ConnectorTerminal() = default;

bool ConnectorTerminal::IsValid() const {
  switch (m_type) {
    case TYPE_UNKNOWN:
      return false;
    case TYPE_PART:
      return !m_part_data.m_ptr.expired();
    case TYPE_CONNECTOR:
      return !m_connector_data.m_ptr.expired();
    default:
      return true;
  }
}

boost::weak_ptr<PlanarObject> ConnectorTerminal::GetReference() const {
  if (TYPE_PART == m_type)
    return boost::shared_ptr<PlanarObject>(m_part_data.m_ptr.lock());
  if (TYPE_CONNECTOR == m_type)
    return boost::shared_ptr<PlanarObject>(m_connector_data.m_ptr.lock());
  return boost::weak_ptr<PlanarObject>();
}

void ConnectorTerminal::SetReference(const boost::weak_ptr<PlanarObject>& object) {
  const boost::shared_ptr<PlanarObject> target = object.lock();
  if (TYPE_PART == m_type)
    m_part_data.m_ptr = boost::dynamic_pointer_cast<Part>(target);
  else if (TYPE_CONNECTOR == m_type)
    m_connector_data.m_ptr = boost::dynamic_pointer_cast<Connector>(target);
}

Point2<int> ConnectorTerminal::CalcPosition(Joint joint, const Part* part, int offset) {
  TAVIX_PRE_CONDITION(part);
  const Point2<int> o = part->GetOrigin();
  const Point2<int> c = part->GetCenter();
  // In 64 bits, so that a part near the end of the int range gives a clamped point, never overflow.
  const long long ox = o.x, oy = o.y, cx = c.x, cy = c.y, off = offset;
  long long x = 0, y = 0;
  switch (joint) {
    case JOINT_CENTER_CENTER:
      x = cx, y = cy;
      break;
    case JOINT_CENTER_TOP:
      x = cx, y = oy - off;
      break;
    case JOINT_LEFT_CENTER:
      x = ox - off, y = cy;
      break;
    case JOINT_CENTER_BOTTOM:
      x = cx, y = oy + 2 * (cy - oy) + off;
      break;
    case JOINT_RIGHT_CENTER:
      x = ox + 2 * (cx - ox) + off, y = cy;
      break;
    default:
      TAVIX_GENERAL_CHECK(0);
  }
  return Point2<int>(detail::TruncateToInt(static_cast<double>(x)),
                     detail::TruncateToInt(static_cast<double>(y)));
}

Point2<int> ConnectorTerminal::CalcPosition(const ConnectorData& data) {
  const boost::shared_ptr<Connector> connector = data.m_ptr.lock();
  TAVIX_GENERAL_CHECK(connector);
  TAVIX_GENERAL_CHECK(data.m_vertex_id < INT_MAX);
  const Point2<int> a = connector->GetVertex(data.m_vertex_id);
  const Point2<int> b = connector->GetVertex(data.m_vertex_id + 1);
  const double t = data.m_param;
  return Point2<int>(detail::TruncateToInt(a.x + (static_cast<double>(b.x) - a.x) * t),
                     detail::TruncateToInt(a.y + (static_cast<double>(b.y) - a.y) * t));
}

}  // namespace apl
}  // namespace tavix
