#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/sci/CheckDataLenInfo.h"

namespace tavix {
namespace apl {
namespace sci {

boost::shared_ptr<PartInfo> CheckDataLenInfo::Clone() const {
  return CloneImpl<CheckDataLenInfo>();
}

}  // namespace sci
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::sci::CheckDataLenInfo)
