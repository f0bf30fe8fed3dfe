#pragma once

#include "tavix/base/Exception.h"
#include "tavix/zere/Line.h"
#include "tavix/zere/ShapeImpl.h"

namespace tavix {
namespace glps {

// The line that Line::New makes; the drawing code recognises lines by this class.
struct LineImpl : public ShapeImpl<Line> {
  LineImpl(DrawType draw_type, StippleType stipple_type)
      : m_draw_type(draw_type), m_stipple_type(stipple_type) {}

  const DrawType m_draw_type;
  const StippleType m_stipple_type;
  tavix::base::Point2<int> m_start;
  tavix::base::Point2<int> m_end;
  Stroke m_stroke;

  tavix::base::Point2<int> GetStart() const override { return m_start; }
  void SetStart(const tavix::base::Point2<int>& start) override { m_start = start; }
  tavix::base::Point2<int> GetEnd() const override { return m_end; }
  void SetEnd(const tavix::base::Point2<int>& end) override { m_end = end; }
  Stroke GetStroke() const override { return m_stroke; }
  void SetStroke(const Stroke& stroke) override {
    TAVIX_PRE_CONDITION(0 <= stroke.width);
    m_stroke = stroke;
  }
  DrawType GetDrawType() const { return m_draw_type; }
  StippleType GetStippleType() const { return m_stipple_type; }
};

}  // namespace glps
}  // namespace tavix
