#include "tavix/apl/WinView.h"

#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/GlContext.h"

namespace tavix {
namespace apl {

WinView::MakeCurrentScope::MakeCurrentScope(tavix::os::HDC dc, tavix::os::HGLRC glrc, int& count)
    : m_mcs_count(count),
      m_hdc(dc),
      m_hglrc(glrc),
      m_outer_hdc(tavix::os::GetCurrentDC()),
      m_outer_hglrc(tavix::os::GetCurrentContext()) {
  // Without a current context GL calls do nothing and report no error.
  TAVIX_GENERAL_CHECK(m_hglrc && tavix::os::MakeCurrent(m_hdc, m_hglrc));
  const GLenum rc = glGetError();
  if (rc != 0) {
    if (!m_outer_hglrc || !tavix::os::MakeCurrent(m_outer_hdc, m_outer_hglrc))
      tavix::os::MakeCurrent(nullptr, nullptr);
    TAVIX_GENERAL_CHECK(0 == rc);
  }
  ++m_mcs_count;
}

WinView::MakeCurrentScope::~MakeCurrentScope() {
  const GLenum rc = glGetError();
  if (rc != 0) {
    tavix::base::Exception e(100, "TAVIX GENERAL ERROR           : [ 0 == rc ]", __FILE__, __LINE__);
    tavix::base::detail::ExceptionProc(e, __FILE__, __LINE__);
  }
  if (!m_outer_hglrc || !tavix::os::MakeCurrent(m_outer_hdc, m_outer_hglrc))
    tavix::os::MakeCurrent(nullptr, nullptr);
  --m_mcs_count;
}

}  // namespace apl
}  // namespace tavix
