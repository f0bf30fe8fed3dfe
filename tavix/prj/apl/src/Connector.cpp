#include "tavix/core/RepositorySerialization.h"

#include "tavix/apl/ConnectorImpl.h"

#include <boost/make_shared.hpp>

#include "tavix/base/Exception.h"

namespace tavix {
namespace apl {

Connector::Connector() = default;

Connector::~Connector() = default;

boost::shared_ptr<Connector> Connector::New(Type type, const ConnectorTerminal& src,
                                            const ConnectorTerminal& dst,
                                            boost::shared_ptr<ConnectorDesign> design,
                                            const SketchPlane* plane) {
  TAVIX_PRE_CONDITION(design);
  const boost::shared_ptr<ConnectorImpl> connector =
      boost::make_shared<ConnectorImpl>(type, src, design, plane);
  connector->SetDstTerminal(dst);
  return connector;
}

}  // namespace apl
}  // namespace tavix
