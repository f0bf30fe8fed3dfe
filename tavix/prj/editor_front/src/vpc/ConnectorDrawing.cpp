#include "gui/vpc/ConnectorDrawing.h"

#include <algorithm>
#include <vector>

#include "gui/IsAcceptableAs.h"
#include "gui/PickSnap.h"
#include "gui/gui_private_api.h"
#include "gui/vpc/ConnectorProc.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/apl/WinView.h"
#include "tavix/core/Attribute.h"
#include "tavix/core/Repository.h"

namespace gui {
namespace vpc {

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorTerminal;
using tavix::apl::Part;
using tavix::apl::PlanarObject;
using tavix::base::Point2;

void SetPickable(const boost::shared_ptr<Connector>& connector, bool pickable) {
  if (boost::shared_ptr<tavix::core::Attribute> attribute = connector->GetAttribute().lock())
    attribute->SetPickable(pickable);
}

Point2<int> Snapped(tavix::apl::Navigator* navigator, const Point2<int>& point) {
  return point + GetSnapDir(navigator, point);
}

}  // namespace

bool IsLiveView(tavix::apl::WinView* view) {
  if (!view)
    return false;
  std::vector<tavix::apl::WinView*> views;
  tavix::apl::DocumentManager::Instance()->GetWinViews(views);
  return std::find(views.begin(), views.end(), view) != views.end();
}

tavix::apl::Navigator* ConnectorDrawing::NavigatorFor(tavix::apl::WinView* view) {
  if (!m_navigator || m_navigator->GetView() != view) {
    m_navigator = tavix::apl::Navigator::New();
    m_navigator->Attach(view);
  }
  return m_navigator.get();
}

bool ConnectorDrawing::OnPressObject(tavix::apl::WinView* view, const Point2<int>& pixel,
                                     const boost::shared_ptr<PlanarObject>& object) {
  if (boost::shared_ptr<Part> part = boost::dynamic_pointer_cast<Part>(object)) {
    if (part->HitBreakmark(PickAperture(), pixel))
      return false;
    ConnectorTerminal::Joint joint = ConnectorTerminal::JOINT_UNKNOWN;
    if (!m_connector) {
      Connector::Type type = Connector::TYPE_UNKNOWN;
      if (!IsAcceptableAsSrc(pixel, view, nullptr, part.get(), joint, type))
        return false;
      boost::shared_ptr<Connector> connector = Connector::New(
          type, ConnectorTerminal(joint, part), ConnectorTerminal(view->GetSketchPlane()->ToPlane(pixel)),
          ConnectorProc::GetConnectorDesign(type), view->GetSketchPlane());
      SetPickable(connector, false);
      view->GetVEScenes()->Add(connector);
      m_connector = connector;
      m_source = part;
      m_view = view;
      tavix::apl::Navigator* navigator = NavigatorFor(view);
      navigator->Reset();
      view->GetDocument()->GetRepository()->Visit(
          [&](int, const boost::shared_ptr<tavix::core::Entity>& entity) {
            if (const Part* other = dynamic_cast<const Part*>(entity.get()))
              navigator->AddRectangle(other->GetBox());
          });
      return true;
    }
    if (!IsAcceptableAsDst(pixel, view, m_connector.get(), part.get(), joint))
      return false;
    m_connector->SetDstTerminal(ConnectorTerminal(joint, part));
    Register(view);
    return true;
  }
  boost::shared_ptr<Connector> target = boost::dynamic_pointer_cast<Connector>(object);
  if (!target || !m_connector || m_source.expired())
    return false;
  const Point2<int> p = Snapped(NavigatorFor(view), view->GetSketchPlane()->ToPlane(pixel));
  ConnectorTerminal terminal;
  if (!GenerateDstTerminal2(target, p, terminal))
    return false;
  m_connector->SetDstTerminal(terminal);
  Register(view);
  return true;
}

void ConnectorDrawing::AddNode(tavix::apl::WinView* view, const Point2<int>& pixel) {
  tavix::apl::Navigator* navigator = NavigatorFor(view);
  const Point2<int> p = Snapped(navigator, view->GetSketchPlane()->ToPlane(pixel));
  m_connector->InsertNode(m_connector->NodeSize(), p);
  navigator->AddPoint(p);
}

void ConnectorDrawing::Hover(tavix::apl::WinView* view, const Point2<int>& pixel) {
  tavix::apl::Navigator* navigator = NavigatorFor(view);
  navigator->Clear();
  const Point2<int> point = view->GetSketchPlane()->ToPlane(pixel);
  ConnectorTerminal::Joint joint = ConnectorTerminal::JOINT_UNKNOWN;
  if (!m_connector) {
    std::vector<boost::shared_ptr<Part> > parts;
    PickSpecified(view, pixel, parts);
    for (const boost::shared_ptr<Part>& part : parts) {
      Connector::Type type = Connector::TYPE_UNKNOWN;
      if (IsAcceptableAsSrc(pixel, view, nullptr, part.get(), joint, type)) {
        navigator->DrawMark(ConnectorTerminal::CalcPosition(joint, part.get(), 0));
        break;
      }
    }
    view->Render();
    return;
  }
  std::vector<boost::shared_ptr<PlanarObject> > objects;
  PickSpecified(view, pixel, objects);
  for (const boost::shared_ptr<PlanarObject>& object : objects) {
    if (boost::shared_ptr<Part> part = boost::dynamic_pointer_cast<Part>(object)) {
      if (IsAcceptableAsDst(pixel, view, m_connector.get(), part.get(), joint)) {
        navigator->DrawMark(ConnectorTerminal::CalcPosition(joint, part.get(), 0));
        break;
      }
    } else if (boost::shared_ptr<Connector> target = boost::dynamic_pointer_cast<Connector>(object)) {
      if (IsAcceptableAsDst(view, m_connector.get(), target.get())) {
        navigator->DrawMark(Snapped(navigator, point));
        break;
      }
    }
  }
  m_connector->SetDstTerminal(ConnectorTerminal(objects.empty() ? Snapped(navigator, point) : point));
  view->Render();
}

void ConnectorDrawing::Register(tavix::apl::WinView* view) {
  const boost::shared_ptr<Connector> connector = m_connector;
  connector->Update();
  SetPickable(connector, true);
  view->GetVEScenes()->Remove(connector.get());
  m_connector.reset();
  m_source.reset();
  m_navigator.reset();
  m_view = nullptr;
  gui::Put(boost::static_pointer_cast<PlanarObject>(connector), view);
  tavix::apl::DocumentManager::Instance()->CommitCommand();
  view->Render();
}

void ConnectorDrawing::Cancel(bool render) {
  if (m_navigator)
    m_navigator->Clear();
  m_navigator.reset();
  if (m_connector) {
    tavix::apl::WinView* view = m_view;
    if (IsLiveView(view))
      view->GetVEScenes()->Remove(m_connector.get());
    m_connector.reset();
    m_source.reset();
    if (render && IsLiveView(view))
      view->Render();
  }
  m_view = nullptr;
}

}  // namespace vpc
}  // namespace gui
