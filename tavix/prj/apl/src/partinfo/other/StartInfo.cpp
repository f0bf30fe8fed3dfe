#include "tavix/apl/PartInfoArchives.h"

#include "tavix/apl/other/StartInfo.h"

namespace tavix {
namespace apl {
namespace other {

boost::shared_ptr<PartInfo> StartInfo::Clone() const {
  return CloneImpl<StartInfo>();
}

}  // namespace other
}  // namespace apl
}  // namespace tavix

TAVIX_APL_EXPORT_IMPLEMENT(tavix::apl::other::StartInfo)
