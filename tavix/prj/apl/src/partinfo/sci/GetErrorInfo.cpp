#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/sci/GetErrorInfo.h"

namespace tavix {
namespace apl {
namespace sci {

boost::shared_ptr<PartInfo> GetErrorInfo::Clone() const {
  return CloneImpl<GetErrorInfo>();
}

}  // namespace sci
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::sci::GetErrorInfo)
