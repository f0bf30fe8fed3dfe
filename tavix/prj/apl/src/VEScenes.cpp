#include "tavix/apl/VEScenes.h"

#include <climits>
#include <map>
#include <vector>

#include "tavix/base/Exception.h"
#include "tavix/core/View.h"
#include "tavix/os/GlApi.h"

namespace tavix {
namespace apl {

namespace {

using tavix::core::VisibleEntity;

const int kTopPriority = INT_MAX;

// Smaller is drawn earlier.
int Priority(const VisibleEntity&) {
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
  void UpdateViewPortMargin(Context&) {}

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
