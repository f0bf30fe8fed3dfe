#include "tavix/apl/pd/PartDrawer.h"

namespace tavix {
namespace apl {
namespace pd {

ProcessDrawer::ProcessDrawer(const std::string& label, const PartDesign& design) : PartDrawer(design) {
  m_shape = tavix::glps::Rectangle::New();
  AddPartShape(m_shape);
  AddTextBox(label);
}

ProcessDrawer::~ProcessDrawer() = default;

void ProcessDrawer::Draw(tavix::core::Scene::Context& context, bool selected, bool debugging) {
  DrawWithOutline(context, *m_shape, selected, debugging);
}

void ProcessDrawer::GetOutline(std::vector<tavix::base::Point2<double> >& vertices) const {
  AppendPanelRectangle(vertices);
}

}  // namespace pd
}  // namespace apl
}  // namespace tavix
