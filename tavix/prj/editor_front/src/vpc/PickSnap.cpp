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
  if (tavix::apl::WinView::IsSnapLinesEnabled() && navigator) {
    bool found = false;
    const Vector2<int> v = navigator->SnapToLines(Settings()->GetSnapLinesSnapRange(), box.center(), &found);
    if (found)
      return v;
  }
  tavix::apl::SketchPlane* plane = PlaneOf(navigator);
  if (tavix::apl::WinView::IsGridEnabled() && plane)
    return plane->SnapToGrid(Settings()->GetGridSnapDistance1(), box);
  return Vector2<int>(0, 0);
}

Vector2<int> GetSnapDir(tavix::apl::Navigator* navigator, const std::vector<Box2<int> >& boxes,
                        const Box2<int>& total) {
  if (tavix::apl::WinView::IsSnapLinesEnabled() && navigator) {
    bool found = false;
    const Vector2<int> v = navigator->SnapToLines(Settings()->GetSnapLinesSnapRange(), boxes, &found);
    if (found)
      return v;
  }
  tavix::apl::SketchPlane* plane = PlaneOf(navigator);
  if (tavix::apl::WinView::IsGridEnabled() && plane)
    return plane->SnapToGrid(Settings()->GetGridSnapDistance1(), total);
  return Vector2<int>(0, 0);
}

namespace vpc {

Vector2<int> GetSnapDir(tavix::apl::Navigator* navigator, const Point2<int>& point) {
  if (tavix::apl::WinView::IsSnapLinesEnabled() && navigator) {
    bool found = false;
    const Vector2<int> v = navigator->SnapToLines(Settings()->GetSnapLinesSnapRange(), point, &found);
    if (found)
      return v;
  }
  tavix::apl::SketchPlane* plane = PlaneOf(navigator);
  if (tavix::apl::WinView::IsGridEnabled() && plane)
    return plane->SnapToGrid(Settings()->GetGridSnapDistance0(), point);
  return Vector2<int>(0, 0);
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
