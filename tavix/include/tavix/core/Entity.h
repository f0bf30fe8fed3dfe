#pragma once

#include <memory>

#include <boost/weak_ptr.hpp>

#include "tavix/base/Geometry3.h"
#include "tavix/base/Interface.h"

namespace tavix {
namespace core {

// Base of everything a repository stores: a bounding box and weakly held observers.
class Entity : public tavix::base::Interface {
 public:
  struct Observer : public tavix::base::Interface {
    virtual void OnNotify(const Entity* e) = 0;
  };

  Entity();
  ~Entity() override;

  // The empty box unless a derived class knows better.
  virtual tavix::base::Box3<double> BoundingBox() const;

  // Takes the first slot whose observer has gone, else appends.
  void Attach(boost::weak_ptr<Observer> observer);
  // Empties every slot that holds the observer; the slots stay for reuse.
  void Detach(Observer* observer);
  // Calls every live observer in slot order; observers attached meanwhile are reached too.
  void Notify() const;

 private:
  struct Observers;
  std::unique_ptr<Observers> m_observers;
};

}  // namespace core
}  // namespace tavix
