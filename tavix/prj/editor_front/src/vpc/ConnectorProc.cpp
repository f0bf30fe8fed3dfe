#include "gui/vpc/ConnectorProc.h"

#include <vector>

#include "gui/IsAcceptableAs.h"
#include "gui/PickSnap.h"
#include "gui/gui_private_api.h"
#include "gui/vpc/ConnectorPickDisableScope.h"
#include "gui/vpc/LogException.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/SketchPlane.h"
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
using tavix::base::Point2;
using tavix::base::Vector2;

typedef Connector::FindResult Hit;

void AddPartRectangles(tavix::apl::WinView* view, tavix::apl::Navigator& navigator) {
  view->GetDocument()->GetRepository()->Visit([&](int, const boost::shared_ptr<tavix::core::Entity>& entity) {
    if (const Part* part = dynamic_cast<const Part*>(entity.get()))
      navigator.AddRectangle(part->GetBox());
  });
}

}  // namespace

boost::shared_ptr<tavix::apl::ConnectorDesign> ConnectorProc::GetConnectorDesign(Connector::Type type) {
  tavix::apl::Setting* setting = tavix::apl::Setting::Instance();
  switch (type) {
    case Connector::TYPE_NORMAL:
      return setting->GetConnectorDesign0();
    case Connector::TYPE_TRUE:
      return setting->GetConnectorDesign1();
    case Connector::TYPE_FALSE:
      return setting->GetConnectorDesign2();
    default:
      return boost::shared_ptr<tavix::apl::ConnectorDesign>();
  }
}

ConnectorProc::ConnectorProc(tavix::apl::WinView* view, const Point2<int>& position,
                             const boost::shared_ptr<Connector>& connector)
    : m_view(view),
      m_last_position(position),
      m_press_point(view->GetSketchPlane()->ToPlane(position)),
      m_drag(0, 0),
      m_session_count(tavix::apl::DocumentManager::Instance()->GetSessionCommandCount()),
      m_connector(connector),
      m_navigator(tavix::apl::Navigator::New()) {
  m_navigator->Attach(view);
  if (!m_connector)
    return;
  m_connector->Find(m_press_point, m_hit, false);
  if (m_hit.m_type == Hit::TYPE_SRC) {
    m_saved_terminal = m_connector->GetSrcTerminal();
    MoveEnd(m_press_point);
  } else if (m_hit.m_type == Hit::TYPE_DST) {
    m_saved_terminal = m_connector->GetDstTerminal();
    MoveEnd(m_press_point);
  } else if (m_hit.m_type == Hit::TYPE_SEGMENT) {
    m_inserted = false;
  }
}

ConnectorProc::~ConnectorProc() {
  try {
    Cancel();
  } catch (...) {
    LogCurrentException(__FILE__, __LINE__);
  }
}

Point2<int> ConnectorProc::ToPlane(const Point2<int>& pixel) const {
  return m_view->GetSketchPlane()->ToPlane(pixel);
}

void ConnectorProc::MoveEnd(const Point2<int>& point) {
  if (m_hit.m_type == Hit::TYPE_SRC) {
    m_connector->SetSrcTerminal(ConnectorTerminal(point));
    m_connector->Update();
  } else {
    m_connector->SetDstTerminal(ConnectorTerminal(point));
  }
}

void ConnectorProc::PutEndBack() {
  if (m_hit.m_type == Hit::TYPE_SRC) {
    m_connector->SetSrcTerminal(m_saved_terminal);
    m_connector->Update();
  } else if (m_hit.m_type == Hit::TYPE_DST) {
    m_connector->SetDstTerminal(m_saved_terminal);
  }
}

int ConnectorProc::NodeIndex() const {
  if (m_hit.m_type == Hit::TYPE_VERTEX)
    return m_hit.m_vertex_id - 1;
  if (m_hit.m_type == Hit::TYPE_SEGMENT && m_inserted)
    return m_hit.m_vertex_id;
  return -1;
}

