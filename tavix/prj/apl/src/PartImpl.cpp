#include "tavix/core/RepositorySerialization.h"

#include "tavix/apl/PartImpl.h"

#include <boost/archive/xml_oarchive.hpp>
#include <boost/make_shared.hpp>

#include "tavix/base/XmlIArchive.h"

#include "IntConversion.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/base/Exception.h"
#include "tavix/core/View.h"
#include "tavix/os/GlApi.h"

namespace tavix {
namespace apl {

using tavix::base::Box2;
using tavix::base::Point2;

namespace {

Point2<int> Offset(const Point2<int>& p, double dx, double dy) {
  return Point2<int>(detail::TruncateToInt(p.x + dx), detail::TruncateToInt(p.y + dy));
}

}  // namespace

PartImpl::SceneImpl::SceneImpl(boost::weak_ptr<PartImpl> part) : m_part(part) {}

PartImpl::SceneImpl::~SceneImpl() = default;

void PartImpl::SceneImpl::Draw(Context& context) {
  const boost::shared_ptr<PartImpl> part = m_part.lock();
  if (!part)
    return;
  bool debugging = DocumentManager::Instance()->IsDebugging();
  TAVIX_GENERAL_CHECK(0 == glGetError());
  const SketchPlane* plane = part->m_sketch_plane;
  if (!part->m_drawer || !plane || !context.m_view || !(plane->PixelsPerUnit() > 0))
    return;
  if (part->m_part_info->m_ptype == PartType::PT_OTHER_START)
    debugging = false;
  part->m_drawer->SetOrigin(plane->ToScreen(part->m_origin));
  part->m_drawer->SetScale(plane->PixelsPerUnit());
  if (!part->IsInViewport(*context.m_view))
    return;
  part->m_drawer->Draw(context, part->IsSelected(), debugging);
  TAVIX_GENERAL_CHECK(0 == glGetError());
}

void PartImpl::SceneImpl::Pick(Context& context) {
  const boost::shared_ptr<PartImpl> part = m_part.lock();
  if (!part || !part->m_drawer || !part->m_sketch_plane || !context.m_view)
    return;
  if (!part->IsInViewport(*context.m_view))
    return;
  TAVIX_GENERAL_CHECK(0 == glGetError());
  part->m_drawer->Pick(context);
  TAVIX_GENERAL_CHECK(0 == glGetError());
}

boost::shared_ptr<tavix::core::VisibleEntity> PartImpl::SceneImpl::GetEntity() {
  return m_part.lock();
}

PartImpl::AttributeImpl::AttributeImpl() = default;

PartImpl::AttributeImpl::~AttributeImpl() = default;

PartImpl::PartImpl()
    : m_z_order(0), m_origin(0, 0), m_checked(false), m_highlighted(false), m_sketch_plane(nullptr) {}

PartImpl::PartImpl(boost::shared_ptr<PartInfo> info, boost::shared_ptr<PartDesign> design,
                   const SketchPlane* plane)
    : PartImpl() {
  TAVIX_PRE_CONDITION(info);
  TAVIX_PRE_CONDITION(design);
  m_part_info = info;
  m_part_design = design;
  m_sketch_plane = plane;
  if (m_part_info->m_comment.empty())
    m_part_info->m_comment = m_part_info->m_tag;
  m_drawer = CreateDrawer(m_part_info->m_comment);
}

PartImpl::~PartImpl() = default;

boost::shared_ptr<pd::PartDrawer> PartImpl::CreateDrawer(const std::string& label) const {
  switch (m_part_info->m_itype) {
    case ImageType::IT_TERMINATOR:
      return boost::make_shared<pd::TerminatorDrawer>(label, *m_part_design);
    case ImageType::IT_PROCESS:
      return boost::make_shared<pd::ProcessDrawer>(label, *m_part_design);
    case ImageType::IT_PRED_PROCESS:
      return boost::make_shared<pd::PredProcessDrawer>(label, *m_part_design);
    case ImageType::IT_DECISION:
      return boost::make_shared<pd::DecisionDrawer>(label, *m_part_design);
    default:
      TAVIX_GENERAL_CHECK(0);
  }
  return boost::shared_ptr<pd::PartDrawer>();
}

std::string PartImpl::GetLabel() const {
  return m_part_info->m_comment.empty() ? m_part_info->m_tag : m_part_info->m_comment;
}

tavix::base::Box3<double> PartImpl::BoundingBox() const {
  tavix::base::Box3<double> box;
  if (!m_sketch_plane || !m_sketch_plane->GetView() || !(m_sketch_plane->PixelsPerUnit() > 0))
    return box;
  const Box2<int> b = GetBox();
  const tavix::core::View* view = m_sketch_plane->GetView();
  const tavix::base::Point3<double> p = view->ScreenToWorld(m_sketch_plane->ToScreen(b.m_lower));
  const tavix::base::Point3<double> q = view->ScreenToWorld(m_sketch_plane->ToScreen(b.m_upper));
  box.add(tavix::base::Box3<double>(p, p));
  box.add(tavix::base::Box3<double>(q, q));
  return box;
}

boost::weak_ptr<tavix::core::VisibleEntity::EScene> PartImpl::GetScene() {
  if (!m_scene)
    m_scene = boost::make_shared<SceneImpl>(boost::dynamic_pointer_cast<PartImpl>(shared_from_this()));
  return m_scene;
}

boost::weak_ptr<tavix::core::Attribute> PartImpl::GetAttribute() {
  if (!m_attribute)
    m_attribute = boost::make_shared<AttributeImpl>();
  return m_attribute;
}

boost::shared_ptr<PlanarObject> PartImpl::Clone() {
  const boost::shared_ptr<PartImpl> clone =
      boost::make_shared<PartImpl>(m_part_info->Clone(), m_part_design->Clone(), m_sketch_plane);
  clone->m_origin = m_origin;
  if (m_drawer)
    clone->SetText(GetText());
  return clone;
}

const SketchPlane* PartImpl::GetSketchPlane() const {
  return m_sketch_plane;
}

void PartImpl::SetSketchPlane(const SketchPlane* plane) {
  m_sketch_plane = plane;
}

Box2<int> PartImpl::GetBox() const {
  const tavix::base::Size2<int> size =
      m_drawer ? m_drawer->GetSize()
               : (m_part_design ? m_part_design->m_panel_size : tavix::base::Size2<int>(0, 0));
  Box2<int> box(m_origin, Offset(m_origin, size.width(), size.height()));
  const boost::shared_ptr<tavix::glps::TextBox> text_box = m_drawer ? m_drawer->GetTextBox() : nullptr;
  if (text_box) {
    const Point2<int> p = Offset(m_origin, text_box->GetPosition().x, text_box->GetPosition().y);
    box.add(Box2<int>(p, Offset(p, text_box->GetWidth(), text_box->GetHeight())));
  }
  return box;
}

void PartImpl::AttachSketchPlane(const SketchPlane* plane) {
  TAVIX_GENERAL_CHECK(m_part_info && m_part_design);
  const boost::shared_ptr<pd::PartDrawer> drawer = CreateDrawer(GetLabel());
  if (m_checked)
    drawer->SetChecked(true);
  m_sketch_plane = plane;
  m_drawer = drawer;
}

boost::shared_ptr<PartInfo> PartImpl::GetPartInfo() {
  return m_part_info;
}

void PartImpl::SetPartInfo(boost::shared_ptr<PartInfo> info) {
  TAVIX_PRE_CONDITION(info);
  // The old record is kept until its text has been compared with the new one, without copying it.
  const boost::shared_ptr<PartInfo> old = std::move(m_part_info);
  m_part_info = std::move(info);
  const bool was_empty = m_part_info->m_comment.empty();
  if (was_empty)
    m_part_info->m_comment = m_part_info->m_tag;
  bool changed;
  if (old == m_part_info)
    changed = was_empty && !m_part_info->m_comment.empty();
  else if (old)
    changed = old->m_comment != m_part_info->m_comment;
  else
    changed = !m_part_info->m_comment.empty();
  if (changed)
    SetText(m_part_info->m_comment);
}

boost::shared_ptr<PartDesign> PartImpl::GetPartDesign() {
  return m_part_design;
}

void PartImpl::SetPartDesign(boost::shared_ptr<PartDesign> design) {
  TAVIX_PRE_CONDITION(design);
  m_part_design = design;
  AttachSketchPlane(m_sketch_plane);
}

Point2<int> PartImpl::GetOrigin() const {
  return m_origin;
}

void PartImpl::SetOrigin(Point2<int> origin) {
  m_origin = origin;
}

Point2<int> PartImpl::GetCenter() const {
  return GetBox().center();
}

void PartImpl::SetZOrder(int z_order) {
  m_z_order = z_order;
}

int PartImpl::GetZOrder() const {
  return m_z_order;
}

bool PartImpl::HitBreakmark(int aperture, Point2<int> pixel) const {
  if (!m_drawer || !m_sketch_plane)
    return false;
  return m_drawer->HitTest(aperture, m_origin, m_sketch_plane->ToPlane(pixel));
}

bool PartImpl::IsChecked() const {
  return m_checked;
}

void PartImpl::SetChecked(bool checked) {
  m_checked = checked;
  if (m_drawer)
    m_drawer->SetChecked(checked);
}

bool PartImpl::IsHighlighted() const {
  return m_highlighted;
}

void PartImpl::SetHighlighted(bool highlighted) {
  m_highlighted = highlighted;
  if (m_drawer)
    m_drawer->SetHighlighted(highlighted);
}

Box2<int> PartImpl::GetBreakmarkBox() const {
  if (!m_drawer)
    return Box2<int>();
  const tavix::glps::Rectangle& mark = m_drawer->GetBreakmark();
  const Point2<int> lower = Offset(m_origin, mark.GetPosition().x, mark.GetPosition().y);
  return Box2<int>(lower, Offset(lower, mark.GetWidth(), mark.GetHeight()));
}

std::string PartImpl::GetText() const {
  if (!m_drawer || !m_drawer->GetTextBox())
    return std::string();
  return m_drawer->GetTextBox()->GetText();
}

void PartImpl::SetText(const std::string& text) {
  if (m_drawer)
    m_drawer->SetText(text);
}

bool PartImpl::IsInViewport(const tavix::core::View& view) const {
  const tavix::base::Size2<int> size = view.GetViewportSize();
  const Box2<int> box = GetBox();
  const Point2<int> p1 = m_sketch_plane->ToScreen(box.m_lower), p2 = m_sketch_plane->ToScreen(box.m_upper);
  return p2.x >= 0 && p2.y >= 0 && p1.x <= size.width() && p1.y <= size.height();
}

}  // namespace apl
}  // namespace tavix

BOOST_CLASS_EXPORT_IMPLEMENT(tavix::apl::PartImpl)
