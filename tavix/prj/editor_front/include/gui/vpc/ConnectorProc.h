#pragma once

#include <boost/shared_ptr.hpp>

#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorDesign.h"

namespace gui {
namespace vpc {

// The drag procedure of an existing connector's ends and nodes.
class ConnectorProc {
 public:
  // A new copy of the settings' design of the connector type; empty for any other type.
  static boost::shared_ptr<tavix::apl::ConnectorDesign> GetConnectorDesign(tavix::apl::Connector::Type type);
};

}  // namespace vpc
}  // namespace gui
