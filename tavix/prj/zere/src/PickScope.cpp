#include "tavix/zere/GLScope.h"

#include "tavix/core/View.h"

namespace tavix {
namespace glps {

PickScope::PickScope(tavix::core::View& view) : m_depth_func(GL_LESS) {
  const double ps = view.GetPixelSize();
  const tavix::base::Size2<int> size = view.GetViewportSize();
  // (x, y, z) -> (ps (x - w/2), ps (h/2 - y), ps z): pixels from the top-left corner, y down, onto the
  // view plane centred on the view, y up.
  const GLdouble m[16] = {
      ps, 0, 0, 0, 0, -ps, 0, 0, 0, 0, ps, 0, -ps * 0.5 * size.width(), ps * 0.5 * size.height(), 0, 1};
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glMultMatrixd(m);
  glGetIntegerv(GL_DEPTH_FUNC, &m_depth_func);
  glDepthFunc(GL_LEQUAL);
}

PickScope::~PickScope() {
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glDepthFunc(static_cast<GLenum>(m_depth_func));
}

}  // namespace glps
}  // namespace tavix
