#include "tavix/zere/GLScope.h"

namespace tavix {
namespace glps {

MatrixScope::MatrixScope(GLenum mode) : m_mode(mode), m_saved_mode(GL_MODELVIEW) {
  glGetIntegerv(GL_MATRIX_MODE, &m_saved_mode);
  glMatrixMode(m_mode);
  glPushMatrix();
}

MatrixScope::~MatrixScope() {
  glMatrixMode(m_mode);
  glPopMatrix();
  glMatrixMode(static_cast<GLenum>(m_saved_mode));
}

}  // namespace glps
}  // namespace tavix
