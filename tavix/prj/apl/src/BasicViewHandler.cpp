#include "BasicViewHandler.h"

#include "IntConversion.h"
#include "tavix/base/Geometry2.h"
#include "tavix/core/View.h"

namespace tavix {
namespace apl {

struct BasicViewHandler::State {
  tavix::base::Point2<int> m_last_point{0, 0};  // the pointer at the last pan step
  bool m_dragging = false;
};

BasicViewHandler::BasicViewHandler() : m_state(new State) {}

BasicViewHandler::~BasicViewHandler() = default;

bool BasicViewHandler::OnLButtonDown(WinView*, const WinView::MouseEventArg&) {
  return false;
}

bool BasicViewHandler::OnLButtonUp(WinView*, const WinView::MouseEventArg&) {
  return false;
}

bool BasicViewHandler::OnLButtonDBLClick(WinView*, const WinView::MouseEventArg&) {
  return false;
}

bool BasicViewHandler::OnRButtonDown(WinView*, const WinView::MouseEventArg& arg) {
  m_state->m_dragging = true;
  m_state->m_last_point = arg.m_point;
  return true;
}

bool BasicViewHandler::OnRButtonUp(WinView* view, const WinView::MouseEventArg&) {
  m_state->m_dragging = false;
  view->SetViewOperation(false);
  view->Render();
  return true;
}

bool BasicViewHandler::OnMouseWheel(WinView* view, const WinView::MouseEventArg& arg) {
  if (arg.m_delta >= 0)
    view->ZoomIn(&arg.m_point);
  else
    view->ZoomOut(&arg.m_point);
  view->Render();
  return true;
}

bool BasicViewHandler::OnMouseMove(WinView* view, const WinView::MouseEventArg& arg) {
  const tavix::base::Point2<int> last = m_state->m_last_point;
  if (!m_state->m_dragging || (arg.m_point.x == last.x && arg.m_point.y == last.y))
    return false;
  view->SetViewOperation(true);
  // The chart follows the pointer (a step between extreme positions is kept within int's range).
  view->GetCore()->Pan(
      tavix::base::Vector2<int>(detail::ClampToInt(static_cast<long long>(last.x) - arg.m_point.x),
                                detail::ClampToInt(static_cast<long long>(last.y) - arg.m_point.y)));
  view->Render();
  m_state->m_last_point = arg.m_point;
  return true;
}

bool BasicViewHandler::OnKeyDown(WinView*, const WinView::MouseEventArg&) {
  return false;
}

namespace {

// The handler of the process, made when the library is loaded and pushed right after; never popped.
BasicViewHandler s_basic_view_handler;

struct PushBasicViewHandler {
  PushBasicViewHandler() { WinView::PushHandler(&s_basic_view_handler); }
};
PushBasicViewHandler s_push_basic_view_handler;

}  // namespace

}  // namespace apl
}  // namespace tavix
