#include <vector>

#include "tavix/apl/Geometry.h"
#include "tavix/apl/PartImpl.h"
#include "tavix/base/Exception.h"

namespace tavix {
namespace apl {

bool GetIntersection(const tavix::base::Point2<int>& a, const tavix::base::Point2<int>& b, const Part* part,
                     tavix::base::Point2<double>* out) {
  const PartImpl* impl = dynamic_cast<const PartImpl*>(part);
  TAVIX_GENERAL_CHECK(impl);
  const pd::PartDrawer* drawer = impl->GetDrawer();
  if (!drawer)
    return false;
  std::vector<tavix::base::Point2<double> > outline;
  drawer->GetOutline(outline);
  const tavix::base::Point2<int> origin = impl->GetOrigin();
  for (tavix::base::Point2<double>& p : outline)
    p = tavix::base::Point2<double>(p.x + origin.x, p.y + origin.y);
  return IntersectPolygon(a, b, outline, out);
}

}  // namespace apl
}  // namespace tavix
