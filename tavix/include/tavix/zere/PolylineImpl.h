#pragma once

#include <vector>

#include "tavix/base/Exception.h"
#include "tavix/zere/Polyline.h"
#include "tavix/zere/ShapeImpl.h"

namespace tavix {
namespace glps {

// The polyline that Polyline::New makes.
struct PolylineImpl : public ShapeImpl<Polyline> {
  Type m_type = T_PLAIN;
  std::vector<tavix::base::Point2<int> > m_vertices;
  Stroke m_stroke;

  void AddVertex(const tavix::base::Point2<int>& vertex) override { m_vertices.push_back(vertex); }
  int VertexSize() const override { return static_cast<int>(m_vertices.size()); }
  tavix::base::Point2<int> GetVertex(int index) const override {
    TAVIX_PRE_CONDITION(0 <= index && index < VertexSize());
    return m_vertices[index];
  }
  void SetVertex(int index, const tavix::base::Point2<int>& vertex) override {
    TAVIX_PRE_CONDITION(0 <= index && index < VertexSize());
    m_vertices[index] = vertex;
  }
  void ClearVertices() override { m_vertices.clear(); }
  Stroke GetStroke() const override { return m_stroke; }
  void SetStroke(const Stroke& stroke) override {
    TAVIX_PRE_CONDITION(0 <= stroke.width);
    m_stroke = stroke;
  }
  Type GetType() const override { return m_type; }
  void SetType(Type type) override { m_type = type; }
};

}  // namespace glps
}  // namespace tavix
