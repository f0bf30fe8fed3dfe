#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/sci/CheckErrorInfo.h"

namespace tavix {
namespace apl {
namespace sci {

boost::shared_ptr<PartInfo> CheckErrorInfo::Clone() const {
  return CloneImpl<CheckErrorInfo>();
}

}  // namespace sci
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::sci::CheckErrorInfo)
