#include "tavix/apl/ConnectorDrawer.h"

#include <algorithm>
#include <cmath>

#include "IntConversion.h"
#include "tavix/apl/Geometry.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/base/Exception.h"
#include "tavix/zere/Rectangle.h"
#include "tavix/zere/TextBox.h"

namespace tavix {
namespace apl {

using tavix::base::Point2;

namespace {

// Route passes for ends that aim at each other; a pair of centre joints settles in two or three.
const int s_max_end_passes = 4;

Point2<int> Neighbour(const std::vector<Point2<int> >& vertices, size_t index) {
  return index < vertices.size() ? vertices[index] : Point2<int>(0, 0);
}

}  // namespace

ConnectorDrawer::ConnectorDrawer(Connector::Type type, const ConnectorDesign* design)
    : m_type(type), m_marked_node(-1) {
  TAVIX_PRE_CONDITION(design);
  m_design = *design;
  m_polyline = tavix::glps::Polyline::New();
  m_polyline->SetType(tavix::glps::Polyline::T_ARROW);
  m_caption_canvas = tavix::glps::Canvas::New(Point2<int>(0, 0));
  m_mark_canvas = tavix::glps::Canvas::New(Point2<int>(0, 0));
  m_line_canvas = tavix::glps::Canvas::New(Point2<int>(0, 0));
  m_line_canvas->GetPanel().Add(m_polyline);
}

ConnectorDrawer::~ConnectorDrawer() = default;

int ConnectorDrawer::StrokeWidth() const {
  return m_design.m_stroke.width;
}

int ConnectorDrawer::CaptionSize() const {
  return detail::TruncateToInt(1.6 * StrokeWidth());
}

tavix::base::Size2<int> ConnectorDrawer::GetNodeMarkSize() const {
  const int s = detail::TruncateToInt(Setting::Instance()->GetNodeMarkRatio() * StrokeWidth());
  return tavix::base::Size2<int>(s, s);
}

bool ConnectorDrawer::Update(Connector::Type type, boost::shared_ptr<ConnectorTerminal> src,
                             boost::shared_ptr<ConnectorTerminal> dst,
                             const std::vector<Point2<int> >& nodes) {
  TAVIX_PRE_CONDITION(src && dst);
  m_type = type;
  m_updated.resize(nodes.size() + 2, Point2<int>(0, 0));
  std::copy(nodes.begin(), nodes.end(), m_updated.begin() + 1);
  if (m_polyline->VertexSize() != static_cast<int>(m_updated.size())) {
    m_polyline->ClearVertices();
    for (size_t i = 0; i < m_updated.size(); ++i)
      m_polyline->AddVertex(Point2<int>(0, 0));
  }
  // The condition as written is the assertion's text; a vertex count is never negative.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
  TAVIX_GENERAL_CHECK(m_polyline->VertexSize() == m_updated.size());
#pragma GCC diagnostic pop
  for (int pass = 0; pass < s_max_end_passes; ++pass) {
    if (!UpdateEnds(*src, *dst))
      break;
  }
  tavix::base::Box2<int> box;
  for (const Point2<int>& v : m_updated)
    box.add(v);
  const long long extent = std::max(static_cast<long long>(box.m_upper.x) - box.m_lower.x,
                                    static_cast<long long>(box.m_upper.y) - box.m_lower.y);
  return extent >= StrokeWidth();
}

bool ConnectorDrawer::UpdateEnds(const ConnectorTerminal& src, const ConnectorTerminal& dst) {
  const Point2<int> s = CalcSrcPoint(src);
  const Point2<int> d = CalcDstPoint(dst);
  const bool moved = !(m_updated.front() == s) || !(m_updated.back() == d);
  m_updated.front() = s;
  m_updated.back() = d;
  return moved;
}

Point2<int> ConnectorDrawer::CalcSrcPoint(const ConnectorTerminal& terminal) const {
  switch (terminal.m_type) {
    case ConnectorTerminal::TYPE_PART: {
      const boost::shared_ptr<Part> src_part = terminal.m_part_data.m_ptr.lock();
      TAVIX_GENERAL_CHECK(src_part);
      if (ConnectorTerminal::JOINT_CENTER_CENTER == terminal.m_part_data.m_joint)
        return CalcCenterJointPoint(src_part.get(), Neighbour(m_updated, 1));
      int offset = 0;
      if (Connector::TYPE_NORMAL == m_type)
        offset = 1;
      else if (Connector::TYPE_TRUE == m_type || Connector::TYPE_FALSE == m_type)
        offset = detail::TruncateToInt(CaptionSize() * 0.5);
      return CalcJointPoint(src_part.get(), terminal.m_part_data.m_joint, offset);
    }
    case ConnectorTerminal::TYPE_CONNECTOR:
      // A connector never starts on a connector.
      TAVIX_GENERAL_CHECK(0);
      return Point2<int>(0, 0);
    default:
      return terminal.m_pos;
  }
}

Point2<int> ConnectorDrawer::CalcDstPoint(const ConnectorTerminal& terminal) const {
  switch (terminal.m_type) {
    case ConnectorTerminal::TYPE_PART: {
      const boost::shared_ptr<Part> dst_part = terminal.m_part_data.m_ptr.lock();
      TAVIX_GENERAL_CHECK(dst_part);
      if (ConnectorTerminal::JOINT_CENTER_CENTER == terminal.m_part_data.m_joint) {
        const size_t before_last = m_updated.size() >= 2 ? m_updated.size() - 2 : m_updated.size();
        return CalcCenterJointPoint(dst_part.get(), Neighbour(m_updated, before_last));
      }
      return CalcJointPoint(dst_part.get(), terminal.m_part_data.m_joint, 1);
    }
    case ConnectorTerminal::TYPE_CONNECTOR:
      return ConnectorTerminal::CalcPosition(terminal.m_connector_data);
    default:
      return terminal.m_pos;
  }
}

Point2<int> ConnectorDrawer::CalcJointPoint(const Part* part, ConnectorTerminal::Joint joint, int offset) {
  TAVIX_PRE_CONDITION(ConnectorTerminal::JOINT_UNKNOWN != joint);
  TAVIX_PRE_CONDITION(ConnectorTerminal::JOINT_CENTER_CENTER != joint);
  return ConnectorTerminal::CalcPosition(joint, part, offset);
}

Point2<int> ConnectorDrawer::CalcCenterJointPoint(const Part* part, const Point2<int>& q) {
  TAVIX_PRE_CONDITION(part);
  const Point2<int> c = part->GetCenter();
  const Point2<int> o = part->GetOrigin();
  Point2<double> x(0.0, 0.0);
  double r = 0.0;
  if (GetIntersection(c, q, part, &x)) {
    r = std::hypot(c.x - x.x, c.y - x.y) + 1.0;
  } else {
    const double dx = static_cast<double>(o.x) - c.x, dy = static_cast<double>(o.y) - c.y;
    r = std::sqrt(dx * dx + dy * dy);
  }
  const double vx = static_cast<double>(q.x) - c.x, vy = static_cast<double>(q.y) - c.y;
  const double length = std::hypot(vx, vy);
  if (length <= r)
    return q;
  const double k = (length - r) / length;
  return Point2<int>(detail::TruncateToInt(q.x - vx * k), detail::TruncateToInt(q.y - vy * k));
}

void ConnectorDrawer::DrawLine(tavix::core::Scene::Context& context, const tavix::glps::Stroke& stroke,
                               const SketchPlane* plane) {
  for (size_t i = 0; i < m_updated.size() && static_cast<int>(i) < m_polyline->VertexSize(); ++i)
    m_polyline->SetVertex(static_cast<int>(i), m_updated[i]);
  m_line_canvas->SetOrigin(plane->ToScreen(Point2<int>(0, 0)));
  m_line_canvas->SetScale(plane->PixelsPerUnit());
  m_polyline->SetStroke(stroke);
  m_line_canvas->Draw(context);
}

void ConnectorDrawer::Draw(tavix::core::Scene::Context& context, SelectableEntity::SelectionState state,
                           const SketchPlane* plane) {
  // Nothing can be placed without a plane that maps units to pixels.
  if (!plane || !(plane->PixelsPerUnit() > 0))
    return;
  if (SelectableEntity::SS_NONE == state) {
    DrawLine(context, m_design.m_stroke, plane);
    DrawCaption(context, plane);
    return;
  }
  DrawSelected(context, state, plane);
}

void ConnectorDrawer::DrawSelected(tavix::core::Scene::Context& context,
                                   SelectableEntity::SelectionState state, const SketchPlane* plane) {
  tavix::glps::Stroke stroke = m_design.m_stroke;
  stroke.color = Setting::Instance()->GetSelectionColor();
  DrawLine(context, stroke, plane);
  DrawCaption(context, plane);
  if (SelectableEntity::SS_SINGLE != state)
    return;
  tavix::glps::Panel& panel = m_mark_canvas->GetPanel();
  panel.Clear();
  const int s = GetNodeMarkSize().width();
  const int h = detail::TruncateToInt(s * 0.5);
  const tavix::glps::Color node_color = Setting::Instance()->GetConnectorNodeColor();
  const tavix::glps::Color marked_color = Setting::Instance()->GetMarkedNodeColor();
  for (int i = 0; i < m_polyline->VertexSize(); ++i) {
    const Point2<int> v = m_polyline->GetVertex(i);
    const boost::shared_ptr<tavix::glps::Rectangle> mark = tavix::glps::Rectangle::New();
    mark->SetWidth(s);
    mark->SetHeight(s);
    mark->SetPosition(Point2<int>(detail::TruncateToInt(static_cast<double>(v.x) - h),
                                  detail::TruncateToInt(static_cast<double>(v.y) - h)));
    const bool marked = m_marked_node >= 0 && static_cast<long long>(i) == m_marked_node + 1LL;
    mark->SetFill(tavix::glps::Fill(marked ? marked_color : node_color));
    panel.Add(mark);
  }
  m_mark_canvas->SetOrigin(plane->ToScreen(Point2<int>(0, 0)));
  m_mark_canvas->SetScale(plane->PixelsPerUnit());
  m_mark_canvas->Draw(context);
}

void ConnectorDrawer::DrawCaption(tavix::core::Scene::Context& context, const SketchPlane* plane) {
  if (Connector::TYPE_TRUE != m_type && Connector::TYPE_FALSE != m_type)
    return;
  tavix::glps::Panel& panel = m_caption_canvas->GetPanel();
  panel.Clear();
  TAVIX_GENERAL_CHECK(0 < m_polyline->VertexSize());
  const Point2<int> p0 = m_polyline->GetVertex(0);
  const ConnectorDesign::TextBox& caption = m_design.m_src_text_box;
  const boost::shared_ptr<tavix::glps::TextBox> text_box = tavix::glps::TextBox::New(caption.m_font_name);
  TAVIX_GENERAL_CHECK(text_box);
  text_box->SetTextColor(caption.m_text_color);
  text_box->SetText(caption.m_text);
  text_box->SetFontSize(caption.m_font_size);
  panel.SetFill(caption.m_bg);
  const int m = CaptionSize();
  text_box->SetPosition(Point2<int>(detail::TruncateToInt((m - text_box->GetWidth()) / 2.0),
                                    detail::TruncateToInt((m - text_box->GetHeight()) / 2.0)));
  panel.Add(text_box);
  panel.SetWidth(m);
  panel.SetHeight(m);
  const int half = detail::TruncateToInt(m * 0.5);
  m_caption_canvas->SetOrigin(
      plane->ToScreen(Point2<int>(detail::TruncateToInt(static_cast<double>(p0.x) - half),
                                  detail::TruncateToInt(static_cast<double>(p0.y) - half))));
  m_caption_canvas->SetScale(plane->PixelsPerUnit());
  m_caption_canvas->Draw(context);
}

void ConnectorDrawer::Pick(tavix::core::Scene::Context& context, SelectableEntity::SelectionState state) {
  m_line_canvas->Pick(context);
  if (SelectableEntity::SS_SINGLE == state)
    m_mark_canvas->Pick(context);
  m_caption_canvas->Pick(context);
}

}  // namespace apl
}  // namespace tavix
