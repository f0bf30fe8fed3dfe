#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/sci/GetDataLenInfo.h"

namespace tavix {
namespace apl {
namespace sci {

boost::shared_ptr<PartInfo> GetDataLenInfo::Clone() const {
  return CloneImpl<GetDataLenInfo>();
}

}  // namespace sci
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::sci::GetDataLenInfo)
