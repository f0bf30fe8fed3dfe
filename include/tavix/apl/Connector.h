#pragma once

// A flow line of a chart: it leaves a part at a joint and ends at a part joint, at a point on another
// connector or at a free point, bending at its nodes. The nodes are saved; the vertices are the route
// (source end, the nodes, destination end) that the connector's drawer computes, so node i is vertex
// i + 1. An unplaced connector (one read from a design file before it is attached) has no route.

#include <vector>

#include <boost/shared_ptr.hpp>

#include "tavix/apl/ConnectorDesign.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/PlanarObject.h"
#include "tavix/base/Geometry2.h"

namespace tavix {
namespace apl {

class SketchPlane;

class Connector : public PlanarObject {
 public:
  // Whether the connector is the plain successor line, or the true or the false branch of a decision.
  enum Type : int { TYPE_UNKNOWN = -1, TYPE_NORMAL = 0, TYPE_TRUE = 1, TYPE_FALSE = 2 };

  // The result of a hit search; pass a default one to Find.
  struct FindResult {
    enum Type : int { TYPE_SRC = 0, TYPE_DST = 1, TYPE_VERTEX = 2, TYPE_SEGMENT = 3, TYPE_NONE = 4 };

    Type m_type = TYPE_NONE;
    int m_vertex_id = -1;   // the vertex, or the segment's first vertex
    double m_param = -1.0;  // the position along the segment
  };

  // A placed connector with a new drawer, then SetDstTerminal(dst). Pre-condition: design is not
  // empty (it is shared, not copied). The plane is not owned.
  static boost::shared_ptr<Connector> New(Type type, const ConnectorTerminal& src,
                                          const ConnectorTerminal& dst,
                                          boost::shared_ptr<ConnectorDesign> design,
                                          const SketchPlane* plane);

  Connector();
  ~Connector() override;

  // Places the connector on plane with a new drawer and sets the destination again.
  virtual void Attach(const SketchPlane* plane) = 0;
  virtual ConnectorTerminal GetSrcTerminal() const = 0;
  // Assigns only; callers call Update.
  virtual void SetSrcTerminal(const ConnectorTerminal& terminal) = 0;
  virtual ConnectorTerminal GetDstTerminal() const = 0;
  // Assigns, refuses an invalid end (code 100, already assigned), routes, and follows a target
  // connector.
  virtual void SetDstTerminal(const ConnectorTerminal& terminal) = 0;
  virtual Type GetType() const = 0;
  // Pre-condition: type is not TYPE_UNKNOWN.
  virtual void SetType(Type type) = 0;
  // The shared design itself.
  virtual boost::shared_ptr<ConnectorDesign> GetDesign() const = 0;
  // Pre-condition: design is not empty. Builds a new drawer and routes.
  virtual void SetDesign(boost::shared_ptr<ConnectorDesign> design) = 0;
  // The three edits route and notify the connector's observers.
  virtual void SetNodes(const std::vector<tavix::base::Point2<int> >& nodes) = 0;
  // Inserts p before node i; i == NodeSize() appends.
  virtual void InsertNode(int i, const tavix::base::Point2<int>& p) = 0;
  virtual void RemoveNode(int i) = 0;
  // Moves node i only: no route, no notification.
  virtual void SetNode(int i, const tavix::base::Point2<int>& p) = 0;
  // Routes, unless the destination's target connector has no route yet.
  virtual void Update() = 0;
  virtual int NodeSize() const = 0;
  virtual tavix::base::Point2<int> GetNode(int i) const = 0;
  // The vertices of the last route; none without a drawer.
  virtual int VertexSize() const = 0;
  virtual tavix::base::Point2<int> GetVertex(int vtx_id) const = 0;
  // Where the drawer would put terminal as source or destination, given the current vertices.
  virtual tavix::base::Point2<int> CalcSrcPoint(const ConnectorTerminal& terminal) const = 0;
  virtual tavix::base::Point2<int> CalcDstPoint(const ConnectorTerminal& terminal) const = 0;
  // The hit search on the route: ends and inner vertices within the node-mark radius, else the
  // nearest segment (within the stroke width when use_width is set).
  virtual void Find(const tavix::base::Point2<int>& p, FindResult& result, bool use_width) const = 0;
  // Whether node i lies on the line between its neighbours (within half the stroke width).
  virtual bool IsRedundantNode(int i) const = 0;
  // Pre-condition: 0 <= i < NodeSize().
  virtual void MarkNode(int i) = 0;
  virtual void UnmarkNode() = 0;
  // Both ends valid and the source not on a connector.
  virtual bool IsDrawable() const = 0;
};

}  // namespace apl
}  // namespace tavix
