#include "tavix/apl/ConnectorDesign.h"

namespace tavix {
namespace apl {

ConnectorDesign::~ConnectorDesign() = default;

boost::shared_ptr<ConnectorDesign> ConnectorDesign::Clone() const {
  return boost::shared_ptr<ConnectorDesign>(new ConnectorDesign(*this));
}

}  // namespace apl
}  // namespace tavix
