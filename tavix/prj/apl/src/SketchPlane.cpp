#include "tavix/apl/SketchPlane.h"

#include <cmath>
#include <utility>

#include <boost/make_shared.hpp>

#include "IntConversion.h"
#include "tavix/apl/SketchPlaneImpl.h"

namespace tavix {
namespace apl {

namespace {

// Plane units per millimetre of paper.
const double kPageSizeFactor = 4.0;

}  // namespace

tavix::base::Size2<int> SketchPlane::FrameSetting::GetSize() const {
  double w, h;
  if (m_type == 0) {
    w = std::trunc(kPageSizeFactor * 210);
    h = std::trunc(w * 297 / 210);
  } else if (m_type == 1) {
    w = std::trunc(kPageSizeFactor * 297);
    h = std::trunc(w * 420 / 297);
  } else {
    return tavix::base::Size2<int>(-1, -1);
  }
  if (m_direction != 0)
    std::swap(w, h);
  const double sw = w * m_scale, sh = h * m_scale;
  if (!detail::FitsInt(sw) || !detail::FitsInt(sh))
    return tavix::base::Size2<int>(-1, -1);
  return tavix::base::Size2<int>(static_cast<int>(sw), static_cast<int>(sh));
}

boost::shared_ptr<SketchPlane> SketchPlane::New(const tavix::base::Point3<double>& origin,
                                                const tavix::core::View* view) {
  return boost::make_shared<SketchPlaneImpl>(origin, view);
}

SketchPlane::SketchPlane() = default;

SketchPlane::~SketchPlane() = default;

}  // namespace apl
}  // namespace tavix
