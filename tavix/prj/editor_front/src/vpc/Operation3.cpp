#include "gui/vpc/Operation3.h"

#include <algorithm>
#include <vector>

#include "gui/FrontEndCallbacks.h"
#include "gui/PickSnap.h"
#include "gui/UnlockFileScope.h"
#include "gui/vpc/LogException.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/base/Exception.h"
#include "tavix/core/Repository.h"
#include "tavix/os/Key.h"

namespace gui {
namespace vpc {

namespace {

using tavix::apl::Connector;
using tavix::apl::Part;
using tavix::apl::PlanarObject;
using tavix::apl::WinView;
using tavix::base::Point2;

tavix::apl::DocumentManager* Manager() {
  return tavix::apl::DocumentManager::Instance();
}

tavix::apl::Selector* Selector() {
  return Manager()->GetSelector();
}

bool ShiftHeld() {
  return tavix::os::GetKeyState(tavix::os::VK_SHIFT) < 0;
}

// The object is the whole selection.
bool SelectedAlone(const PlanarObject* object) {
  std::vector<boost::weak_ptr<tavix::apl::SelectableEntity> > selection;
  Selector()->GetSelection(selection);
  return selection.size() == 1 && selection.front().lock().get() == object;
}

}  // namespace

namespace operation3__ {

void UpdateCheckStateToFile(WinView* view, Part* part) {
  try {
    tavix::apl::Document* document = view->GetDocument();
    TAVIX_GENERAL_CHECK(document);
    const int id = document->GetRepository()->Find(part);
    TAVIX_GENERAL_CHECK(0 <= id);
    UnlockFileScope unlock(document);
    // Released before the scope locks the open program's files again.
    boost::shared_ptr<tavix::apl::Document> stored = tavix::apl::Document::New();
    TAVIX_GENERAL_CHECK(stored->Open(document->GetPathName(), nullptr));
    boost::shared_ptr<Part> stored_part = boost::dynamic_pointer_cast<Part>(stored->GetRepository()->Get(id));
    TAVIX_GENERAL_CHECK(stored_part);
    if (stored_part->IsChecked() != part->IsChecked())
      stored_part->SetChecked(part->IsChecked());
    TAVIX_GENERAL_CHECK(stored->Save());
    stored.reset();
    return;
  } catch (...) {
    LogCurrentException(__FILE__, __LINE__);
  }
  TAVIX_GENERAL_CHECK(0);
}

}  // namespace operation3__

Operation3& Operation3::Instance() {
  static Operation3 instance;
  return instance;
}

bool Operation3::MouseMoved() const {
  return !m_moved_box.is_null() && std::max(m_moved_box.width(), m_moved_box.height()) > 2;
}

void Operation3::DropProcedures() {
  m_connector_proc.reset();
  m_translation_proc.reset();
  m_rectangle_selection.reset();
}

void Operation3::OnCancel() {
  m_drawing.Cancel();
  DropProcedures();
  if (m_win_view && IsLiveView(m_win_view))
    Selector()->Clear(true);
  m_target.reset();
  m_win_view = nullptr;
}

void Operation3::OnExit() {
  WinView::Handler::OnExit();
  OnCancel();
}

void Operation3::Abandon() {
  DropProcedures();
  m_drawing.Cancel(false);
  m_target.reset();
  m_win_view = nullptr;
  try {
    if (Manager()->GetSessionCommandCount() > m_session_count)
      Manager()->CancelCommand();
  } catch (...) {
    LogCurrentException(__FILE__, __LINE__);
  }
}

template <class F>
bool Operation3::Guarded(F f) {
  try {
    return f();
  } catch (...) {
    Abandon();
    throw;
  }
}

bool Operation3::OnLButtonDown(WinView* view, const WinView::MouseEventArg& arg) {
  return Guarded([&] { return LButtonDown(view, arg); });
}

bool Operation3::OnLButtonUp(WinView* view, const WinView::MouseEventArg& arg) {
  return Guarded([&] { return LButtonUp(view, arg); });
}

bool Operation3::OnMouseMove(WinView* view, const WinView::MouseEventArg& arg) {
  return Guarded([&] { return MouseMove(view, arg); });
}

bool Operation3::LButtonDownProcOnPlanarObject(WinView* view, const WinView::MouseEventArg& arg,
                                               const boost::shared_ptr<PlanarObject>& object) {
  const bool drawing = m_drawing.IsDrawing();
  if (!m_drawing.OnPressObject(view, arg.m_point, object))
    return false;
  if (!drawing) {
    m_target = m_drawing.GetSource();
    m_down_position = arg.m_point;
    m_win_view = view;
    m_session_count = Manager()->GetSessionCommandCount();
  } else {
    m_target.reset();
    m_win_view = nullptr;
  }
  return true;
}

bool Operation3::LButtonDown(WinView* view, const WinView::MouseEventArg& arg) {
  const Point2<int>& position = arg.m_point;
  const bool debugging = Manager()->IsDebugging();
  if ((!m_win_view || m_win_view == view) && !debugging) {
    std::vector<boost::shared_ptr<PlanarObject> > objects;
    PickSpecified(view, position, objects);
    if (!objects.empty()) {
      for (const boost::shared_ptr<PlanarObject>& object : objects)
        if (LButtonDownProcOnPlanarObject(view, arg, object))
          return true;
      if (m_drawing.IsDrawing())
        return false;
    } else if (m_drawing.IsDrawing()) {
      m_drawing.AddNode(view, position);
      return true;
    }
  }
  if (!m_target.expired() || m_drawing.IsDrawing())
    OnCancel();
  m_win_view = view;
  m_down_position = position;
  m_on_breakmark = false;
  m_selection_changed = false;
  m_session_count = Manager()->GetSessionCommandCount();
  m_moved_box = tavix::base::Box2<int>();
  m_moved_box.add(position);
  DropProcedures();
  boost::shared_ptr<PlanarObject> target = PickSpecified<PlanarObject>(view, position);
  m_target = target;
  boost::shared_ptr<Part> part = boost::dynamic_pointer_cast<Part>(target);
  if (debugging && part && part->HitBreakmark(PickAperture(), position)) {
    m_on_breakmark = true;
    return true;
  }
  if (!target) {
    m_rectangle_selection.reset(new RectangleSelection(view, position));
    return true;
  }
  if (!target->IsSelected()) {
    if (ShiftHeld())
      Selector()->Add(target, view);
    else
      Selector()->SelectOnly(target, view);
    m_selection_changed = true;
  }
  if (debugging)
    return true;
  boost::shared_ptr<Connector> connector = boost::dynamic_pointer_cast<Connector>(target);
  if (connector && SelectedAlone(connector.get()))
    m_connector_proc.reset(new ConnectorProc(view, position, connector));
  else if (target->IsSelected())
    m_translation_proc.reset(new TranslationProc(view));
  return true;
}

bool Operation3::MouseMove(WinView* view, const WinView::MouseEventArg& arg) {
  const Point2<int>& position = arg.m_point;
  const bool debugging = Manager()->IsDebugging();
  if ((!m_win_view || m_win_view == view) && !debugging && !m_translation_proc)
    m_drawing.Hover(view, position);
  m_moved_box.add(position);
  if (m_on_breakmark)
    return false;
  FrontEndCallbacks::ToolTipMove(view, arg);
  if (debugging || position == m_down_position || view != m_win_view)
    return false;
  boost::shared_ptr<PlanarObject> target = m_target.lock();
  if (target) {
    if (m_translation_proc) {
      const tavix::apl::SketchPlane* plane = view->GetSketchPlane();
      m_translation_proc->OnMouseMove(target, plane->ToPlane(m_down_position), plane->ToPlane(position));
    } else if (m_connector_proc && SelectedAlone(target.get())) {
      m_connector_proc->OnMouseMove(m_down_position, position);
    } else {
      return false;
    }
  } else if (m_rectangle_selection) {
    m_rectangle_selection->OnMouseMove(arg);
  } else {
    return false;
  }
  view->Render();
  m_down_position = position;
  return true;
}

void Operation3::ToggleBreakpoint(WinView* view, const boost::shared_ptr<Part>& part) {
  const bool before = part->IsChecked();
  part->SetChecked(!before);
  try {
    operation3__::UpdateCheckStateToFile(view, part.get());
  } catch (...) {
    part->SetChecked(before);
    throw;
  }
  FrontEndCallbacks::ReportBreakpoint(!before, view->GetDocument()->GetPathName(),
                                      view->GetDocument()->GetRepository()->Find(part.get()));
}

bool Operation3::LButtonUp(WinView* view, const WinView::MouseEventArg& arg) {
  if (m_drawing.IsDrawing())
    return false;
  bool handled = false;
  const bool moved = MouseMoved();
  boost::shared_ptr<PlanarObject> target = m_target.lock();
  boost::shared_ptr<Part> part = boost::dynamic_pointer_cast<Part>(target);
  if (part && !moved && m_on_breakmark) {
    m_on_breakmark = false;
    m_target.reset();
    ToggleBreakpoint(view, part);
    handled = true;
  } else {
    if (m_connector_proc) {
      if (moved)
        m_connector_proc->OnLButtonUp(view);
      m_connector_proc.reset();
      handled = true;
    }
    if (m_translation_proc) {
      if (moved)
        m_translation_proc->Execute(target);
      m_translation_proc.reset();
    }
    if (target) {
      if (!moved && !m_selection_changed && target->IsSelected()) {
        if (ShiftHeld())
          Selector()->Remove(target.get());
        else
          Selector()->SelectOnly(target, view);
      }
      m_target.reset();
      handled = true;
    }
    if (m_rectangle_selection) {
      m_rectangle_selection->OnLButtonUp(arg);
      m_rectangle_selection.reset();
      handled = true;
    }
  }
  m_on_breakmark = false;
  if (Manager()->GetSessionCommandCount() > m_session_count)
    Manager()->CommitCommand();
  m_win_view = nullptr;
  if (handled)
    view->Render();
  return handled;
}

bool Operation3::OnLButtonDBLClick(WinView* view, const WinView::MouseEventArg& arg) {
  if (m_drawing.IsDrawing())
    return false;
  return FrontEndCallbacks::ShowPartParameter(view, arg);
}

bool Operation3::OnRButtonDown(WinView* view, const WinView::MouseEventArg& arg) {
  if (m_drawing.IsDrawing() && m_drawing.GetView() == view) {
    OnCancel();
    return true;
  }
  m_moved_box = tavix::base::Box2<int>();
  m_moved_box.add(arg.m_point);
  if (Selector()->GetView() && Selector()->GetView() != view)
    Selector()->Clear(true);
  return false;
}

bool Operation3::OnRButtonUp(WinView* view, const WinView::MouseEventArg& arg) {
  if (view->IsViewOperation() || MouseMoved())
    return false;
  boost::shared_ptr<PlanarObject> object = PickSpecified<PlanarObject>(view, arg.m_point);
  if (object && !object->IsSelected()) {
    Selector()->SelectOnly(object, view);
    view->Render();
  }
  FrontEndCallbacks::ShowContextMenu(view, arg);
  return false;
}

bool Operation3::OnKeyDown(WinView* view, const WinView::MouseEventArg& arg) {
  if (!m_win_view || m_win_view != view || arg.m_key != tavix::os::VK_ESCAPE)
    return false;
  OnCancel();
  return true;
}

}  // namespace vpc
}  // namespace gui
