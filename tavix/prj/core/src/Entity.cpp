#include "tavix/core/Entity.h"

#include <vector>

#include <boost/shared_ptr.hpp>

namespace tavix {
namespace core {

struct Entity::Observers {
  // A slot whose observer has gone stays until Attach reuses it.
  std::vector<boost::weak_ptr<Observer> > slots;
};

Entity::Entity() : m_observers(new Observers) {}

Entity::~Entity() = default;

tavix::base::Box3<double> Entity::BoundingBox() const {
  return tavix::base::Box3<double>();
}

void Entity::Attach(boost::weak_ptr<Observer> observer) {
  for (boost::weak_ptr<Observer>& slot : m_observers->slots) {
    if (slot.expired()) {
      slot = observer;
      return;
    }
  }
  m_observers->slots.push_back(observer);
}

void Entity::Detach(Observer* observer) {
  for (boost::weak_ptr<Observer>& slot : m_observers->slots) {
    if (slot.lock().get() == observer)
      slot.reset();
  }
}

void Entity::Notify() const {
  // Indexed, with the size read at every step: an observer may attach others (and so grow the
  // list) from its OnNotify.
  const std::vector<boost::weak_ptr<Observer> >& slots = m_observers->slots;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const boost::shared_ptr<Observer> observer = slots[i].lock();
    if (observer)
      observer->OnNotify(this);
  }
}

}  // namespace core
}  // namespace tavix
