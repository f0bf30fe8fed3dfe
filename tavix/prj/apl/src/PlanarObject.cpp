#include "tavix/apl/PlanarObject.h"

namespace tavix {
namespace apl {

PlanarObject::PlanarObject() = default;

PlanarObject::~PlanarObject() = default;

}  // namespace apl
}  // namespace tavix
