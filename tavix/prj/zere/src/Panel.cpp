#include <algorithm>
#include <set>
#include <vector>

#include "tavix/zere/Panel.h"
#include "tavix/zere/RectangleImpl.h"

namespace tavix {
namespace glps {
namespace {

// Whether target is shape itself or a panel somewhere below it. Panels shared by several parents are
// walked once.
bool Reaches(const Shape& shape, const Panel* target) {
  std::vector<const Panel*> pending;
  std::set<const Panel*> seen;
  if (const Panel* panel = dynamic_cast<const Panel*>(&shape))
    pending.push_back(panel);
  std::vector<boost::shared_ptr<Shape> > children;
  while (!pending.empty()) {
    const Panel* panel = pending.back();
    pending.pop_back();
    if (panel == target)
      return true;
    if (!seen.insert(panel).second)
      continue;
    panel->GetChildren(children);
    for (const boost::shared_ptr<Shape>& child : children)
      if (const Panel* sub = dynamic_cast<const Panel*>(child.get()))
        pending.push_back(sub);
  }
  return false;
}

class PanelImpl : public RectangleImpl<ShapeImpl<Panel> > {
 public:
  void Add(boost::shared_ptr<Shape> shape) override {
    TAVIX_PRE_CONDITION(shape);
    // A panel inside itself would be drawn without end.
    TAVIX_PRE_CONDITION(!Reaches(*shape, this));
    m_children.push_back(shape);
  }

  void Remove(Shape* shape) override {
    TAVIX_PRE_CONDITION(shape);
    m_children.erase(
        std::remove_if(m_children.begin(), m_children.end(),
                       [shape](const boost::shared_ptr<Shape>& child) { return child.get() == shape; }),
        m_children.end());
  }

  void GetChildren(std::vector<boost::shared_ptr<Shape> >& out) const override { out = m_children; }

  void Clear() override { m_children.clear(); }

 private:
  std::vector<boost::shared_ptr<Shape> > m_children;
};

}  // namespace

boost::shared_ptr<Panel> Panel::New() {
  return boost::shared_ptr<Panel>(new PanelImpl);
}

}  // namespace glps
}  // namespace tavix
