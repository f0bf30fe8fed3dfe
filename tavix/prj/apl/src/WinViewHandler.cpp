#include "tavix/apl/WinView.h"

#include <vector>

#include "tavix/base/Exception.h"
#include "tavix/os/Message.h"

namespace tavix {
namespace apl {

namespace {

// The handler stack of the process, top at the end; handlers are not owned.
std::vector<WinView::Handler*>& GetHandlers() {
  static std::vector<WinView::Handler*> s_handlers;
  return s_handlers;
}

}  // namespace

WinView::Handler::Handler() : m_prev(nullptr) {}

WinView::Handler::Handler(const Handler& other) : m_prev(other.m_prev) {}

WinView::Handler& WinView::Handler::operator=(const Handler& other) {
  m_prev = other.m_prev;
  return *this;
}

void WinView::Handler::OnEnter(Handler* previous) {
  m_prev = previous;
}

void WinView::Handler::OnCancel() {}

void WinView::Handler::OnExit() {
  m_prev = nullptr;
}

bool WinView::Handler::OnMessage(WinView* view, unsigned int message, const MouseEventArg& arg) {
  bool handled = false;
  switch (message) {
    case tavix::os::WM_MOUSEMOVE:
      handled = OnMouseMove(view, arg);
      break;
    case tavix::os::WM_LBUTTONDOWN:
      handled = OnLButtonDown(view, arg);
      break;
    case tavix::os::WM_LBUTTONUP:
      handled = OnLButtonUp(view, arg);
      break;
    case tavix::os::WM_LBUTTONDBLCLK:
      handled = OnLButtonDBLClick(view, arg);
      break;
    case tavix::os::WM_RBUTTONDOWN:
      handled = OnRButtonDown(view, arg);
      break;
    case tavix::os::WM_RBUTTONUP:
      handled = OnRButtonUp(view, arg);
      break;
    case tavix::os::WM_MOUSEWHEEL:
      handled = OnMouseWheel(view, arg);
      break;
    case tavix::os::WM_KEYDOWN:
      handled = OnKeyDown(view, arg);
      break;
    default:
      break;
  }
  if (handled)
    return true;
  return m_prev ? m_prev->OnMessage(view, message, arg) : false;
}

bool WinView::Handler::OnLButtonDown(WinView*, const MouseEventArg&) {
  return false;
}

bool WinView::Handler::OnLButtonUp(WinView*, const MouseEventArg&) {
  return false;
}

bool WinView::Handler::OnLButtonDBLClick(WinView*, const MouseEventArg&) {
  return false;
}

bool WinView::Handler::OnRButtonDown(WinView*, const MouseEventArg&) {
  return false;
}

bool WinView::Handler::OnRButtonUp(WinView*, const MouseEventArg&) {
  return false;
}

bool WinView::Handler::OnMouseWheel(WinView*, const MouseEventArg&) {
  return false;
}

bool WinView::Handler::OnMouseMove(WinView*, const MouseEventArg&) {
  return false;
}

bool WinView::Handler::OnKeyDown(WinView*, const MouseEventArg&) {
  return false;
}

void WinView::PushHandler(Handler* handler) {
  TAVIX_GENERAL_CHECK(handler);
  std::vector<Handler*>& handlers = GetHandlers();
  handler->OnEnter(handlers.empty() ? nullptr : handlers.back());
  handlers.push_back(handler);
}

WinView::Handler* WinView::PopHandler() {
  std::vector<Handler*>& handlers = GetHandlers();
  if (handlers.empty() || !handlers.back())
    return nullptr;
  Handler* top = handlers.back();
  handlers.pop_back();
  top->OnExit();
  return top;
}

WinView::Handler* WinView::TopHandler() {
  const std::vector<Handler*>& handlers = GetHandlers();
  return handlers.empty() ? nullptr : handlers.back();
}

}  // namespace apl
}  // namespace tavix
