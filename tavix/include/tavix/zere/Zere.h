#pragma once

// Module-wide settings and shutdown of the drawing library. The library runs on one GL thread; the
// settings are plain process-wide values.

#include "tavix/zere/Namespace.h"

namespace tavix {
namespace glps {

// Texts are drawn only while the scale of the canvas being drawn is greater than this limit (0.7 until
// set).
void SetLimitScaleForTextRendering(double limit);
double GetLimitScaleForTextRendering();

// The margin in pixels by which canvases widen the viewport when they draw, so that shapes starting just
// outside the window are still drawn; (1, 1) until set.
void SetViewPortMargin(int x, int y);
void GetViewPortMargin(int& x, int& y);

// The scale of the canvas about to be drawn or picked; -1 before any canvas was drawn.
void SetCurrentScale(double scale);
double GetCurrentScale();

// Releases the process-wide font manager: its glyph fonts and the font files it extracted from
// collections. A later text operation builds a new manager. The other settings keep their values.
void Terminate();

}  // namespace glps
}  // namespace tavix
