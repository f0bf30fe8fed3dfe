#pragma once

#include "tavix/base/Exception.h"
#include "tavix/zere/Outline.h"
#include "tavix/zere/RegionShapeImpl.h"

namespace tavix {
namespace glps {

// The Rectangle operations; B is a ShapeImpl of a Rectangle interface.
template <class B>
struct RectangleImpl : public RegionShapeImpl<B>, public RoundedOutlineCache {
  double m_radius = 0;

  double GetRadius() const override { return m_radius; }
  void SetRadius(double radius) override {
    TAVIX_PRE_CONDITION(0 <= radius);
    m_radius = radius;
  }
};

}  // namespace glps
}  // namespace tavix
