#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/operation/TimesInfo.h"

namespace tavix {
namespace apl {
namespace operation {

boost::shared_ptr<PartInfo> TimesInfo::Clone() const {
  return CloneImpl<TimesInfo>();
}

}  // namespace operation
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::operation::TimesInfo)
