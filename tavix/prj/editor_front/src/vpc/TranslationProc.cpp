#include "gui/vpc/TranslationProc.h"

#include <algorithm>

#include "gui/ConnectorRouting.h"
#include "gui/FrontEndHelpers.h"
#include "gui/PickSnap.h"
#include "gui/gui_private_api.h"
#include "gui/vpc/LogException.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/Exception.h"
#include "tavix/core/Repository.h"

namespace gui {
namespace vpc {

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorTerminal;
using tavix::apl::Part;
using tavix::apl::PlanarObject;
using tavix::base::Box2;
using tavix::base::Point2;
using tavix::base::Vector2;

bool IsZero(const Vector2<int>& v) {
  return v.x == 0 && v.y == 0;
}

Box2<int> Shifted(const Box2<int>& box, const Vector2<int>& v) {
  return Box2<int>(box.m_lower + v, box.m_upper + v);
}

void Shift(PlanarObject& object, const Vector2<int>& v) {
  if (Part* part = dynamic_cast<Part*>(&object)) {
    part->SetOrigin(part->GetOrigin() + v);
  } else if (Connector* connector = dynamic_cast<Connector*>(&object)) {
    for (int i = 0; i < connector->NodeSize(); ++i)
      connector->SetNode(i, connector->GetNode(i) + v);
    connector->Update();
  }
}

}  // namespace

namespace translationproc__ {

std::vector<boost::shared_ptr<PlanarObject> > GetSelected() {
  tavix::apl::Selector* selector = tavix::apl::DocumentManager::Instance()->GetSelector();
  std::vector<boost::weak_ptr<tavix::apl::SelectableEntity> > entities;
  selector->GetSelection(entities);
  PlanarObjects objects;
  PlanarObjectSet seen;
  for (const boost::weak_ptr<tavix::apl::SelectableEntity>& entity : entities)
    if (boost::shared_ptr<PlanarObject> object = boost::dynamic_pointer_cast<PlanarObject>(entity.lock()))
      if (seen.insert(object.get()).second)
        objects.push_back(object);
  if (tavix::apl::WinView* view = selector->GetView())
    if (tavix::apl::Document* document = view->GetDocument())
      SortByEntityId(*document, objects);
  return objects;
}

bool CheckSinglePart() {
  std::vector<boost::weak_ptr<tavix::apl::SelectableEntity> > entities;
  tavix::apl::DocumentManager::Instance()->GetSelector()->GetSelection(entities);
  return entities.size() == 1 && dynamic_cast<Part*>(entities.front().lock().get());
}

}  // namespace translationproc__

TranslationProc::TranslationProc(tavix::apl::WinView* view)
    : m_view(view), m_navigator(tavix::apl::Navigator::New()) {}

TranslationProc::~TranslationProc() {
  if (m_executed)
    return;
  try {
    Cancel();
  } catch (...) {
    LogCurrentException(__FILE__, __LINE__);
  }
}

void TranslationProc::OnMouseMove(const boost::shared_ptr<PlanarObject>& target, const Point2<int>& previous,
                                  const Point2<int>& current) {
  m_drag += current - previous;
  if (translationproc__::CheckSinglePart()) {
    boost::shared_ptr<Part> part = boost::dynamic_pointer_cast<Part>(target);
    TAVIX_GENERAL_CHECK(part);
    if (!m_initialized)
      InitializeSinglePart(part);
    const Vector2<int> v = SnappedMove() - m_applied;
    Translate(part, v);
    m_applied += v;
    RouteFollowers();
    return;
  }
  if (!m_initialized)
    InitializeOther();
  const Vector2<int> v = SnappedMove() - m_applied;
  for (const boost::shared_ptr<PlanarObject>& object : m_selected)
    Translate(object, v);
  m_applied += v;
  RouteFollowers();
}

void TranslationProc::CollectFollowers() {
  boost::shared_ptr<tavix::core::Repository> repository = m_view->GetDocument()->GetRepository();
  m_entity_count = CountEntities(*repository);
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  repository->GetAll(entities);
  m_followers.clear();
  CollectAffected(entities, m_selected, m_followers);
}

void TranslationProc::RouteFollowers() {
  for (const boost::shared_ptr<Connector>& connector : m_followers)
    UpdateRecursively(m_entity_count, 0, connector);
}

Vector2<int> TranslationProc::SnappedMove() {
  if (m_box.is_null())
    return m_drag;
  if (m_single) {
    const Point2<int> p = m_box.m_lower + m_drag;
    return m_drag + gui::GetSnapDir(m_navigator.get(), p, GetSize(m_box));
  }
  std::vector<Box2<int> > boxes;
  boxes.reserve(m_part_boxes.size());
  for (const Box2<int>& box : m_part_boxes)
    boxes.push_back(Shifted(box, m_drag));
  return m_drag + gui::GetSnapDir(m_navigator.get(), boxes, Shifted(m_box, m_drag));
}

void TranslationProc::Execute(const boost::shared_ptr<PlanarObject>& target) {
  if (!m_initialized) {
    m_executed = true;
    return;
  }
  const Vector2<int> v = SnappedMove();
  TakeBack();
  m_executed = true;
  if (!IsZero(v)) {
    if (m_single) {
      boost::shared_ptr<Part> part = boost::dynamic_pointer_cast<Part>(target);
      TAVIX_GENERAL_CHECK(part);
      gui::Translate(part, v);
    } else {
      gui::Translate(m_selected, v, false);
    }
    m_keeper.Execute();
  }
  m_keeper.Clear();
  m_navigator->Reset();
}

void TranslationProc::Cancel() {
  TakeBack();
  m_navigator->Reset();
  m_keeper.Clear();
}

void TranslationProc::TakeBack() {
  const Vector2<int> back(-m_applied.x, -m_applied.y);
  if (!IsZero(back)) {
    for (const boost::shared_ptr<PlanarObject>& object : m_moved)
      Shift(*object, back);
    RouteFollowers();
  }
  m_applied = Vector2<int>(0, 0);
  m_moved.clear();
  m_moved_set.clear();
}

void TranslationProc::Translate(const boost::shared_ptr<PlanarObject>& object, const Vector2<int>& v) {
  if (m_moved_set.insert(object.get()).second)
    m_moved.push_back(object);
  if (!IsZero(v))
    Shift(*object, v);
}

void TranslationProc::InitializeSinglePart(const boost::shared_ptr<Part>& part) {
  m_initialized = true;
  m_single = true;
  m_box = part->GetBox();
  m_selected.assign(1, part);
  CollectFollowers();
  m_keeper.Initialize(m_view, m_selected);
  m_navigator->Attach(m_view);
  m_view->GetDocument()->GetRepository()->Visit(
      [&](int, const boost::shared_ptr<tavix::core::Entity>& entity) {
        if (const Part* other = dynamic_cast<const Part*>(entity.get())) {
          if (other != part.get())
            m_navigator->AddRectangle(other->GetBox());
          return;
        }
        const Connector* connector = dynamic_cast<const Connector*>(entity.get());
        if (!connector)
          return;
        const ConnectorTerminal src = connector->GetSrcTerminal();
        const ConnectorTerminal dst = connector->GetDstTerminal();
        if (src.m_type == ConnectorTerminal::TYPE_PART && src.m_part_data.m_ptr.lock() == part) {
          if (connector->NodeSize() > 0)
            m_navigator->AddPoint(connector->GetNode(0));
          else if (dst.m_type == ConnectorTerminal::TYPE_CONNECTOR && connector->VertexSize() > 0)
            m_navigator->AddPoint(connector->GetVertex(connector->VertexSize() - 1));
        }
        if (dst.m_type == ConnectorTerminal::TYPE_PART && dst.m_part_data.m_ptr.lock() == part &&
            connector->NodeSize() > 0)
          m_navigator->AddPoint(connector->GetNode(connector->NodeSize() - 1));
      });
}

void TranslationProc::InitializeOther() {
  m_initialized = true;
  m_single = false;
  m_selected = translationproc__::GetSelected();
  m_box = Box2<int>();
  m_part_boxes.clear();
  for (const boost::shared_ptr<PlanarObject>& object : m_selected)
    if (const Part* part = dynamic_cast<const Part*>(object.get())) {
      m_part_boxes.push_back(part->GetBox());
      m_box.add(part->GetBox());
    }
  CollectFollowers();
  m_keeper.Initialize(m_view, m_selected);
  m_navigator->Attach(m_view);
  m_view->GetDocument()->GetRepository()->Visit(
      [&](int, const boost::shared_ptr<tavix::core::Entity>& entity) {
        if (const Part* part = dynamic_cast<const Part*>(entity.get()))
          if (!part->IsSelected())
            m_navigator->AddRectangle(part->GetBox());
      });
}

void TranslationProc::Execute(tavix::apl::WinView* view,
                              const std::vector<boost::shared_ptr<PlanarObject> >& objects,
                              const Vector2<int>& vector, bool flag) {
  RightAngleKeeper keeper;
  keeper.Initialize(view, objects);
  gui::Translate(objects, vector, flag);
  keeper.Execute();
}

}  // namespace vpc
}  // namespace gui
