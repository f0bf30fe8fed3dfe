#include "tavix/base/Interface.h"

template class boost::enable_shared_from_this<tavix::base::Interface>;

namespace tavix {
namespace base {

Interface::Interface() = default;

Interface::~Interface() = default;

}  // namespace base
}  // namespace tavix
