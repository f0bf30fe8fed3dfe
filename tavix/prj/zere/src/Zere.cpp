#include "tavix/zere/Zere.h"

namespace tavix {
namespace glps {
namespace {

double s_limit_scale_for_text_rendering = 0.7;
int s_viewport_margin_x = 1;
int s_viewport_margin_y = 1;
double s_current_scale = -1.0;

}  // namespace

void SetLimitScaleForTextRendering(double limit) {
  s_limit_scale_for_text_rendering = limit;
}

double GetLimitScaleForTextRendering() {
  return s_limit_scale_for_text_rendering;
}

void SetViewPortMargin(int x, int y) {
  s_viewport_margin_x = x;
  s_viewport_margin_y = y;
}

void GetViewPortMargin(int& x, int& y) {
  x = s_viewport_margin_x;
  y = s_viewport_margin_y;
}

void SetCurrentScale(double scale) {
  s_current_scale = scale;
}

double GetCurrentScale() {
  return s_current_scale;
}

}  // namespace glps
}  // namespace tavix
