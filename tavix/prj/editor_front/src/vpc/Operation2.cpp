#include "gui/vpc/Operation2.h"

#include "gui/vpc/ConnectorDrawing.h"
#include "tavix/core/View.h"

namespace gui {
namespace vpc {

Operation2& Operation2::Instance() {
  static Operation2 instance;
  return instance;
}

void Operation2::EndDrag() {
  if (m_dragging && IsLiveView(m_view))
    m_view->SetViewOperation(false);
  m_dragging = false;
  m_view = nullptr;
}

void Operation2::OnCancel() {
  EndDrag();
}

void Operation2::OnExit() {
  tavix::apl::WinView::Handler::OnExit();
  EndDrag();
}

bool Operation2::OnLButtonDown(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) {
  EndDrag();
  m_dragging = true;
  m_view = view;
  m_last_position = arg.m_point;
  return true;
}

bool Operation2::OnMouseMove(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) {
  if (!m_dragging || view != m_view || arg.m_point == m_last_position)
    return false;
  view->SetViewOperation(true);
  view->GetCore()->Pan(m_last_position - arg.m_point);
  view->Render();
  m_last_position = arg.m_point;
  return true;
}

bool Operation2::OnLButtonUp(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg&) {
  EndDrag();
  view->SetViewOperation(false);
  view->Render();
  return true;
}

bool Operation2::OnLButtonDBLClick(tavix::apl::WinView*, const tavix::apl::WinView::MouseEventArg&) {
  return false;
}

}  // namespace vpc
}  // namespace gui
