#include "gui/vpc/Operation1.h"

#include <vector>

#include "gui/PickSnap.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/os/Key.h"

namespace gui {
namespace vpc {

Operation1& Operation1::Instance() {
  static Operation1 instance;
  return instance;
}

bool Operation1::DrawingElsewhere(tavix::apl::WinView* view) const {
  return m_drawing.IsDrawing() && m_drawing.GetView() != view;
}

void Operation1::OnCancel() {
  m_drawing.Cancel();
}

void Operation1::OnExit() {
  tavix::apl::WinView::Handler::OnExit();
  OnCancel();
}

bool Operation1::OnLButtonDown(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) {
  if (DrawingElsewhere(view) || tavix::apl::DocumentManager::Instance()->IsDebugging())
    return false;
  try {
    std::vector<boost::shared_ptr<tavix::apl::PlanarObject> > objects;
    PickSpecified(view, arg.m_point, objects);
    for (const boost::shared_ptr<tavix::apl::PlanarObject>& object : objects)
      if (m_drawing.OnPressObject(view, arg.m_point, object))
        return true;
    if (!objects.empty() || !m_drawing.IsDrawing())
      return false;
    m_drawing.AddNode(view, arg.m_point);
    return true;
  } catch (...) {
    m_drawing.Cancel(false);
    throw;
  }
}

bool Operation1::OnMouseMove(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) {
  if (DrawingElsewhere(view))
    return false;
  try {
    m_drawing.Hover(view, arg.m_point);
  } catch (...) {
    m_drawing.Cancel(false);
    throw;
  }
  return true;
}

bool Operation1::OnLButtonUp(tavix::apl::WinView*, const tavix::apl::WinView::MouseEventArg&) {
  return false;
}

bool Operation1::OnLButtonDBLClick(tavix::apl::WinView*, const tavix::apl::WinView::MouseEventArg&) {
  return false;
}

bool Operation1::OnRButtonDown(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg&) {
  if (!m_drawing.IsDrawing() || m_drawing.GetView() != view)
    return false;
  OnCancel();
  return true;
}

bool Operation1::OnKeyDown(tavix::apl::WinView* view, const tavix::apl::WinView::MouseEventArg& arg) {
  if (!m_drawing.IsDrawing() || m_drawing.GetView() != view || arg.m_key != tavix::os::VK_ESCAPE)
    return false;
  OnCancel();
  return true;
}

}  // namespace vpc
}  // namespace gui
