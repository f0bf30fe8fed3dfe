#include "tavix/apl/VEScenes.h"

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include "tavix/apl/Connector.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/base/Exception.h"
#include "tavix/core/View.h"
#include "tavix/os/GlApi.h"
#include "tavix/zere/Zere.h"

namespace tavix {
namespace apl {

namespace {

using tavix::core::VisibleEntity;

const int kTopPriority = INT_MAX;

const int kSelectedPartOffset = 1000;
const int kConnectorPriority = 2000;
const int kSelectedConnectorPriority = 3000;

// Smaller is drawn earlier. A selected part's number is raised at most to just below the foreground
// layer's, whatever the number a design file gave it.
int Priority(const VisibleEntity& entity) {
  if (dynamic_cast<const SketchPlane*>(&entity))
    return -1;
  if (const Part* part = dynamic_cast<const Part*>(&entity)) {
    const int z = part->GetZOrder();
    if (!part->IsSelected())
      return z;
    return z >= kTopPriority - kSelectedPartOffset ? kTopPriority - 1 : z + kSelectedPartOffset;
  }
  if (const Connector* connector = dynamic_cast<const Connector*>(&entity))
    return connector->IsSelected() ? kSelectedConnectorPriority : kConnectorPriority;
  return kTopPriority;
}

class VEScenesImpl : public VEScenes {
 public:
  void Draw(Context& context) override {
    Sort();
    UpdateViewPortMargin(context);
    for (const boost::weak_ptr<VisibleEntity>& entry : m_entities) {
      boost::shared_ptr<VisibleEntity> entity = entry.lock();
      if (!entity)
        continue;
      TAVIX_GENERAL_CHECK(0 == glGetError());
      boost::shared_ptr<tavix::core::Scene> scene = entity->GetScene().lock();
      boost::shared_ptr<tavix::core::Attribute> attribute = entity->GetAttribute().lock();
      if (scene && attribute) {
        if (attribute->IsVisible())
          scene->Draw(context);
        TAVIX_GENERAL_CHECK(0 == glGetError());
      }
    }
  }

  void Pick(Context& context) override {
    for (const boost::weak_ptr<VisibleEntity>& entry : m_entities) {
      boost::shared_ptr<VisibleEntity> entity = entry.lock();
      if (!entity)
        continue;
      boost::shared_ptr<tavix::core::Scene> scene = entity->GetScene().lock();
      boost::shared_ptr<tavix::core::Attribute> attribute = entity->GetAttribute().lock();
      if (!scene || !attribute || !attribute->IsVisible() || !attribute->IsPickable())
        continue;
      tavix::core::LoadPickName(context, scene.get());
      scene->Pick(context);
    }
  }

  void Add(boost::weak_ptr<VisibleEntity> entity) override {
    boost::shared_ptr<VisibleEntity> live = entity.lock();
    if (live && !live->GetScene().expired() && !live->GetAttribute().expired())
      m_entities.push_back(entity);
  }

  void Remove(const VisibleEntity* entity) override {
    for (auto it = m_entities.begin(); it != m_entities.end();) {
      boost::shared_ptr<VisibleEntity> live = it->lock();
      if (live && live.get() == entity)
        it = m_entities.erase(it);
      else
        ++it;
    }
  }

  void Purge() override {
    for (auto it = m_entities.begin(); it != m_entities.end();) {
      if (it->expired())
        it = m_entities.erase(it);
      else
        ++it;
    }
  }

 private:
  // Stable: equal priorities keep their order; entries of destroyed entities are dropped.
  void Sort() {
    std::multimap<int, boost::weak_ptr<VisibleEntity> > sorted;
    for (const boost::weak_ptr<VisibleEntity>& entry : m_entities)
      if (boost::shared_ptr<VisibleEntity> entity = entry.lock())
        sorted.insert(sorted.end(), std::make_pair(Priority(*entity), entry));
    m_entities.clear();
    for (const auto& item : sorted)
      m_entities.push_back(item.second);
  }

  // Widens the canvases' viewport so that parts reaching out of the window on the left or the bottom
  // are drawn whole.
  void UpdateViewPortMargin(Context& context) {
    const tavix::base::Size2<int> size = context.m_view->GetViewportSize();
    int min_x = INT_MAX;
    int max_y = 0;
    for (const boost::weak_ptr<VisibleEntity>& entry : m_entities) {
      boost::shared_ptr<VisibleEntity> entity = entry.lock();
      const Part* part = dynamic_cast<const Part*>(entity.get());
      if (!part || !part->GetSketchPlane())
        continue;
      const tavix::base::Box2<int> box = part->GetBox();
      const tavix::base::Point2<int> lo = part->GetSketchPlane()->ToScreen(box.m_lower);
      const tavix::base::Point2<int> up = part->GetSketchPlane()->ToScreen(box.m_upper);
      if (up.y >= 0 && up.x >= 0 && lo.y <= size.y && lo.x <= size.x) {
        min_x = std::min(min_x, lo.x);
        max_y = std::max(max_y, up.y);
      }
    }
    if (min_x < INT_MAX && max_y > 0)
      tavix::glps::SetViewPortMargin(min_x < 0 ? -min_x : 1, max_y > size.y ? max_y - size.y : 1);
  }

  std::vector<boost::weak_ptr<VisibleEntity> > m_entities;
};

}  // namespace

VEScenes::VEScenes() = default;

VEScenes::~VEScenes() = default;

boost::shared_ptr<VEScenes> VEScenes::New() {
  return boost::shared_ptr<VEScenes>(new VEScenesImpl);
}

}  // namespace apl
}  // namespace tavix
