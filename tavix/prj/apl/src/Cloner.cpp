#include "tavix/apl/Cloner.h"

#include "tavix/apl/ClonerImpl.h"

namespace tavix {
namespace apl {

Cloner::Cloner() = default;

Cloner::~Cloner() = default;

boost::shared_ptr<Cloner> Cloner::New() {
  return boost::shared_ptr<Cloner>(new ClonerImpl);
}

bool Cloner::ValidExists(const std::vector<boost::shared_ptr<PlanarObject> >& objects) {
  std::vector<boost::shared_ptr<PlanarObject> > clones;
  ClonerImpl::CloneObjects(objects, clones);
  return !clones.empty();
}

}  // namespace apl
}  // namespace tavix
