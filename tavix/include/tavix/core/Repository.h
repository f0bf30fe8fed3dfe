#pragma once

#include <functional>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "tavix/base/Interface.h"
#include "tavix/core/Entity.h"

namespace tavix {
namespace core {

// The store of one document's entities under stable int ids. Ids of removed entities are handed
// out again, smallest first. The archive form is declared in tavix/core/RepositorySerialization.h.
class Repository : public tavix::base::Interface {
 public:
  static boost::shared_ptr<Repository> New();

  ~Repository() override;

  // The id of that very object; -1 when it is not stored.
  virtual int Find(const Entity* entity) = 0;
  // Stores a non-empty entity under a new id and returns the id.
  virtual int Add(boost::shared_ptr<Entity> entity) = 0;
  // False when the entity is not stored; otherwise its id becomes free.
  virtual bool Remove(const Entity* entity) = 0;
  // Drops every entity; the free ids are kept.
  virtual void Clear() = 0;
  // Empty when nothing is stored under id.
  virtual boost::shared_ptr<Entity> Get(int id) = 0;
  // Appends every entity in ascending id order.
  virtual void GetAll(std::vector<boost::shared_ptr<Entity> >& entities) = 0;
  // Calls visit with every entity in ascending id order and what Find gives for it, without copying the
  // list. visit must not change the repository.
  virtual void Visit(const std::function<void(int id, const boost::shared_ptr<Entity>& entity)>& visit) = 0;

 protected:
  Repository();
};

}  // namespace core
}  // namespace tavix
