#pragma once

#include "tavix/base/Geometry2.h"
#include "tavix/zere/Panel.h"

namespace tavix {
namespace glps {

// Draws panel (its own region, then its children in order) in canvas units, the model-view matrix
// holding the canvas origin and scale; offset is the position of the panel's parent.
void DrawPanel(const tavix::base::Point2<int>& offset, double scale, Panel& panel);

}  // namespace glps
}  // namespace tavix
