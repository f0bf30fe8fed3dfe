#include "tavix/apl/Selector.h"

#include <set>

#include <boost/smart_ptr/owner_less.hpp>

#include "tavix/apl/WinView.h"

namespace tavix {
namespace apl {

namespace {

void SetState(const boost::weak_ptr<SelectableEntity>& entity, SelectableEntity::SelectionState state) {
  if (boost::shared_ptr<SelectableEntity> live = entity.lock())
    live->SetSelectionState(state);
}

}  // namespace

// The selected entities in the order they were added, each at most once: a set of their owners finds
// an entity already held without a scan.
class SelectorImpl : public Selector {
 public:
  WinView* GetView() override { return m_view; }

  void Add(boost::weak_ptr<SelectableEntity> entity, WinView* view) override {
    if (m_view && m_view != view)
      Clear(true);
    m_view = view;
    if (m_entities.size() == 1)
      SetState(m_entities.front(), SelectableEntity::SS_MULTIPLE);
    SetState(entity, SelectableEntity::SS_MULTIPLE);
    Insert(entity);
  }

  void SelectOnly(boost::weak_ptr<SelectableEntity> entity, WinView* view) override {
    WinView* const old_view = m_view;
    Clear(false);
    m_view = view;
    SetState(entity, SelectableEntity::SS_SINGLE);
    Insert(entity);
    if (old_view)
      old_view->Render();
  }

  void Remove(SelectableEntity* entity) override {
    bool found = false;
    for (auto it = m_entities.begin(); it != m_entities.end();) {
      if (entity && it->lock().get() == entity) {
        m_owners.erase(*it);
        it = m_entities.erase(it);
        found = true;
      } else {
        ++it;
      }
    }
    if (found)
      entity->SetSelectionState(SelectableEntity::SS_NONE);
  }

  bool HasSelection() override { return !m_entities.empty(); }

  void GetSelection(std::vector<boost::weak_ptr<SelectableEntity> >& entities) override {
    entities.insert(entities.end(), m_entities.begin(), m_entities.end());
  }

  void Clear(bool redraw) override {
    for (const boost::weak_ptr<SelectableEntity>& entity : m_entities)
      SetState(entity, SelectableEntity::SS_NONE);
    m_entities.clear();
    m_owners.clear();
    WinView* const view = m_view;
    m_view = nullptr;
    if (redraw && view)
      view->Render();
  }

 private:
  void Insert(const boost::weak_ptr<SelectableEntity>& entity) {
    if (m_owners.insert(entity).second)
      m_entities.push_back(entity);
  }

  WinView* m_view = nullptr;
  std::vector<boost::weak_ptr<SelectableEntity> > m_entities;
  std::set<boost::weak_ptr<SelectableEntity>, boost::owner_less<boost::weak_ptr<SelectableEntity> > >
      m_owners;
};

Selector::Selector() = default;

Selector::~Selector() = default;

boost::shared_ptr<Selector> Selector::New() {
  return boost::shared_ptr<Selector>(new SelectorImpl);
}

}  // namespace apl
}  // namespace tavix
