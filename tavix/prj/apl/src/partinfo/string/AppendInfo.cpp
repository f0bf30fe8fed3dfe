#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/string/AppendInfo.h"

namespace tavix {
namespace apl {
namespace string {

boost::shared_ptr<PartInfo> AppendInfo::Clone() const {
  return CloneImpl<AppendInfo>();
}

}  // namespace string
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::string::AppendInfo)
