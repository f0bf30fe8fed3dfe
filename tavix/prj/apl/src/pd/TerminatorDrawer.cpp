#include "tavix/apl/pd/PartDrawer.h"

#include "tavix/zere/Outline.h"

namespace tavix {
namespace apl {
namespace pd {

TerminatorDrawer::TerminatorDrawer(const std::string& label, const PartDesign& design) : PartDrawer(design) {
  m_shape = tavix::glps::Rectangle::New();
  m_shape->SetRadius(design.m_panel_size.height() * 0.5);
  AddPartShape(m_shape);
  AddTextBox(label);
}

TerminatorDrawer::~TerminatorDrawer() = default;

void TerminatorDrawer::Draw(tavix::core::Scene::Context& context, bool selected, bool debugging) {
  DrawWithOutline(context, *m_shape, selected, debugging);
}

void TerminatorDrawer::GetOutline(std::vector<tavix::base::Point2<double> >& vertices) const {
  const tavix::base::Size2<int> size = GetDesign().m_panel_size;
  tavix::glps::GenerateRectangleRVertices(
      size.height() * 0.5,
      tavix::base::Box2<int>(tavix::base::Point2<int>(0, 0),
                             tavix::base::Point2<int>(size.width(), size.height())),
      vertices);
}

}  // namespace pd
}  // namespace apl
}  // namespace tavix
