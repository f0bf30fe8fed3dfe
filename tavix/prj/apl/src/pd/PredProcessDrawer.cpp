#include "tavix/apl/pd/PartDrawer.h"

#include <algorithm>

#include "../IntConversion.h"

namespace tavix {
namespace apl {
namespace pd {

PredProcessDrawer::PredProcessDrawer(const std::string& label, const PartDesign& design)
    : PartDrawer(design) {
  m_shape = tavix::glps::Rectangle::New();
  AddPartShape(m_shape);
  m_left_bar = tavix::glps::Rectangle::New();
  m_right_bar = tavix::glps::Rectangle::New();
  for (const boost::shared_ptr<tavix::glps::Rectangle>& bar : {m_left_bar, m_right_bar}) {
    bar->SetWidth(design.m_stroke.width);
    bar->SetFill(design.m_stroke.color);
    GetPanel().Add(bar);
  }
  AddTextBox(label);
}

PredProcessDrawer::~PredProcessDrawer() = default;

void PredProcessDrawer::Draw(tavix::core::Scene::Context& context, bool selected, bool debugging) {
  UpdateMarks(debugging);
  const PartDesign& design = GetDesign();
  const int w = design.m_panel_size.width(), h = design.m_panel_size.height();
  const int inset = detail::TruncateToInt(w * 0.1);
  const tavix::glps::Stroke outline = selected ? GetSelectionStroke() : design.m_stroke;
  const int s = outline.width;
  const int bar_height = static_cast<int>(std::max(0LL, static_cast<long long>(h) - 2LL * s));
  m_left_bar->SetHeight(bar_height);
  m_left_bar->SetPosition(tavix::base::Point2<int>(inset, s));
  m_right_bar->SetHeight(bar_height);
  m_right_bar->SetPosition(tavix::base::Point2<int>(w - design.m_stroke.width - inset, s));
  m_shape->SetStroke(outline);
  GetCanvas().Draw(context);
}

void PredProcessDrawer::GetOutline(std::vector<tavix::base::Point2<double> >& vertices) const {
  AppendPanelRectangle(vertices);
}

}  // namespace pd
}  // namespace apl
}  // namespace tavix
