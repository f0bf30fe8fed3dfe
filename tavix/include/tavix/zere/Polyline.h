#pragma once

#include <boost/shared_ptr.hpp>

#include "tavix/zere/Shape.h"

namespace tavix {
namespace glps {

// A band of the stroke's width through its vertices, optionally ending in an arrow head. Vertices are
// canvas units of the root panel.
struct Polyline : public Shape {
  enum Type {
    T_PLAIN = 0,
    T_ARROW = 1,  // the last segment ends in an arrow head (only the value 1 does)
  };

  static boost::shared_ptr<Polyline> New();

  virtual void AddVertex(const tavix::base::Point2<int>& vertex) = 0;
  virtual int VertexSize() const = 0;
  // Pre-condition: 0 <= index < VertexSize().
  virtual tavix::base::Point2<int> GetVertex(int index) const = 0;
  virtual void SetVertex(int index, const tavix::base::Point2<int>& vertex) = 0;
  virtual void ClearVertices() = 0;
  virtual Stroke GetStroke() const = 0;
  // Pre-condition: 0 <= stroke.width.
  virtual void SetStroke(const Stroke& stroke) = 0;
  virtual Type GetType() const = 0;
  virtual void SetType(Type type) = 0;
};

}  // namespace glps
}  // namespace tavix
