#include "tavix/apl/pd/PartDrawer.h"

namespace tavix {
namespace apl {
namespace pd {

DecisionDrawer::DecisionDrawer(const std::string& label, const PartDesign& design) : PartDrawer(design) {
  m_shape = tavix::glps::Rhombus::New();
  AddPartShape(m_shape);
  AddTextBox(label);
}

DecisionDrawer::~DecisionDrawer() = default;

void DecisionDrawer::Draw(tavix::core::Scene::Context& context, bool selected, bool debugging) {
  DrawWithOutline(context, *m_shape, selected, debugging);
}

void DecisionDrawer::GetOutline(std::vector<tavix::base::Point2<double> >& vertices) const {
  const double w = GetDesign().m_panel_size.width(), h = GetDesign().m_panel_size.height();
  vertices.push_back(tavix::base::Point2<double>(w / 2, 0));
  vertices.push_back(tavix::base::Point2<double>(0, h / 2));
  vertices.push_back(tavix::base::Point2<double>(w / 2, h));
  vertices.push_back(tavix::base::Point2<double>(w, h / 2));
}

}  // namespace pd
}  // namespace apl
}  // namespace tavix
