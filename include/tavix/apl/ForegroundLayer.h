#pragma once

#include <boost/shared_ptr.hpp>

#include "tavix/core/VisibleEntity.h"
#include "tavix/zere/Panel.h"

namespace tavix {
namespace apl {

class SketchPlane;

// A canvas over the sheet of a program, in the sheet's coordinates, drawn after everything else of the
// chart; never picked. Saved without its shapes and without its sheet.
class ForegroundLayer : public tavix::core::VisibleEntity {
 public:
  // A layer on that sheet (not owned; may be null) with an empty canvas.
  static boost::shared_ptr<ForegroundLayer> New(const SketchPlane* plane);

  ForegroundLayer();
  ~ForegroundLayer() override;

  // The sheet whose coordinates the canvas uses; a layer without one draws nothing.
  virtual void SetSketchPlane(const SketchPlane* plane) = 0;
  // The canvas's root panel: shapes added there are drawn at their sheet points.
  virtual tavix::glps::Panel& GetPanel() = 0;
};

}  // namespace apl
}  // namespace tavix
