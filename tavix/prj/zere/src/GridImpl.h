#pragma once

#include "tavix/zere/Grid.h"
#include "tavix/zere/ShapeImpl.h"

namespace tavix {
namespace glps {

// The grid that Grid::New makes.
struct GridImpl : public ShapeImpl<Grid> {
  tavix::base::Box2<int> m_range;
  double m_spacing = 1.0;
  Color m_color = Color(tavix::base::Color4<unsigned char>(20, 20, 20, 200));
  double m_point_size = 2.0;

  tavix::base::Box2<int> GetRange() const override { return m_range; }
  void SetRange(const tavix::base::Box2<int>& range) override { m_range = range; }
  void SetSpacing(double spacing) override { m_spacing = spacing; }
  double GetSpacing() const override { return m_spacing; }
  void SetColor(const Color& color) override { m_color = color; }
  Color GetColor() const override { return m_color; }
  void SetPointSize(double size) override { m_point_size = size; }
  double GetPointSize() const override { return m_point_size; }
};

}  // namespace glps
}  // namespace tavix
