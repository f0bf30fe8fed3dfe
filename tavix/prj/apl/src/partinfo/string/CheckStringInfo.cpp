#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/string/CheckStringInfo.h"

namespace tavix {
namespace apl {
namespace string {

boost::shared_ptr<PartInfo> CheckStringInfo::Clone() const {
  return CloneImpl<CheckStringInfo>();
}

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::string::CheckStringInfo)
