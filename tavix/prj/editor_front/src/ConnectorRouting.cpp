#include "gui/ConnectorRouting.h"

#include <algorithm>
#include <unordered_set>

#include "tavix/core/Repository.h"

namespace gui {

namespace {

bool Refers(const tavix::apl::ConnectorTerminal& terminal,
            const std::unordered_set<const tavix::core::Entity*>& set) {
  const boost::shared_ptr<tavix::apl::PlanarObject> target = terminal.GetReference().lock();
  return target && set.count(target.get()) != 0;
}

bool Contains(const ConnectorSet& set, const tavix::apl::Connector* connector) {
  return std::any_of(set.begin(), set.end(),
                     [&](const boost::shared_ptr<tavix::apl::Connector>& c) { return c.get() == connector; });
}

}  // namespace

void CollectAffected(const std::vector<boost::shared_ptr<tavix::core::Entity> >& entities,
                     const std::vector<boost::shared_ptr<tavix::apl::PlanarObject> >& moved,
                     ConnectorSet& affected) {
  std::unordered_set<const tavix::core::Entity*> working;
  for (const boost::shared_ptr<tavix::apl::PlanarObject>& object : moved)
    working.insert(object.get());
  for (bool added = true; added;) {
    added = false;
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities) {
      if (working.count(entity.get()))
        continue;
      const tavix::apl::Connector* connector = dynamic_cast<const tavix::apl::Connector*>(entity.get());
      if (connector &&
          (Refers(connector->GetSrcTerminal(), working) || Refers(connector->GetDstTerminal(), working))) {
        working.insert(entity.get());
        added = true;
      }
    }
  }
  // In the entities' order (ascending id), then moved connectors that the repository does not hold.
  for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
    if (working.count(entity.get()))
      if (boost::shared_ptr<tavix::apl::Connector> c =
              boost::dynamic_pointer_cast<tavix::apl::Connector>(entity))
        if (!Contains(affected, c.get()))
          affected.push_back(c);
  for (const boost::shared_ptr<tavix::apl::PlanarObject>& object : moved)
    if (boost::shared_ptr<tavix::apl::Connector> c =
            boost::dynamic_pointer_cast<tavix::apl::Connector>(object))
      if (!Contains(affected, c.get()))
        affected.push_back(c);
}

bool UpdateRecursively(int search_limit, int level,
                       const boost::shared_ptr<tavix::apl::Connector>& connector) {
  if (level > search_limit)
    return false;
  const tavix::apl::ConnectorTerminal dst = connector->GetDstTerminal();
  if (dst.m_type == tavix::apl::ConnectorTerminal::TYPE_CONNECTOR) {
    if (boost::shared_ptr<tavix::apl::Connector> target = dst.m_connector_data.m_ptr.lock())
      if (!UpdateRecursively(search_limit, level + 1, target))
        return false;
  }
  connector->Update();
  return true;
}

int CountEntities(tavix::core::Repository& repository) {
  int count = 0;
  repository.Visit([&](int, const boost::shared_ptr<tavix::core::Entity>&) { ++count; });
  return count;
}

}  // namespace gui
