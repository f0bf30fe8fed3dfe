#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/counter/CounterValueInfo.h"

namespace tavix {
namespace apl {
namespace counter {

boost::shared_ptr<PartInfo> CounterValueInfo::Clone() const {
  return CloneImpl<CounterValueInfo>();
}

}  // namespace counter
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::counter::CounterValueInfo)
