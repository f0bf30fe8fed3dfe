#include "NavigatorImpl.h"

#include "IntConversion.h"
#include "tavix/apl/ForegroundLayer.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/WinView.h"
#include "tavix/zere/Line.h"
#include "tavix/zere/Panel.h"
#include "tavix/zere/Rectangle.h"

namespace tavix {
namespace apl {

using tavix::base::Box2;
using tavix::base::Point2;
using tavix::base::Vector2;

NavigatorImpl::NavigatorImpl() = default;

NavigatorImpl::~NavigatorImpl() {
  Reset();
}

void NavigatorImpl::Attach(WinView* view) {
  m_view.reset();
  if (!view)
    return;
  // Empty when the view is not owned by a shared pointer.
  const boost::shared_ptr<tavix::base::Interface> self = view->weak_from_this().lock();
  if (self)
    m_view = boost::shared_ptr<WinView>(self, view);
}

WinView* NavigatorImpl::GetView() {
  return m_view.lock().get();
}

void NavigatorImpl::AddPoint(const Point2<int>& point) {
  m_targets.AddPoint(point);
}

void NavigatorImpl::AddRectangle(const Box2<int>& box) {
  m_targets.AddRectangle(box);
}

Vector2<int> NavigatorImpl::SnapToLines(double range, const std::vector<Box2<int> >& boxes, bool* found) {
  std::vector<SnapLine> lines;
  const Vector2<int> displacement = m_targets.SearchBoxes(range, boxes, &lines);
  ShowLines(lines, found);
  return displacement;
}

Vector2<int> NavigatorImpl::SnapToLines(double range, const Point2<int>& point, bool* found) {
  std::vector<SnapLine> lines;
  const Vector2<int> displacement = m_targets.SearchPoint(range, point, &lines);
  ShowLines(lines, found);
  return displacement;
}

void NavigatorImpl::DrawMark(const Point2<int>& point) {
  if (!GetPanel())
    return;
  Setting* setting = Setting::Instance();
  const int side =
      static_cast<int>(setting->GetConnectorDesign0()->m_stroke.width * setting->GetNodeMarkRatio());
  boost::shared_ptr<tavix::glps::Rectangle> mark = tavix::glps::Rectangle::New();
  mark->SetPosition(Point2<int>(detail::ClampToInt(static_cast<long long>(point.x) - side / 2),
                                detail::ClampToInt(static_cast<long long>(point.y) - side / 2)));
  mark->SetWidth(side);
  mark->SetHeight(side);
  mark->SetFill(tavix::glps::Fill(setting->GetSnapMarkColor()));
  AddShape(mark);
}

void NavigatorImpl::Clear() {
  if (tavix::glps::Panel* panel = GetPanel())
    for (const boost::shared_ptr<tavix::glps::Shape>& shape : m_marks)
      panel->Remove(shape.get());
  m_marks.clear();
}

void NavigatorImpl::Reset() {
  m_targets.Clear();
  Clear();
}

tavix::glps::Panel* NavigatorImpl::GetPanel() {
  const boost::shared_ptr<WinView> view = m_view.lock();
  if (!view)
    return nullptr;
  ForegroundLayer* layer = view->GetForegroundLayer();
  return layer ? &layer->GetPanel() : nullptr;
}

void NavigatorImpl::AddShape(boost::shared_ptr<tavix::glps::Shape> shape) {
  tavix::glps::Panel* panel = GetPanel();
  if (!panel)
    return;
  panel->Add(shape);
  m_marks.push_back(shape);
}

void NavigatorImpl::ShowLines(const std::vector<SnapLine>& lines, bool* found) {
  Clear();
  if (found)
    *found = !lines.empty();
  if (lines.empty() || !GetPanel())
    return;
  Setting* setting = Setting::Instance();
  const tavix::glps::Stroke stroke(setting->GetSnapLineColor(),
                                   setting->GetConnectorDesign0()->m_stroke.width);
  for (const SnapLine& guide : lines) {
    boost::shared_ptr<tavix::glps::Line> line =
        tavix::glps::Line::New(tavix::glps::Line::DT_POLYGON, tavix::glps::Line::ST_SOLID);
    line->SetStart(guide.m_start);
    line->SetEnd(guide.m_end);
    line->SetStroke(stroke);
    AddShape(line);
  }
}

}  // namespace apl
}  // namespace tavix
