#include "tavix/apl/pd/PartDrawer.h"

#include "../IntConversion.h"
#include "tavix/apl/Setting.h"
#include "tavix/base/Exception.h"

namespace tavix {
namespace apl {
namespace pd {

using tavix::base::Point2;
using tavix::glps::Color;
using tavix::glps::Stroke;

namespace {

Color WithAlpha(Color color, unsigned char alpha) {
  color.rgba.a() = alpha;
  return color;
}

}  // namespace

PartDrawer::PartDrawer(const PartDesign& design) : m_checked(false), m_highlighted(false), m_design(design) {
  const int w = m_design.m_panel_size.width(), h = m_design.m_panel_size.height();
  m_canvas = tavix::glps::Canvas::New(Point2<int>(0, 0));
  tavix::glps::Panel& panel = m_canvas->GetPanel();
  panel.SetWidth(w);
  panel.SetHeight(h);

  const tavix::base::Size2<int> mark = Setting::Instance()->GetBreakmarkSize();
  m_breakmark = tavix::glps::Rectangle::New();
  m_breakmark->SetWidth(mark.width());
  m_breakmark->SetHeight(mark.height());
  m_breakmark->SetStroke(m_design.m_stroke);
  m_breakmark->SetFill(m_design.m_fill);
  m_breakmark->SetPosition(Point2<int>(-mark.width(), h - mark.height()));
  panel.Add(m_breakmark);

  m_highlight_frame = tavix::glps::Rectangle::New();
  m_highlight_frame->SetWidth(detail::TruncateToInt((static_cast<double>(w) + mark.width()) * 1.35));
  m_highlight_frame->SetHeight(detail::TruncateToInt(2.0 * h));
  m_highlight_frame->SetStroke(Stroke(Color(), m_design.m_stroke.width + 3));
  CenterInPart(*m_highlight_frame);
  panel.Add(m_highlight_frame);
}

PartDrawer::~PartDrawer() = default;

void PartDrawer::Pick(tavix::core::Scene::Context& context) {
  const Stroke stroke = m_highlight_frame->GetStroke();
  m_highlight_frame->SetStroke(Stroke(WithAlpha(stroke.color, 0), stroke.width));
  try {
    m_canvas->Pick(context);
  } catch (...) {
    m_highlight_frame->SetStroke(stroke);
    throw;
  }
  m_highlight_frame->SetStroke(stroke);
}

void PartDrawer::SetOrigin(const Point2<int>& origin) {
  m_canvas->SetOrigin(origin);
}

void PartDrawer::SetScale(double scale) {
  m_canvas->SetScale(scale);
}

void PartDrawer::SetChecked(bool checked) {
  m_checked = checked;
}

void PartDrawer::SetHighlighted(bool highlighted) {
  m_highlighted = highlighted;
}

tavix::base::Size2<int> PartDrawer::GetSize() const {
  const tavix::glps::Panel& panel = m_canvas->GetPanel();
  return tavix::base::Size2<int>(panel.GetWidth(), panel.GetHeight());
}

void PartDrawer::SetText(const std::string& text) {
  if (!m_text_box)
    return;
  m_text_box->SetText(text);
  CenterInPart(*m_text_box);
}

bool PartDrawer::HitTest(int margin, const Point2<int>& origin, const Point2<int>& point) const {
  // In 64 bits: origin, position, size and margin may add up beyond int.
  const Point2<int> p = m_breakmark->GetPosition();
  const long long left = static_cast<long long>(origin.x) + p.x, top = static_cast<long long>(origin.y) + p.y;
  return left - margin <= point.x && point.x <= left + m_breakmark->GetWidth() + margin &&
         top - margin <= point.y && point.y <= top + m_breakmark->GetHeight() + margin;
}

boost::shared_ptr<tavix::glps::TextBox> PartDrawer::CreateTextBox(const std::string& label) const {
  const boost::shared_ptr<tavix::glps::TextBox> text_box =
      tavix::glps::TextBox::New(m_design.m_text_box.m_font_name);
  TAVIX_GENERAL_CHECK(text_box);
  text_box->SetText(label);
  text_box->SetFontSize(m_design.m_text_box.m_font_size);
  text_box->SetTextColor(m_design.m_text_box.m_text_color);
  text_box->SetFill(m_design.m_text_box.m_bg);
  return text_box;
}

void PartDrawer::AddTextBox(const std::string& label) {
  m_text_box = CreateTextBox(label);
  CenterInPart(*m_text_box);
  m_canvas->GetPanel().Add(m_text_box);
}

void PartDrawer::AddPartShape(const boost::shared_ptr<tavix::glps::RegionShape>& shape) {
  shape->SetWidth(m_design.m_panel_size.width());
  shape->SetHeight(m_design.m_panel_size.height());
  shape->SetStroke(m_design.m_stroke);
  shape->SetFill(m_design.m_fill);
  m_canvas->GetPanel().Add(shape);
}

void PartDrawer::DrawWithOutline(tavix::core::Scene::Context& context, tavix::glps::RegionShape& shape,
                                 bool selected, bool debugging) {
  UpdateMarks(debugging);
  shape.SetStroke(selected ? GetSelectionStroke() : m_design.m_stroke);
  m_canvas->Draw(context);
}

void PartDrawer::CenterInPart(tavix::glps::RegionShape& shape) const {
  const double w = m_design.m_panel_size.width(), h = m_design.m_panel_size.height();
  shape.SetPosition(Point2<int>(detail::TruncateToInt((w - shape.GetWidth()) * 0.5),
                                detail::TruncateToInt((h - shape.GetHeight()) * 0.5)));
}

void PartDrawer::AppendPanelRectangle(std::vector<Point2<double> >& vertices) const {
  const double w = m_design.m_panel_size.width(), h = m_design.m_panel_size.height();
  vertices.push_back(Point2<double>(0, 0));
  vertices.push_back(Point2<double>(0, h));
  vertices.push_back(Point2<double>(w, h));
  vertices.push_back(Point2<double>(w, 0));
}

Stroke PartDrawer::GetSelectionStroke() const {
  return Stroke(Setting::Instance()->GetSelectionColor(), m_design.m_stroke.width + 2);
}

void PartDrawer::UpdateMarks(bool debugging) {
  Setting* setting = Setting::Instance();
  const Stroke stroke = m_breakmark->GetStroke();
  if (debugging) {
    m_breakmark->SetStroke(Stroke(WithAlpha(stroke.color, 255), stroke.width));
    if (m_checked)
      m_breakmark->SetFill(setting->GetCheckedBreakmarkColor());
    else
      m_breakmark->SetFill(
          Color(tavix::base::Color4<unsigned char>(255, 255, 255, m_design.m_fill.color.rgba.a())));
  } else {
    m_breakmark->SetStroke(Stroke(WithAlpha(stroke.color, 0), stroke.width));
    m_breakmark->SetFill(WithAlpha(m_breakmark->GetFill().color, 0));
  }
  const Stroke frame = m_highlight_frame->GetStroke();
  m_highlight_frame->SetStroke(
      Stroke(m_highlighted ? setting->GetHighlightColor() : WithAlpha(frame.color, 0), frame.width));
}

}  // namespace pd
}  // namespace apl
}  // namespace tavix
