#pragma once

#include <string>

#include "tavix/zere/Shape.h"

namespace tavix {
namespace glps {

// The Shape operations for an interface T derived from Shape.
template <class T>
struct ShapeImpl : public T {
  double m_depth = 0;
  std::string m_name;
  tavix::base::Point2<int> m_position;

  std::string GetName() const override { return m_name; }
  void SetName(const std::string& name) override { m_name = name; }
  tavix::base::Point2<int> GetPosition() const override { return m_position; }
  void SetPosition(const tavix::base::Point2<int>& position) override { m_position = position; }
  virtual double GetDepth() const { return m_depth; }
  virtual void SetDepth(double depth) { m_depth = depth; }
};

}  // namespace glps
}  // namespace tavix