void ConnectorProc::OnMouseMove(const Point2<int>& previous, const Point2<int>& current) {
  m_last_position = current;
  if (!m_connector || m_finished)
    return;
  ConnectorPickDisableScope scope(m_connector);
  m_drag += ToPlane(current) - ToPlane(previous);
  m_navigator->Clear();
  if (!m_started) {
    m_keeper.reset(new RightAngleKeeper);
    m_keeper->Initialize(m_view, std::vector<boost::shared_ptr<PlanarObject> >(1, m_connector),
                         std::vector<boost::shared_ptr<Connector> >(1, m_connector));
  }
  if (m_hit.m_type == Hit::TYPE_SRC)
    SrcMouseMoveProc(current);
  else if (m_hit.m_type == Hit::TYPE_DST)
    DstMouseMoveProc(current);
  if (m_hit.m_type == Hit::TYPE_SEGMENT && !m_started) {
    gui::InsertNode(m_connector, m_hit.m_vertex_id, m_press_point);
    m_inserted = true;
  }
  const int node_id = NodeIndex();
  if (m_hit.m_type == Hit::TYPE_VERTEX || m_hit.m_type == Hit::TYPE_SEGMENT) {
    TAVIX_GENERAL_CHECK(0 <= node_id);
    TAVIX_GENERAL_CHECK(node_id < m_connector->NodeSize());
    if (!m_started) {
      m_start_point = m_connector->GetNode(node_id);
      GenerateNodeNavigator(node_id);
    }
    const Point2<int> p = m_start_point + m_drag;
    m_connector->SetNode(node_id, p + GetSnapDir(m_navigator.get(), p));
    m_connector->Update();
    if (IsRemovable(node_id))
      m_connector->MarkNode(node_id);
    else
      m_connector->UnmarkNode();
  }
  m_started = true;
}

void ConnectorProc::SrcMouseMoveProc(const Point2<int>& current) {
  if (!m_started)
    m_start_point = m_connector->GetVertex(0);
  std::vector<boost::shared_ptr<PlanarObject> > objects;
  PickSpecified(m_view, current, objects);
  for (const boost::shared_ptr<PlanarObject>& object : objects) {
    boost::shared_ptr<Part> part = boost::dynamic_pointer_cast<Part>(object);
    ConnectorTerminal::Joint joint = ConnectorTerminal::JOINT_UNKNOWN;
    Connector::Type type = Connector::TYPE_UNKNOWN;
    if (part && IsAcceptableAsSrc(current, m_view, m_connector.get(), part.get(), joint, type)) {
      m_navigator->DrawMark(ConnectorTerminal::CalcPosition(joint, part.get(), 0));
      MoveEnd(ToPlane(current));
      return;
    }
  }
  MoveEnd(m_start_point + m_drag);
}

void ConnectorProc::DstMouseMoveProc(const Point2<int>& current) {
  if (!m_started) {
    m_start_point = m_connector->GetVertex(m_connector->VertexSize() - 1);
    AddPartRectangles(m_view, *m_navigator);
    if (m_connector->VertexSize() >= 3)
      m_navigator->AddPoint(m_connector->GetVertex(m_connector->VertexSize() - 2));
  }
  std::vector<boost::shared_ptr<PlanarObject> > objects;
  PickSpecified(m_view, current, objects);
  const Point2<int> point = ToPlane(current);
  for (const boost::shared_ptr<PlanarObject>& object : objects) {
    ConnectorTerminal::Joint joint = ConnectorTerminal::JOINT_UNKNOWN;
    if (boost::shared_ptr<Part> part = boost::dynamic_pointer_cast<Part>(object)) {
      if (IsAcceptableAsDst(current, m_view, m_connector.get(), part.get(), joint)) {
        m_navigator->DrawMark(ConnectorTerminal::CalcPosition(joint, part.get(), 0));
        MoveEnd(point);
        return;
      }
      continue;
    }
    boost::shared_ptr<Connector> connector = boost::dynamic_pointer_cast<Connector>(object);
    if (!connector || !IsAcceptableAsDst(m_view, m_connector.get(), connector.get()))
      continue;
    TAVIX_GENERAL_CHECK(connector.get() != m_connector.get());
    ConnectorTerminal terminal;
    if (GenerateDstTerminal2(connector, point + GetSnapDir(m_navigator.get(), point), terminal)) {
      m_navigator->DrawMark(ConnectorTerminal::CalcPosition(terminal.m_connector_data));
      MoveEnd(point);
      return;
    }
    m_navigator->Clear();
  }
  MoveEnd(m_start_point + m_drag);
}

void ConnectorProc::GenerateNodeNavigator(int node_id) {
  AddPartRectangles(m_view, *m_navigator);
  if (node_id >= 1)
    m_navigator->AddPoint(m_connector->GetNode(node_id - 1));
  if (node_id + 1 < m_connector->NodeSize())
    m_navigator->AddPoint(m_connector->GetNode(node_id + 1));
  else if (m_connector->GetDstTerminal().m_type == ConnectorTerminal::TYPE_CONNECTOR &&
           m_connector->VertexSize() > 0)
    m_navigator->AddPoint(m_connector->GetVertex(m_connector->VertexSize() - 1));
}

bool ConnectorProc::IsRemovable(int node_id) const {
  const ConnectorTerminal src = m_connector->GetSrcTerminal();
  const ConnectorTerminal dst = m_connector->GetDstTerminal();
  if (src.m_type == ConnectorTerminal::TYPE_PART && dst.m_type == ConnectorTerminal::TYPE_PART &&
      src.m_part_data.m_ptr.lock() == dst.m_part_data.m_ptr.lock() && m_connector->NodeSize() <= 1)
    return false;
  return m_connector->IsRedundantNode(node_id);
}

