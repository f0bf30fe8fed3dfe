#include "tavix/apl/axis/MultiAxisInfo.h"

namespace tavix {
namespace apl {
namespace axis {

MultiAxisInfo::~MultiAxisInfo() = default;

}  // namespace axis
}  // namespace apl
}  // namespace tavix
