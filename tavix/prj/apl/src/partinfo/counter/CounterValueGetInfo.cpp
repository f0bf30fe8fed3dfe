#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/counter/CounterValueGetInfo.h"

namespace tavix {
namespace apl {
namespace counter {

boost::shared_ptr<PartInfo> CounterValueGetInfo::Clone() const {
  return CloneImpl<CounterValueGetInfo>();
}

}  // namespace counter
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::counter::CounterValueGetInfo)
