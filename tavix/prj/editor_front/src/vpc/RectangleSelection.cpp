#include "gui/vpc/RectangleSelection.h"

#include <set>
#include <vector>

#include "gui/PickSnap.h"
#include "gui/vpc/ConnectorDrawing.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/PlanarObject.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/core/View.h"
#include "tavix/os/Key.h"

namespace gui {
namespace vpc {

namespace {

bool ShiftHeld() {
  return tavix::os::GetKeyState(tavix::os::VK_SHIFT) < 0;
}

tavix::apl::Selector* Selector() {
  return tavix::apl::DocumentManager::Instance()->GetSelector();
}

}  // namespace

RectangleSelection::RectangleSelection(tavix::apl::WinView* view, const tavix::base::Point2<int>& position)
    : m_position(position), m_view(view) {
  if (!ShiftHeld())
    Selector()->Clear(true);
  m_entity = tavix::apl::RectangleEntity::New();
  m_view->GetVEScenes()->Add(m_entity);
  m_entity->Initialize(position);
}

RectangleSelection::~RectangleSelection() {
  RemoveBand();
}

void RectangleSelection::RemoveBand() {
  if (m_entity && IsLiveView(m_view))
    m_view->GetVEScenes()->Remove(m_entity.get());
  m_entity.reset();
}

void RectangleSelection::OnMouseMove(const tavix::apl::WinView::MouseEventArg& arg) {
  if (m_entity)
    m_entity->SetUpperNode(arg.m_point);
}

void RectangleSelection::OnLButtonUp(const tavix::apl::WinView::MouseEventArg&) {
  if (!m_entity)
    return;
  std::vector<tavix::core::Scene*> scenes;
  m_view->GetCore()->PickArea(m_entity->GetBox(), PickAperture(), nullptr, scenes);
  const bool shift = ShiftHeld();
  std::set<tavix::core::Scene*> seen;
  for (tavix::core::Scene* scene : scenes) {
    if (!seen.insert(scene).second)
      continue;
    tavix::core::VisibleEntity::EScene* escene = dynamic_cast<tavix::core::VisibleEntity::EScene*>(scene);
    boost::shared_ptr<tavix::apl::PlanarObject> object =
        escene ? boost::dynamic_pointer_cast<tavix::apl::PlanarObject>(escene->GetEntity())
               : boost::shared_ptr<tavix::apl::PlanarObject>();
    if (!object)
      continue;
    if (!object->IsSelected())
      Selector()->Add(object, m_view);
    else if (shift)
      Selector()->Remove(object.get());
  }
  RemoveBand();
}

}  // namespace vpc
}  // namespace gui
