#include "tavix/apl/SaveTaskImage.h"
#include "tavix/apl/WinView.h"
#include "tavix/os/Window.h"

namespace tavix {
namespace apl {

ViewStateGuard::ViewStateGuard(WinView* view) : m_view(view) {
  m_frame_setting = m_view->GetSketchPlane()->GetFrameSetting();
  m_view->GetCore()->GetSetting(m_setting);
}

ViewStateGuard::~ViewStateGuard() {
  tavix::core::View* core = m_view->GetCore();
  core->SetSetting(m_setting);
  m_view->GetSketchPlane()->SetFrameSetting(m_frame_setting);
  // Sizing the view to a page cleared its minimized mark; a size with a side below 1 only sets the
  // mark again and touches no GL state.
  int width = 0, height = 0;
  if (tavix::os::GetClientSize(m_view->GetHWnd(), width, height) && (width < 1 || height < 1))
    core->Resize(tavix::base::Size2<int>(width, height));
}

}  // namespace apl
}  // namespace tavix
