#pragma once

// Turns one connector into pixels: computes its route (source end, nodes, destination end, each end on
// its part's edge or centre line, on another connector or at a free point) and draws and picks it as an
// arrowed polyline, the node marks of a connector selected alone and the caption of a branch. Works in
// sheet units; the sketch plane places and scales its canvases.

#include <vector>

#include <boost/shared_ptr.hpp>

#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorDesign.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/SelectableEntity.h"
#include "tavix/base/Geometry2.h"
#include "tavix/base/Interface.h"
#include "tavix/core/Scene.h"
#include "tavix/zere/Canvas.h"
#include "tavix/zere/Polyline.h"

namespace tavix {
namespace apl {

class Part;
class SketchPlane;

class ConnectorDrawer : public tavix::base::Interface {
 public:
  // Pre-condition: design is not null; it is copied.
  ConnectorDrawer(Connector::Type type, const ConnectorDesign* design);
  ~ConnectorDrawer() override;

  // Draws the route of the last Update; the caption for branches, the node marks for SS_SINGLE.
  virtual void Draw(tavix::core::Scene::Context& context, SelectableEntity::SelectionState state,
                    const SketchPlane* plane);
  // Picks the shapes as last drawn.
  virtual void Pick(tavix::core::Scene::Context& context, SelectableEntity::SelectionState state);

  // Recomputes the route; true when it is large enough to draw (its extent reaches the stroke width).
  // Where an end lies at a part's centre joint without nodes, the ends are recomputed until they stop
  // changing (at most 4 passes), so the route settles in one call.
  bool Update(Connector::Type type, boost::shared_ptr<ConnectorTerminal> src,
              boost::shared_ptr<ConnectorTerminal> dst, const std::vector<tavix::base::Point2<int> >& nodes);
  tavix::base::Point2<int> CalcSrcPoint(const ConnectorTerminal& terminal) const;
  tavix::base::Point2<int> CalcDstPoint(const ConnectorTerminal& terminal) const;
  // (s, s) with s the node-mark ratio of the settings times the stroke width, truncated.
  tavix::base::Size2<int> GetNodeMarkSize() const;

  const std::vector<tavix::base::Point2<int> >& GetVertices() const { return m_updated; }
  int GetMarkedNode() const { return m_marked_node; }
  // -1 for none.
  void SetMarkedNode(int node) { m_marked_node = node; }
  const ConnectorDesign& GetDesign() const { return m_design; }

  // The side joint of part pushed outward by offset. Pre-condition: a side joint.
  static tavix::base::Point2<int> CalcJointPoint(const Part* part, ConnectorTerminal::Joint joint,
                                                 int offset);
  // The point one unit outside part's outline on the line from its centre towards q; q itself when it
  // lies inside.
  static tavix::base::Point2<int> CalcCenterJointPoint(const Part* part, const tavix::base::Point2<int>& q);

 private:
  // Stroke width, caption square side.
  int StrokeWidth() const;
  int CaptionSize() const;
  // One pass over the two ends; true when either moved.
  bool UpdateEnds(const ConnectorTerminal& src, const ConnectorTerminal& dst);
  void DrawSelected(tavix::core::Scene::Context& context, SelectableEntity::SelectionState state,
                    const SketchPlane* plane);
  void DrawCaption(tavix::core::Scene::Context& context, const SketchPlane* plane);
  void DrawLine(tavix::core::Scene::Context& context, const tavix::glps::Stroke& stroke,
                const SketchPlane* plane);

  Connector::Type m_type;
  ConnectorDesign m_design;
  int m_marked_node;
  std::vector<tavix::base::Point2<int> > m_updated;
  boost::shared_ptr<tavix::glps::Polyline> m_polyline;
  boost::shared_ptr<tavix::glps::Canvas> m_caption_canvas;
  boost::shared_ptr<tavix::glps::Canvas> m_mark_canvas;
  boost::shared_ptr<tavix::glps::Canvas> m_line_canvas;
};

}  // namespace apl
}  // namespace tavix
