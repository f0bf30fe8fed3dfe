#include "gui/ViewDragger.h"

#include "gui/EventListener.h"
#include "gui/FrontEndHelpers.h"
#include "gui/HandlerGuard.h"
#include "gui/PickSnap.h"
#include "gui/gui_private_api.h"
#include "hst/Control.h"
#include "hst/EventArgs.h"
#include "hst/Exception.h"
#include "ldr/EventManager.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Navigator.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/apl/WinView.h"
#include "tavix/core/Repository.h"

namespace gui {

namespace detail {

struct ViewDraggerInfo {
  tavix::base::Point2<int> m_origin;
  tavix::base::Point2<int> m_last_point;
  tavix::base::Vector2<int> m_total_move;
  tavix::base::Vector2<int> m_applied_move;
  boost::shared_ptr<tavix::apl::Part> m_part;
  boost::shared_ptr<tavix::apl::Navigator> m_navigator;
};

}  // namespace detail

namespace {

bool IsDebugging() {
  return tavix::apl::DocumentManager::Instance()->IsDebugging();
}

// The drag's screen position on the sheet of the view behind the panel.
tavix::base::Point2<int> SheetPoint(hst::Control& panel, tavix::apl::WinView* view,
                                    const hst::DragEventArgs& e) {
  const hst::Point client = panel.PointToClient(hst::Point(e.X, e.Y));
  return view->GetSketchPlane()->ToPlane(tavix::base::Point2<int>(client.X, client.Y));
}

// The part information that the dragged text names; empty when it names none.
boost::shared_ptr<tavix::apl::PartInfo> InfoOf(const std::string& text) {
  std::string tag;
  try {
    tag = ConvertString(text);
  } catch (...) {
    // A text the system code page cannot hold names no part.
    return boost::shared_ptr<tavix::apl::PartInfo>();
  }
  return tavix::apl::GeneratePartInfo(tag);
}

template <class EventType, class Handler>
boost::function<void()> Add(EventType& event, const Handler& handler) {
  const int token = event.Add(handler);
  return [&event, token]() { event.Remove(token); };
}

}  // namespace

ViewDragger::ViewDragger() = default;

ViewDragger::~ViewDragger() {
  Dispose();
}

void ViewDragger::Initialize() {
  Dispose();
  ldr::EventManager& hub = ldr::EventManager::Instance();
  m_unsubscribers.push_back(
      Add(hub.OnTaskDragEnter, [this](hst::Control& s, hst::DragEventArgs& e) { OnDragEnter(s, e); }));
  m_unsubscribers.push_back(
      Add(hub.OnTaskDragDrop, [this](hst::Control& s, hst::DragEventArgs& e) { OnDragDrop(s, e); }));
  m_unsubscribers.push_back(
      Add(hub.OnTaskDragOver, [this](hst::Control& s, hst::DragEventArgs& e) { OnDragOver(s, e); }));
  m_unsubscribers.push_back(
      Add(hub.OnTaskDragLeave, [this](hst::Control& s, hst::EventArgs& e) { OnDragLeave(s, e); }));
  m_info.reset(new detail::ViewDraggerInfo);
  m_info->m_navigator = tavix::apl::Navigator::New();
}

void ViewDragger::Dispose() {
  std::vector<boost::function<void()> > unsubscribers;
  unsubscribers.swap(m_unsubscribers);
  for (const boost::function<void()>& remove : unsubscribers)
    remove();
  m_info.reset();
}

void ViewDragger::OnDragEnter(hst::Control& sender, hst::DragEventArgs& e) {
  GUI_GUARD_BEGIN
  tavix::apl::WinView* view = EventListener::Instance().GetWinView(sender);
  if (!m_info || !view || IsDebugging())
    return;
  e.Effect = hst::DragDropEffects_Copy;
  if (!e.Data.ContainsText())
    return;
  boost::shared_ptr<tavix::apl::PartInfo> info = InfoOf(e.Data.GetText());
  if (!info)
    return;
  detail::ViewDraggerInfo& drag = *m_info;
  if (drag.m_part) {
    // A drag that entered without leaving first: its preview goes.
    view->GetVEScenes()->Remove(drag.m_part.get());
    drag.m_part.reset();
  }
  boost::shared_ptr<tavix::apl::Part> part = tavix::apl::Part::New(
      info, tavix::apl::Setting::Instance()->GetPartDesign(info->m_ptype), view->GetSketchPlane());
  const tavix::base::Point2<int> point = SheetPoint(sender, view, e);
  const tavix::base::Box2<int> box = part->GetBox();
  part->SetOrigin(tavix::base::Point2<int>(point.x - box.width() / 2, point.y - box.height() / 2));
  drag.m_origin = part->GetOrigin();
  drag.m_last_point = point;
  drag.m_total_move = tavix::base::Vector2<int>(0, 0);
  drag.m_applied_move = tavix::base::Vector2<int>(0, 0);
  drag.m_navigator->Reset();
  drag.m_navigator->Attach(view);
  view->GetDocument()->GetRepository()->Visit(
      [&drag](int, const boost::shared_ptr<tavix::core::Entity>& entity) {
        if (const tavix::apl::Part* other = dynamic_cast<const tavix::apl::Part*>(entity.get()))
          drag.m_navigator->AddRectangle(other->GetBox());
      });
  drag.m_part = part;
  view->GetVEScenes()->Add(part);
  view->Render();
  GUI_GUARD_END(0x501);
}

void ViewDragger::OnDragOver(hst::Control& sender, hst::DragEventArgs& e) {
  GUI_GUARD_BEGIN
  tavix::apl::WinView* view = EventListener::Instance().GetWinView(sender);
  if (!m_info || !m_info->m_part || !view)
    return;
  detail::ViewDraggerInfo& drag = *m_info;
  const tavix::base::Point2<int> point = SheetPoint(sender, view, e);
  drag.m_total_move = tavix::base::Vector2<int>(drag.m_total_move.x + point.x - drag.m_last_point.x,
                                                drag.m_total_move.y + point.y - drag.m_last_point.y);
  const tavix::base::Point2<int> wanted = drag.m_origin + drag.m_total_move;
  const tavix::base::Vector2<int> snap =
      GetSnapDir(drag.m_navigator.get(), wanted, GetSize(drag.m_part->GetBox()));
  const tavix::base::Vector2<int> step(wanted.x + snap.x - drag.m_origin.x - drag.m_applied_move.x,
                                       wanted.y + snap.y - drag.m_origin.y - drag.m_applied_move.y);
  drag.m_part->SetOrigin(drag.m_part->GetOrigin() + step);
  drag.m_applied_move =
      tavix::base::Vector2<int>(drag.m_applied_move.x + step.x, drag.m_applied_move.y + step.y);
  drag.m_last_point = point;
  view->Render();
  GUI_GUARD_END(0x503);
}

void ViewDragger::OnDragDrop(hst::Control& sender, hst::DragEventArgs& e) {
  GUI_GUARD_BEGIN
  tavix::apl::WinView* view = EventListener::Instance().GetWinView(sender);
  if (!m_info || !view || IsDebugging())
    return;
  detail::ViewDraggerInfo& drag = *m_info;
  if (e.Data.ContainsText() && drag.m_part) {
    boost::shared_ptr<tavix::apl::Part> part = drag.m_part;
    drag.m_part.reset();
    view->GetVEScenes()->Remove(part.get());
    tavix::apl::DocumentManager* manager = tavix::apl::DocumentManager::Instance();
    Put(part, view);
    manager->CommitCommand();
    manager->GetSelector()->SelectOnly(part, view);
    EventListener::Instance().UpdateMenu();
  }
  drag.m_navigator->Reset();
  view->Render();
  sender.Focus();
  GUI_GUARD_END(0x502);
}

void ViewDragger::OnDragLeave(hst::Control& sender, hst::EventArgs& /*e*/) {
  GUI_GUARD_BEGIN
  if (!m_info)
    return;
  detail::ViewDraggerInfo& drag = *m_info;
  tavix::apl::WinView* view = EventListener::Instance().GetWinView(sender);
  if (drag.m_part) {
    if (view)
      view->GetVEScenes()->Remove(drag.m_part.get());
    drag.m_part.reset();
  }
  drag.m_navigator->Reset();
  if (view)
    view->Render();
  GUI_GUARD_END(0x504);
}

}  // namespace gui
