#pragma once

// One end of a connector: a joint of a part, a point on another connector, or a free point on the
// sheet. A plain value that holds its target weakly, so it never keeps a part or connector alive.

#include <boost/weak_ptr.hpp>

#include "tavix/base/Geometry2.h"

namespace tavix {
namespace apl {

class Connector;
class Part;
class PlanarObject;

struct ConnectorTerminal {
  enum Type : int {
    TYPE_UNKNOWN = -1,
    TYPE_PART = 0,       // a joint of the part in m_part_data
    TYPE_CONNECTOR = 1,  // a point on the connector in m_connector_data; destinations only
    TYPE_POINT = 2,      // the free point m_pos
  };

  // Sheet y grows downward: a part's origin is its top-left corner.
  enum Joint : int {
    JOINT_UNKNOWN = -1,
    JOINT_CENTER_CENTER = 0,
    JOINT_CENTER_TOP = 1,
    JOINT_LEFT_CENTER = 2,
    JOINT_CENTER_BOTTOM = 3,
    JOINT_RIGHT_CENTER = 4,
  };

  struct PartData {
    Joint m_joint = JOINT_UNKNOWN;
    boost::weak_ptr<Part> m_ptr;
  };

  struct ConnectorData {
    int m_vertex_id = -1;   // the target's segment, by the index of its first vertex
    double m_param = -1.0;  // 0 at the segment's first vertex, 1 at its second
    boost::weak_ptr<Connector> m_ptr;
  };

  ConnectorTerminal();
  explicit ConnectorTerminal(const tavix::base::Point2<int>& pos);
  ConnectorTerminal(Joint joint, const boost::weak_ptr<Part>& part);
  explicit ConnectorTerminal(const ConnectorData& data);
  ConnectorTerminal(const ConnectorTerminal& other);
  ConnectorTerminal& operator=(const ConnectorTerminal& other);
  ~ConnectorTerminal();

  // Whether the end refers to something usable: false for TYPE_UNKNOWN, the target's life for parts
  // and connectors, true otherwise.
  bool IsValid() const;
  // The part or connector of the end; empty for the other types.
  boost::weak_ptr<PlanarObject> GetReference() const;
  // Points a part end at object when it is a part, a connector end when it is a connector (else the
  // reference becomes empty); other types are left alone. Joint, vertex index and parameter are kept.
  void SetReference(const boost::weak_ptr<PlanarObject>& object);

  // The sheet point of a part joint; a side joint is pushed outward by offset. Code 100 "[ 0 ]" for a
  // joint outside the five.
  static tavix::base::Point2<int> CalcPosition(Joint joint, const Part* part, int offset);
  // The point at m_param along the target's segment, each coordinate truncated toward zero. The
  // target must exist and both vertex indexes lie within its route (else its GetVertex error).
  static tavix::base::Point2<int> CalcPosition(const ConnectorData& data);

  Type m_type;
  tavix::base::Point2<int> m_pos;
  PartData m_part_data;
  ConnectorData m_connector_data;
};

}  // namespace apl
}  // namespace tavix
