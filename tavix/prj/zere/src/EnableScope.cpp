#include "tavix/zere/GLScope.h"

namespace tavix {
namespace glps {
namespace {

void SetCapability(GLenum capability, bool enable) {
  if (enable)
    glEnable(capability);
  else
    glDisable(capability);
}

}  // namespace

EnableScope::EnableScope(GLenum capability, bool enable) : m_capability(capability), m_was_enabled(GL_FALSE) {
  glGetBooleanv(m_capability, &m_was_enabled);
  SetCapability(m_capability, enable);
}

EnableScope::~EnableScope() {
  SetCapability(m_capability, m_was_enabled != GL_FALSE);
}

}  // namespace glps
}  // namespace tavix
