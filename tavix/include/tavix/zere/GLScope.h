#pragma once

// Scopes that set OpenGL state in their constructor and restore it in their destructor, so that a
// draw that throws leaves the state as it found it.

#include <boost/noncopyable.hpp>
#include <boost/optional.hpp>

#include "tavix/base/Geometry2.h"
#include "tavix/os/GlApi.h"
#include "tavix/zere/Namespace.h"

namespace tavix {
namespace core {
class View;
}
namespace glps {

// Switches to a matrix mode and pushes that matrix; pops it and restores the mode.
class MatrixScope : private boost::noncopyable {
 public:
  explicit MatrixScope(GLenum mode);
  ~MatrixScope();

 private:
  GLenum m_mode;
  GLint m_saved_mode;
};

// Enables or disables a capability; sets it back as it was.
class EnableScope : private boost::noncopyable {
 public:
  EnableScope(GLenum capability, bool enable);
  ~EnableScope();

 private:
  GLenum m_capability;
  GLboolean m_was_enabled;
};

// The pixel space of a view of the given viewport size: one GL unit a pixel, x to the right from the
// left edge, y downward from the top edge, the drawable region reaching margin_x pixels beyond the left
// and margin_y pixels beyond the bottom edge. Depth test and lighting off, depth function GL_LEQUAL.
// Only one scope may be open at a time: a second one throws code 100 before touching any GL state.
// On exit the viewport is (0, 0, width, height), the matrix mode model-view and everything else as before.
class GLScope : private boost::noncopyable {
 public:
  GLScope(const tavix::base::Size2<int>& size, int margin_x, int margin_y);
  ~GLScope();

  static int GetInstanceCount() { return s_instance_count; }

 private:
  static int s_instance_count;

  tavix::base::Size2<int> m_size;
  GLint m_depth_func;
  boost::optional<EnableScope> m_depth_test;
  boost::optional<EnableScope> m_lighting;
};

// Within the view's pick projection: pixel coordinates (from the top-left corner, y downward) mapped to
// the view plane, so that shapes are hit where they appear on the screen; depth function GL_LEQUAL.
class PickScope : private boost::noncopyable {
 public:
  explicit PickScope(tavix::core::View& view);
  ~PickScope();

 private:
  GLint m_depth_func;
};

}  // namespace glps
}  // namespace tavix
