#include "tavix/core/RepositorySerialization.h"

#include "tavix/apl/ConnectorImpl.h"

#include <boost/archive/xml_oarchive.hpp>
#include <boost/make_shared.hpp>

#include "tavix/base/XmlIArchive.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "tavix/apl/Geometry.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/base/Exception.h"
#include "tavix/core/View.h"
#include "tavix/os/GlApi.h"

namespace tavix {
namespace apl {

using tavix::base::Box2;
using tavix::base::Point2;

namespace {

const std::vector<Point2<int> > s_no_vertices;

// A general error with the condition's text as the index checks name it, for both bounds.
void CheckAs(bool ok, const char* condition, unsigned int line) {
  if (!ok)
    throw tavix::base::Exception(100, std::string("TAVIX GENERAL ERROR           : [ ") + condition + " ]",
                                 __FILE__, line);
}

// The pre-condition form of the same.
void RequireAs(bool ok, const char* condition, unsigned int line) {
  if (!ok)
    throw tavix::base::Exception(-50, std::string("TAVIX PRE-CONDITION VIOLATION : [ ") + condition + " ]",
                                 __FILE__, line);
}

double Distance(const Point2<int>& a, const Point2<int>& b) {
  return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

}  // namespace

ConnectorImpl::SceneImpl::SceneImpl(boost::weak_ptr<ConnectorImpl> connector) : m_connector(connector) {}

ConnectorImpl::SceneImpl::~SceneImpl() = default;

void ConnectorImpl::SceneImpl::Draw(Context& context) {
  const boost::shared_ptr<ConnectorImpl> connector = m_connector.lock();
  if (!connector || !connector->IsDrawable())
    return;
  TAVIX_GENERAL_CHECK(0 == glGetError());
  const SketchPlane* plane = connector->m_sketch_plane;
  if (!connector->m_drawer || !plane || !context.m_view || !(plane->PixelsPerUnit() > 0))
    return;
  // An end on a connector without a route, or anchored beyond its route, waits: nothing is drawn.
  if (!connector->TargetRouted())
    return;
  if (!connector->Route() || !connector->IsInViewport(*context.m_view))
    return;
  connector->m_drawer->Draw(context, connector->GetSelectionState(), plane);
  TAVIX_GENERAL_CHECK(0 == glGetError());
}

void ConnectorImpl::SceneImpl::Pick(Context& context) {
  const boost::shared_ptr<ConnectorImpl> connector = m_connector.lock();
  if (!connector || !connector->m_drawer || !connector->m_sketch_plane || !context.m_view)
    return;
  if (!connector->IsDrawable() || !connector->TargetRouted() || !connector->IsInViewport(*context.m_view))
    return;
  TAVIX_GENERAL_CHECK(0 == glGetError());
  connector->m_drawer->Pick(context, connector->GetSelectionState());
  TAVIX_GENERAL_CHECK(0 == glGetError());
}

boost::shared_ptr<tavix::core::VisibleEntity> ConnectorImpl::SceneImpl::GetEntity() {
  return m_connector.lock();
}

ConnectorImpl::ObserverImpl::ObserverImpl(boost::weak_ptr<ConnectorImpl> connector)
    : m_connector(connector) {}

ConnectorImpl::ObserverImpl::~ObserverImpl() = default;

void ConnectorImpl::ObserverImpl::OnNotify(const tavix::core::Entity* e) {
  const boost::shared_ptr<ConnectorImpl> connector = m_connector.lock();
  if (!connector || ConnectorTerminal::TYPE_CONNECTOR != connector->m_dst_terminal->m_type)
    return;
  const boost::shared_ptr<Connector> target = connector->m_dst_terminal->m_connector_data.m_ptr.lock();
  if (!target || target.get() != e || connector->VertexSize() == 0)
    return;
  FindResult hit;
  target->Find(connector->GetVertex(connector->VertexSize() - 1), hit, false);
  // Nothing found, or a target too short to end on: the end stays where it was. Nothing is thrown into
  // the notifying connector's edit.
  ConnectorTerminal::ConnectorData& data = connector->m_dst_terminal->m_connector_data;
  switch (hit.m_type) {
    case FindResult::TYPE_VERTEX:
      data.m_vertex_id = hit.m_vertex_id;
      data.m_param = 0.0;
      break;
    case FindResult::TYPE_SEGMENT:
      data.m_vertex_id = hit.m_vertex_id;
      data.m_param = hit.m_param;
      break;
    case FindResult::TYPE_SRC:
      data.m_vertex_id = 0;
      data.m_param = 0.01;
      break;
    case FindResult::TYPE_DST:
      if (target->VertexSize() < 2)
        return;
      data.m_vertex_id = target->VertexSize() - 2;
      data.m_param = 0.99;
      break;
    default:
      return;
  }
}

ConnectorImpl::AttributeImpl::AttributeImpl() = default;

ConnectorImpl::AttributeImpl::~AttributeImpl() = default;

ConnectorImpl::ConnectorImpl()
    : m_type(TYPE_UNKNOWN),
      m_src_terminal(boost::make_shared<ConnectorTerminal>()),
      m_dst_terminal(boost::make_shared<ConnectorTerminal>()),
      m_sketch_plane(nullptr) {}

ConnectorImpl::ConnectorImpl(Type type, const ConnectorTerminal& src,
                             boost::shared_ptr<ConnectorDesign> design, const SketchPlane* plane)
    : ConnectorImpl() {
  TAVIX_PRE_CONDITION(design);
  m_type = type;
  *m_src_terminal = src;
  m_design = design;
  m_sketch_plane = plane;
  m_drawer = boost::make_shared<ConnectorDrawer>(m_type, m_design.get());
}

ConnectorImpl::~ConnectorImpl() = default;

boost::shared_ptr<ConnectorImpl> ConnectorImpl::Self() {
  return boost::dynamic_pointer_cast<ConnectorImpl>(weak_from_this().lock());
}

tavix::base::Box3<double> ConnectorImpl::BoundingBox() const {
  tavix::base::Box3<double> box;
  if (!m_drawer || !m_sketch_plane || !m_sketch_plane->GetView() || !(m_sketch_plane->PixelsPerUnit() > 0))
    return box;
  const tavix::core::View* view = m_sketch_plane->GetView();
  for (const Point2<int>& v : m_drawer->GetVertices()) {
    const tavix::base::Point3<double> p = view->ScreenToWorld(m_sketch_plane->ToScreen(v));
    box.add(tavix::base::Box3<double>(p, p));
  }
  return box;
}

boost::weak_ptr<tavix::core::VisibleEntity::EScene> ConnectorImpl::GetScene() {
  if (!m_scene)
    m_scene = boost::make_shared<SceneImpl>(Self());
  return m_scene;
}

boost::weak_ptr<tavix::core::Attribute> ConnectorImpl::GetAttribute() {
  if (!m_attribute)
    m_attribute = boost::make_shared<AttributeImpl>();
  return m_attribute;
}

boost::shared_ptr<PlanarObject> ConnectorImpl::Clone() {
  TAVIX_PRE_CONDITION(m_design);
  const boost::shared_ptr<ConnectorImpl> copy =
      boost::make_shared<ConnectorImpl>(m_type, *m_src_terminal, m_design->Clone(), m_sketch_plane);
  copy->SetDstTerminal(*m_dst_terminal);
  copy->m_nodes = m_nodes;
  copy->Update();
  return copy;
}

const SketchPlane* ConnectorImpl::GetSketchPlane() const {
  return m_sketch_plane;
}

void ConnectorImpl::SetSketchPlane(const SketchPlane* plane) {
  m_sketch_plane = plane;
}

Box2<int> ConnectorImpl::GetBox() const {
  Box2<int> box;
  if (m_drawer) {
    for (const Point2<int>& v : m_drawer->GetVertices())
      box.add(v);
  }
  return box;
}

void ConnectorImpl::Attach(const SketchPlane* plane) {
  TAVIX_PRE_CONDITION(m_design);
  m_sketch_plane = plane;
  m_drawer = boost::make_shared<ConnectorDrawer>(m_type, m_design.get());
  SetDstTerminal(ConnectorTerminal(*m_dst_terminal));
}

ConnectorTerminal ConnectorImpl::GetSrcTerminal() const {
  return *m_src_terminal;
}

void ConnectorImpl::SetSrcTerminal(const ConnectorTerminal& terminal) {
  *m_src_terminal = terminal;
}

ConnectorTerminal ConnectorImpl::GetDstTerminal() const {
  return *m_dst_terminal;
}

void ConnectorImpl::SetDstTerminal(const ConnectorTerminal& terminal) {
  *m_dst_terminal = terminal;
  TAVIX_GENERAL_CHECK(m_dst_terminal->IsValid());
  Update();
  if (ConnectorTerminal::TYPE_CONNECTOR != terminal.m_type)
    return;
  const boost::shared_ptr<Connector> dst_connector = terminal.m_connector_data.m_ptr.lock();
  TAVIX_GENERAL_CHECK(dst_connector);
  m_observer = boost::make_shared<ObserverImpl>(Self());
  dst_connector->tavix::core::Entity::Attach(m_observer);
}

Connector::Type ConnectorImpl::GetType() const {
  return m_type;
}

void ConnectorImpl::SetType(Type type) {
  TAVIX_PRE_CONDITION(TYPE_UNKNOWN != type);
  m_type = type;
}

boost::shared_ptr<ConnectorDesign> ConnectorImpl::GetDesign() const {
  return m_design;
}

void ConnectorImpl::SetDesign(boost::shared_ptr<ConnectorDesign> design) {
  TAVIX_PRE_CONDITION(design);
  m_design = design;
  m_drawer = boost::make_shared<ConnectorDrawer>(m_type, m_design.get());
  Route();
}

void ConnectorImpl::SetNodes(const std::vector<Point2<int> >& nodes) {
  m_nodes = nodes;
  Route();
  Notify();
}

void ConnectorImpl::InsertNode(int i, const Point2<int>& p) {
  TAVIX_GENERAL_CHECK(0 <= i);
  TAVIX_GENERAL_CHECK(i <= (int)m_nodes.size());
  m_nodes.insert(m_nodes.begin() + i, p);
  Route();
  Notify();
}

void ConnectorImpl::RemoveNode(int i) {
  CheckAs(0 <= i && i < (int)m_nodes.size(), "i < (int)m_nodes.size()", __LINE__);
  if (m_drawer) {
    const int marked = m_drawer->GetMarkedNode();
    if (marked == i)
      m_drawer->SetMarkedNode(-1);
  }
  m_nodes.erase(m_nodes.begin() + i);
  Route();
  Notify();
}

void ConnectorImpl::SetNode(int i, const Point2<int>& p) {
  CheckAs(0 <= i && i < (int)m_nodes.size(), "i < (int)m_nodes.size()", __LINE__);
  m_nodes[i] = p;
}

bool ConnectorImpl::TargetRouted() const {
  if (ConnectorTerminal::TYPE_CONNECTOR != m_dst_terminal->m_type)
    return true;
  const boost::shared_ptr<Connector> target = m_dst_terminal->m_connector_data.m_ptr.lock();
  const ConnectorImpl* impl = dynamic_cast<const ConnectorImpl*>(target.get());
  return impl && impl->m_drawer && !impl->m_drawer->GetVertices().empty();
}

bool ConnectorImpl::Route() {
  if (!m_drawer)
    return false;
  return m_drawer->Update(m_type, m_src_terminal, m_dst_terminal, m_nodes);
}

void ConnectorImpl::Update() {
  if (TargetRouted())
    Route();
}

int ConnectorImpl::NodeSize() const {
  return static_cast<int>(m_nodes.size());
}

Point2<int> ConnectorImpl::GetNode(int i) const {
  CheckAs(0 <= i && i < (int)m_nodes.size(), "i < (int)m_nodes.size()", __LINE__);
  return m_nodes[i];
}

int ConnectorImpl::VertexSize() const {
  return m_drawer ? static_cast<int>(m_drawer->GetVertices().size()) : 0;
}

Point2<int> ConnectorImpl::GetVertex(int vtx_id) const {
  const std::vector<Point2<int> >& vertices = m_drawer ? m_drawer->GetVertices() : s_no_vertices;
  CheckAs(0 <= vtx_id && vtx_id < (int)vertices.size(), "vtx_id < (int)m_drawer->m_updated.size()", __LINE__);
  return vertices[vtx_id];
}

Point2<int> ConnectorImpl::CalcSrcPoint(const ConnectorTerminal& terminal) const {
  TAVIX_GENERAL_CHECK(m_drawer);
  return m_drawer->CalcSrcPoint(terminal);
}

Point2<int> ConnectorImpl::CalcDstPoint(const ConnectorTerminal& terminal) const {
  TAVIX_GENERAL_CHECK(m_drawer);
  return m_drawer->CalcDstPoint(terminal);
}

void ConnectorImpl::Find(const Point2<int>& p, FindResult& result, bool use_width) const {
  if (!m_drawer)
    return;
  const std::vector<Point2<int> >& vertices = m_drawer->GetVertices();
  const double radius = m_drawer->GetNodeMarkSize().width() * std::sqrt(2.0) + 0.0001;
  double nearest = std::numeric_limits<double>::max();
  for (size_t i = 0; i < vertices.size(); ++i) {
    const double d = Distance(p, vertices[i]);
    if (d <= radius && d < nearest) {
      nearest = d;
      result.m_type = FindResult::TYPE_VERTEX;
      result.m_vertex_id = static_cast<int>(i);
    }
  }
  if (FindResult::TYPE_VERTEX == result.m_type) {
    if (0 == result.m_vertex_id)
      result.m_type = FindResult::TYPE_SRC;
    else if (static_cast<int>(vertices.size()) - 1 == result.m_vertex_id)
      result.m_type = FindResult::TYPE_DST;
  }
  if (FindResult::TYPE_NONE != result.m_type)
    return;
  nearest = std::numeric_limits<double>::max();
  for (size_t i = 0; i + 1 < vertices.size(); ++i) {
    const double d = DistanceToSegment(vertices[i], vertices[i + 1], p);
    if (use_width && d > m_design->m_stroke.width)
      continue;
    if (d < nearest) {
      nearest = d;
      Point2<double> foot(0.0, 0.0);
      double t = -1.0;
      ProjectToSegment(vertices[i], vertices[i + 1], p, &foot, &t);
      result.m_type = FindResult::TYPE_SEGMENT;
      result.m_vertex_id = static_cast<int>(i);
      result.m_param = t;
    }
  }
}

void ConnectorImpl::FindAtScreen(const Point2<int>& pixel, FindResult& result, bool use_width) const {
  if (!m_sketch_plane)
    return;
  Find(m_sketch_plane->ToPlane(pixel), result, use_width);
}

bool ConnectorImpl::IsRedundantNode(int i) const {
  const std::vector<Point2<int> >& vertices = m_drawer ? m_drawer->GetVertices() : s_no_vertices;
  CheckAs(3 <= vertices.size(), "3 <= m_drawer->m_updated.size()", __LINE__);
  CheckAs(0 <= i && (static_cast<long long>(i) + 2) < (long long)vertices.size(),
          "( i + 2 ) < (int)m_drawer->m_updated.size()", __LINE__);
  const Point2<int>& a = vertices[i];
  const Point2<int>& b = vertices[i + 1];
  const Point2<int>& c = vertices[i + 2];
  if (a == c)
    return false;
  return DistanceToSegment(a, c, b) < m_design->m_stroke.width * 0.5;
}

void ConnectorImpl::MarkNode(int i) {
  RequireAs(0 <= i && i < (int)m_nodes.size(), "i < (int)m_nodes.size()", __LINE__);
  if (m_drawer)
    m_drawer->SetMarkedNode(i);
}

void ConnectorImpl::UnmarkNode() {
  if (m_drawer)
    m_drawer->SetMarkedNode(-1);
}

bool ConnectorImpl::IsDrawable() const {
  return m_src_terminal->IsValid() && m_dst_terminal->IsValid() &&
         ConnectorTerminal::TYPE_CONNECTOR != m_src_terminal->m_type;
}

bool ConnectorImpl::IsInViewport(const tavix::core::View& view) const {
  const tavix::base::Size2<int> size = view.GetViewportSize();
  const Box2<int> box = GetBox();
  if (box.is_null())
    return false;
  const Point2<int> p1 = m_sketch_plane->ToScreen(box.m_lower), p2 = m_sketch_plane->ToScreen(box.m_upper);
  return p2.x >= 0 && p2.y >= 0 && p1.x <= size.width() && p1.y <= size.height();
}

}  // namespace apl
}  // namespace tavix

BOOST_CLASS_EXPORT_IMPLEMENT(tavix::apl::ConnectorImpl)
