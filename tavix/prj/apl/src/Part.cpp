#include "tavix/core/RepositorySerialization.h"

#include "tavix/apl/PartImpl.h"

#include <boost/make_shared.hpp>

namespace tavix {
namespace apl {

boost::shared_ptr<Part> Part::New(boost::shared_ptr<PartInfo> info, boost::shared_ptr<PartDesign> design,
                                  const SketchPlane* plane) {
  return boost::make_shared<PartImpl>(info, design, plane);
}

Part::Part() = default;

Part::~Part() = default;

}  // namespace apl
}  // namespace tavix
