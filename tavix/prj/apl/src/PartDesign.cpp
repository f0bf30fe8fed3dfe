#include "tavix/apl/PartDesign.h"

namespace tavix {
namespace apl {

PartDesign::~PartDesign() = default;

boost::shared_ptr<PartDesign> PartDesign::Clone() const {
  return boost::shared_ptr<PartDesign>(new PartDesign(*this));
}

}  // namespace apl
}  // namespace tavix
