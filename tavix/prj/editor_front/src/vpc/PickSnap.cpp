#include "gui/PickSnap.h"

#include "tavix/apl/Navigator.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/WinView.h"
#include "tavix/core/View.h"
#include "tavix/core/VisibleEntity.h"

namespace gui {

namespace {

using tavix::base::Box2;
using tavix::base::Point2;
using tavix::base::Vector2;

tavix::apl::Setting* Settings() {
  return tavix::apl::Setting::Instance();
}

boost::shared_ptr<tavix::core::VisibleEntity> EntityOf(tavix::core::Scene* scene) {
  tavix::core::VisibleEntity::EScene* escene = dynamic_cast<tavix::core::VisibleEntity::EScene*>(scene);
  return escene ? escene->GetEntity() : boost::shared_ptr<tavix::core::VisibleEntity>();
}

tavix::apl::SketchPlane* PlaneOf(tavix::apl::Navigator* navigator) {
  tavix::apl::WinView* view = navigator ? navigator->GetView() : nullptr;
  return view ? view->GetSketchPlane() : nullptr;
}

// The snap-line displacement of the target when snap lines are on and one is in range; else, with the grid
// on, the grid's displacement of what the grid snaps at the distance; else zero.
template <class LineTarget, class GridTarget>
Vector2<int> Snap(tavix::apl::Navigator* navigator, const LineTarget& lines, double distance,
                  const GridTarget& grid) {
  if (tavix::apl::WinView::IsSnapLinesEnabled() && navigator) {
    bool found = false;
    const Vector2<int> v = navigator->SnapToLines(Settings()->GetSnapLinesSnapRange(), lines, &found);
    if (found)
      return v;
  }
  tavix::apl::SketchPlane* plane = PlaneOf(navigator);
  if (tavix::apl::WinView::IsGridEnabled() && plane)
    return plane->SnapToGrid(distance, grid);
  return Vector2<int>(0, 0);
}

}  // namespace

int PickAperture() {
  return Settings()->GetPickAperture();
}

template <class T>
boost::shared_ptr<T> PickSpecified(tavix::apl::WinView* view, const Point2<int>& point) {
  return boost::dynamic_pointer_cast<T>(EntityOf(view->GetCore()->Pick(point, PickAperture(), nullptr)));
}

template <class T>
void PickSpecified(tavix::apl::WinView* view, const Point2<int>& point,
                   std::vector<boost::shared_ptr<T> >& out) {
  const int half = static_cast<int>(0.5 * PickAperture());
  std::vector<tavix::core::Scene*> scenes;
  view->GetCore()->PickArea(
      Box2<int>(Point2<int>(point.x - half, point.y - half), Point2<int>(point.x + half, point.y + half)), 0,
      nullptr, scenes);
  for (tavix::core::Scene* scene : scenes)
    if (boost::shared_ptr<T> object = boost::dynamic_pointer_cast<T>(EntityOf(scene)))
      out.push_back(object);
}

template boost::shared_ptr<tavix::apl::Part> PickSpecified<tavix::apl::Part>(tavix::apl::WinView*,
                                                                             const Point2<int>&);
template boost::shared_ptr<tavix::apl::PlanarObject> PickSpecified<tavix::apl::PlanarObject>(
    tavix::apl::WinView*, const Point2<int>&);
template void PickSpecified<tavix::apl::Part>(tavix::apl::WinView*, const Point2<int>&,
                                              std::vector<boost::shared_ptr<tavix::apl::Part> >&);
template void PickSpecified<tavix::apl::PlanarObject>(
    tavix::apl::WinView*, const Point2<int>&, std::vector<boost::shared_ptr<tavix::apl::PlanarObject> >&);

Vector2<int> GetSnapDir(tavix::apl::Navigator* navigator, const Point2<int>& lower,
                        const tavix::base::Size2<int>& size) {
  const Box2<int> box(lower, Point2<int>(lower.x + size.width(), lower.y + size.height()));
  return Snap(navigator, box.center(), Settings()->GetGridSnapDistance1(), box);
}

Vector2<int> GetSnapDir(tavix::apl::Navigator* navigator, const std::vector<Box2<int> >& boxes,
                        const Box2<int>& total) {
  return Snap(navigator, boxes, Settings()->GetGridSnapDistance1(), total);
}

namespace vpc {

Vector2<int> GetSnapDir(tavix::apl::Navigator* navigator, const Point2<int>& point) {
  return Snap(navigator, point, Settings()->GetGridSnapDistance0(), point);
}

bool GenerateDstTerminal2(const boost::shared_ptr<tavix::apl::Connector>& connector, const Point2<int>& point,
                          tavix::apl::ConnectorTerminal& terminal) {
  terminal = tavix::apl::ConnectorTerminal();
  if (!connector)
    return false;
  tavix::apl::Connector::FindResult hit;
  connector->Find(point, hit, false);
  if (hit.m_type != tavix::apl::Connector::FindResult::TYPE_VERTEX &&
      hit.m_type != tavix::apl::Connector::FindResult::TYPE_SEGMENT)
    return false;
  tavix::apl::ConnectorTerminal::ConnectorData data;
  data.m_vertex_id = hit.m_vertex_id;
  data.m_param = hit.m_type == tavix::apl::Connector::FindResult::TYPE_VERTEX ? 0.0 : hit.m_param;
  data.m_ptr = connector;
  terminal = tavix::apl::ConnectorTerminal(data);
  return true;
}

}  // namespace vpc
}  // namespace gui