void ConnectorProc::OnLButtonUp(tavix::apl::WinView* view) {
  if (!m_connector || m_finished)
    return;
  LButtonUpTerminalProc(view, m_last_position);
  const int node_id = NodeIndex();
  if (m_hit.m_type == Hit::TYPE_VERTEX || node_id >= 0) {
    TAVIX_GENERAL_CHECK(0 <= node_id);
    TAVIX_GENERAL_CHECK(node_id < m_connector->NodeSize());
    if (m_started) {
      m_connector->SetNode(node_id, m_start_point);
      m_connector->Update();
      const Point2<int> p = m_start_point + m_drag;
      const Vector2<int> dir = p + GetSnapDir(m_navigator.get(), p) - m_start_point;
      if (dir.x != 0 || dir.y != 0)
        gui::TranslateNode(m_connector, node_id, dir, true);
      if (IsRemovable(node_id))
        gui::RemoveNode(m_connector, node_id);
    }
    m_connector->UnmarkNode();
  }
  if (m_keeper && !m_keeper->IsEmpty())
    m_keeper->Execute();
  m_finished = true;
  m_saved_terminal = ConnectorTerminal();
  m_navigator->Reset();
}

void ConnectorProc::LButtonUpTerminalProc(tavix::apl::WinView* view, const Point2<int>& position) {
  if (m_hit.m_type != Hit::TYPE_SRC && m_hit.m_type != Hit::TYPE_DST)
    return;
  bool done = false;
  if (m_started) {
    ConnectorPickDisableScope scope(m_connector);
    std::vector<boost::shared_ptr<PlanarObject> > objects;
    PickSpecified(view, position, objects);
    for (const boost::shared_ptr<PlanarObject>& object : objects)
      if ((done = LButtonUpTerminalProcImpl(view, position, object)))
        break;
  }
  if (!done)
    PutEndBack();
  m_connector->Update();
}

bool ConnectorProc::LButtonUpTerminalProcImpl(tavix::apl::WinView* view, const Point2<int>& position,
                                              const boost::shared_ptr<PlanarObject>& object) {
  ConnectorTerminal::Joint joint = ConnectorTerminal::JOINT_UNKNOWN;
  boost::shared_ptr<Part> part = boost::dynamic_pointer_cast<Part>(object);
  if (m_hit.m_type == Hit::TYPE_SRC) {
    Connector::Type type = Connector::TYPE_UNKNOWN;
    if (!part || !IsAcceptableAsSrc(position, view, m_connector.get(), part.get(), joint, type))
      return false;
    gui::ModifySrc(m_connector, m_saved_terminal, type, ConnectorTerminal(joint, part));
    return true;
  }
  if (m_hit.m_type != Hit::TYPE_DST)
    return false;
  if (part) {
    if (!IsAcceptableAsDst(position, view, m_connector.get(), part.get(), joint))
      return false;
    gui::ModifyDst(m_connector, m_saved_terminal, ConnectorTerminal(joint, part), true);
    return true;
  }
  boost::shared_ptr<Connector> connector = boost::dynamic_pointer_cast<Connector>(object);
  if (!connector || !IsAcceptableAsDst(view, m_connector.get(), connector.get()))
    return false;
  TAVIX_GENERAL_CHECK(connector.get() != m_connector.get());
  const Point2<int> point = view->GetSketchPlane()->ToPlane(position);
  ConnectorTerminal terminal;
  if (!GenerateDstTerminal2(connector, point + GetSnapDir(m_navigator.get(), point), terminal))
    return false;
  gui::ModifyDst(m_connector, m_saved_terminal, terminal, true);
  return true;
}

void ConnectorProc::Cancel() {
  if (!m_connector || m_finished)
    return;
  m_finished = true;
  m_navigator->Reset();
  if (m_hit.m_type == Hit::TYPE_SRC || m_hit.m_type == Hit::TYPE_DST) {
    PutEndBack();
  } else if (m_started && m_hit.m_type == Hit::TYPE_VERTEX) {
    const int node_id = NodeIndex();
    if (0 <= node_id && node_id < m_connector->NodeSize())
      m_connector->SetNode(node_id, m_start_point);
  }
  if (m_connector->NodeSize() > 0)
    m_connector->UnmarkNode();
  tavix::apl::DocumentManager* manager = tavix::apl::DocumentManager::Instance();
  if (manager->GetSessionCommandCount() > m_session_count)
    manager->CancelCommand();
  m_connector->Update();
}

}  // namespace vpc
}  // namespace gui
