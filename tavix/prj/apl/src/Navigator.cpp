#include "tavix/apl/Navigator.h"

#include "NavigatorImpl.h"

namespace tavix {
namespace apl {

Navigator::Navigator() = default;

Navigator::~Navigator() = default;

boost::shared_ptr<Navigator> Navigator::New() {
  return boost::shared_ptr<Navigator>(new NavigatorImpl);
}

}  // namespace apl
}  // namespace tavix
