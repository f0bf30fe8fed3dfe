#include "tavix/apl/pd/PartDrawer.h"

namespace tavix {
namespace apl {
namespace pd {

ProcessDrawer::ProcessDrawer(const std::string& label, const PartDesign& design) : PartDrawer(design) {
  m_shape = tavix::glps::Rectangle::New();
  m_shape->SetWidth(design.m_panel_size.width());
  m_shape->SetHeight(design.m_panel_size.height());
  m_shape->SetStroke(design.m_stroke);
  m_shape->SetFill(design.m_fill);
  GetPanel().Add(m_shape);
  AddTextBox(label);
}

ProcessDrawer::~ProcessDrawer() = default;

void ProcessDrawer::Draw(tavix::core::Scene::Context& context, bool selected, bool debugging) {
  UpdateMarks(debugging);
  m_shape->SetStroke(selected ? GetSelectionStroke() : GetDesign().m_stroke);
  GetCanvas().Draw(context);
}

void ProcessDrawer::GetOutline(std::vector<tavix::base::Point2<double> >& vertices) const {
  AppendPanelRectangle(vertices);
}

}  // namespace pd
}  // namespace apl
}  // namespace tavix
