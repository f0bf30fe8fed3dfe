#include "tavix/zere/GLScope.h"

#include "tavix/base/Exception.h"

namespace tavix {
namespace glps {

int GLScope::s_instance_count = 0;

GLScope::GLScope(const tavix::base::Size2<int>& size, int margin_x, int margin_y)
    : m_size(size), m_depth_func(GL_LESS) {
  // Drawing is not re-entrant; a refused scope leaves every GL state and the count alone.
  ++s_instance_count;
  try {
    TAVIX_GENERAL_CHECK(s_instance_count <= 1);
  } catch (...) {
    --s_instance_count;
    throw;
  }
  m_depth_test.emplace(GL_DEPTH_TEST, false);
  m_lighting.emplace(GL_LIGHTING, false);

  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();

  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  const int w = size.width();
  const int h = size.height();
  // A degenerate region would be a GL error; the identity projection then draws nothing useful.
  if (w >= 0 && h >= 0 && w + margin_x > 0 && h + margin_y > 0) {
    glOrtho(-margin_x, w, h + margin_y, 0, -1, 1);
    glViewport(-margin_x, -margin_y, w + margin_x, h + margin_y);
  }

  glGetIntegerv(GL_DEPTH_FUNC, &m_depth_func);
  glDepthFunc(GL_LEQUAL);
}

GLScope::~GLScope() {
  if (m_size.width() >= 0 && m_size.height() >= 0)
    glViewport(0, 0, m_size.width(), m_size.height());
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glDepthFunc(static_cast<GLenum>(m_depth_func));
  --s_instance_count;
  m_lighting.reset();
  m_depth_test.reset();
}

}  // namespace glps
}  // namespace tavix
