#pragma once

// Re-routing of the connectors that follow an edit.

#include <vector>

#include <boost/shared_ptr.hpp>

#include "tavix/apl/Connector.h"
#include "tavix/apl/PlanarObject.h"
#include "tavix/core/Entity.h"
#include "tavix/core/Repository.h"

namespace gui {

// Connectors of one document, each once, in ascending entity id.
typedef std::vector<boost::shared_ptr<tavix::apl::Connector> > ConnectorSet;

// Adds to affected every connector among entities (ascending id) that is attached at either end,
// directly or through a chain of connectors, to a moved object, and the moved connectors themselves.
void CollectAffected(const std::vector<boost::shared_ptr<tavix::core::Entity> >& entities,
                     const std::vector<boost::shared_ptr<tavix::apl::PlanarObject> >& moved,
                     ConnectorSet& affected);

// Re-routes the connector after the connector it ends on (recursively); false, without routing,
// once the chain is deeper than search_limit.
bool UpdateRecursively(int search_limit, int level,
                       const boost::shared_ptr<tavix::apl::Connector>& connector);

// The number of entities of the repository.
int CountEntities(tavix::core::Repository& repository);

}  // namespace gui
