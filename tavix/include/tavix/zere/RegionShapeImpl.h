#pragma once

#include "tavix/base/Exception.h"
#include "tavix/zere/ShapeImpl.h"

namespace tavix {
namespace glps {

// The RegionShape operations; B is a ShapeImpl of a region interface.
template <class B>
struct RegionShapeImpl : public B {
  int m_width = 0;
  int m_height = 0;
  Fill m_fill;
  Stroke m_stroke;

  int GetWidth() const override { return m_width; }
  void SetWidth(int width) override {
    TAVIX_PRE_CONDITION(0 <= width);
    m_width = width;
  }
  int GetHeight() const override { return m_height; }
  void SetHeight(int height) override {
    TAVIX_PRE_CONDITION(0 <= height);
    m_height = height;
  }
  Fill GetFill() const override { return m_fill; }
  void SetFill(const Fill& fill) override { m_fill = fill; }
  Stroke GetStroke() const override { return m_stroke; }
  void SetStroke(const Stroke& stroke) override {
    TAVIX_PRE_CONDITION(0 <= stroke.width);
    m_stroke = stroke;
  }
};

}  // namespace glps
}  // namespace tavix
