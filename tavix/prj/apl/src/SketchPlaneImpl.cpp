#include "tavix/core/RepositorySerialization.h"

#include "tavix/apl/SketchPlaneImpl.h"

#include <boost/archive/xml_oarchive.hpp>
#include <boost/make_shared.hpp>

#include "tavix/base/XmlIArchive.h"

#include <cmath>

#include "IntConversion.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/Exception.h"
#include "tavix/os/GlApi.h"
#include "tavix/zere/Line.h"

namespace tavix {
namespace apl {

using tavix::base::Box2;
using tavix::base::Point2;
using tavix::base::Vector2;

namespace {

// Pitches below this never snap and refresh no grid.
const double kMinPitch = 0.01;
// Pages narrower or lower than this on the screen get no page lines: the lines would cover the view,
// and their number would grow without bound as the view zooms out.
const double kMinPagePixels = 4.0;

// The multiple of pitch nearest to v, a tie going to the lower one.
double NearestMultiple(double pitch, int v) {
  const double n = std::floor(v / pitch);
  const double lo = n * pitch, hi = (n + 1) * pitch;
  return std::fabs(lo - v) <= std::fabs(hi - v) ? lo : hi;
}

// The integers k with low <= origin + k x step <= high, as [first, last]; empty when last < first.
void TileRange(long long origin, long long step, long long low, long long high, long long* first,
               long long* last) {
  *first = static_cast<long long>(std::ceil(static_cast<double>(low - origin) / static_cast<double>(step)));
  *last = static_cast<long long>(std::floor(static_cast<double>(high - origin) / static_cast<double>(step)));
}

boost::shared_ptr<tavix::glps::Line> PageLine(const Point2<int>& start, const Point2<int>& end,
                                              const tavix::glps::Stroke& stroke) {
  boost::shared_ptr<tavix::glps::Line> line =
      tavix::glps::Line::New(tavix::glps::Line::DT_LINE, tavix::glps::Line::ST_DASHED);
  line->SetStart(start);
  line->SetEnd(end);
  line->SetStroke(stroke);
  return line;
}

}  // namespace

SketchPlaneImpl::SceneImpl::SceneImpl(boost::weak_ptr<SketchPlaneImpl> plane) : m_plane(plane) {}

SketchPlaneImpl::SceneImpl::~SceneImpl() = default;

void SketchPlaneImpl::SceneImpl::Draw(Context& context) {
  const boost::shared_ptr<SketchPlaneImpl> plane = m_plane.lock();
  if (!plane)
    return;
  TAVIX_GENERAL_CHECK(0 == glGetError());
  if (!plane->HasUsableView())
    return;
  plane->UpdatePageLines();
  if (IsGridVisible(*plane)) {
    plane->RefreshGrid();
    plane->m_grid->SetColor(Setting::Instance()->GetGridColor());
  } else {
    plane->m_grid->SetColor(tavix::glps::Color());
  }
  plane->m_canvas->SetOrigin(plane->ToScreen(Point2<int>(0, 0)));
  plane->m_canvas->SetScale(plane->PixelsPerUnit());
  plane->m_canvas->Draw(context);
  TAVIX_GENERAL_CHECK(0 == glGetError());
}

void SketchPlaneImpl::SceneImpl::Pick(Context&) {
  const boost::shared_ptr<SketchPlaneImpl> plane = m_plane.lock();
  if (!plane)
    return;
  GLenum rc = glGetError();
  TAVIX_GENERAL_CHECK(0 == rc);
  rc = glGetError();
  TAVIX_GENERAL_CHECK(0 == rc);
}

boost::shared_ptr<tavix::core::VisibleEntity> SketchPlaneImpl::SceneImpl::GetEntity() {
  return m_plane.lock();
}

bool SketchPlaneImpl::SceneImpl::IsGridVisible(const SketchPlaneImpl& plane) const {
  return WinView::IsGridEnabled() && plane.m_view && plane.m_view->GetScale() < 500.0;
}

SketchPlaneImpl::AttributeImpl::AttributeImpl() = default;

SketchPlaneImpl::AttributeImpl::~AttributeImpl() = default;

SketchPlaneImpl::SketchPlaneImpl() : m_view(nullptr) {
  Construct();
}

SketchPlaneImpl::SketchPlaneImpl(const tavix::base::Point3<double>& origin, const tavix::core::View* view)
    : m_view(view), m_origin(origin) {
  Construct();
}

SketchPlaneImpl::~SketchPlaneImpl() = default;

void SketchPlaneImpl::Construct() {
  const tavix::base::Size2<int> size = m_frame_setting.GetSize();
  m_frame = Box2<int>(Point2<int>(0, 0), Point2<int>(size.width(), size.height()));
  m_canvas = tavix::glps::Canvas::New(Point2<int>(0, 0));
  m_grid = tavix::glps::Grid::New();
  m_page_lines = tavix::glps::Panel::New();
  m_canvas->GetPanel().Add(m_grid);
  m_canvas->GetPanel().Add(m_page_lines);
}

boost::weak_ptr<tavix::core::VisibleEntity::EScene> SketchPlaneImpl::GetScene() {
  if (!m_scene)
    m_scene = boost::make_shared<SceneImpl>(boost::dynamic_pointer_cast<SketchPlaneImpl>(shared_from_this()));
  return m_scene;
}

boost::weak_ptr<tavix::core::Attribute> SketchPlaneImpl::GetAttribute() {
  if (!m_attribute)
    m_attribute = boost::make_shared<AttributeImpl>();
  return m_attribute;
}

void SketchPlaneImpl::SetView(const tavix::core::View* view) {
  m_view = view;
}

tavix::base::Point3<double> SketchPlaneImpl::GetOrigin() const {
  return m_origin;
}

double SketchPlaneImpl::PixelsPerUnit() const {
  if (!m_view)
    return 0;
  const double pixel_size = m_view->GetPixelSize();
  if (!(pixel_size > 0) || !std::isfinite(pixel_size))
    return 0;
  const double k = 1.0 / pixel_size;
  return std::isfinite(k) ? k : 0;
}

Point2<int> SketchPlaneImpl::ToPlane(const Point2<int>& pixel) const {
  const double k = PixelsPerUnit();
  if (!(k > 0))
    return Point2<int>(0, 0);
  const Point2<int> s = m_view->WorldToScreen(m_origin);
  return Point2<int>(detail::TruncateToInt((static_cast<double>(pixel.x) - s.x) / k),
                     detail::TruncateToInt((static_cast<double>(pixel.y) - s.y) / k));
}

Point2<int> SketchPlaneImpl::ToScreen(const Point2<int>& point) const {
  const double k = PixelsPerUnit();
  if (!(k > 0))
    return Point2<int>(0, 0);
  const Point2<int> s = m_view->WorldToScreen(GetOrigin());
  return Point2<int>(detail::TruncateToInt(point.x * k + s.x), detail::TruncateToInt(point.y * k + s.y));
}

const tavix::core::View* SketchPlaneImpl::GetView() const {
  return m_view;
}

Box2<int> SketchPlaneImpl::GetFrame() const {
  return m_frame;
}

void SketchPlaneImpl::SetFrame(const Box2<int>& frame) {
  m_frame = frame;
}

SketchPlane::FrameSetting SketchPlaneImpl::GetFrameSetting() const {
  return m_frame_setting;
}

void SketchPlaneImpl::SetFrameSetting(const FrameSetting& setting) {
  m_frame_setting = setting;
}

int SketchPlaneImpl::SnapValue(double pitch, double distance, int v) {
  if (!(pitch >= kMinPitch) || !std::isfinite(pitch))
    return v;
  const double r = NearestMultiple(pitch, v);
  return std::fabs(r - v) < distance && detail::FitsInt(r) ? static_cast<int>(r) : v;
}

int SketchPlaneImpl::SnapSpan(double pitch, double distance, int a, int b) {
  if (!(pitch >= kMinPitch) || !std::isfinite(pitch))
    return a;
  const double sa = NearestMultiple(pitch, a), sb = NearestMultiple(pitch, b);
  const double r = std::trunc(sa + 0.5 * ((sb - sa) - (static_cast<double>(b) - a)));
  return std::fabs(r - a) < distance && detail::FitsInt(r) ? static_cast<int>(r) : a;
}

Vector2<int> SketchPlaneImpl::SnapToGrid(double distance, const Box2<int>& box) const {
  const double pitch = Setting::Instance()->GetGridPitch();
  return Vector2<int>(
      detail::TruncateToInt(static_cast<double>(SnapSpan(pitch, distance, box.m_lower.x, box.m_upper.x)) -
                            box.m_lower.x),
      detail::TruncateToInt(static_cast<double>(SnapSpan(pitch, distance, box.m_lower.y, box.m_upper.y)) -
                            box.m_lower.y));
}

Vector2<int> SketchPlaneImpl::SnapToGrid(double distance, const Point2<int>& point) const {
  const double pitch = Setting::Instance()->GetGridPitch();
  return Vector2<int>(
      detail::TruncateToInt(static_cast<double>(SnapValue(pitch, distance, point.x)) - point.x),
      detail::TruncateToInt(static_cast<double>(SnapValue(pitch, distance, point.y)) - point.y));
}

bool SketchPlaneImpl::HasUsableView() const {
  if (!(PixelsPerUnit() > 0))
    return false;
  const tavix::base::Size2<int> size = m_view->GetViewportSize();
  return size.width() >= 1 && size.height() >= 1;
}

Box2<int> SketchPlaneImpl::GetVisibleArea() const {
  if (!m_view)
    return Box2<int>();
  const tavix::base::Size2<int> size = m_view->GetViewportSize();
  return Box2<int>(ToPlane(Point2<int>(0, 0)), ToPlane(Point2<int>(size.width(), size.height())));
}

void SketchPlaneImpl::UpdatePageLines() {
  m_page_lines->Clear();
  if (!m_frame_setting.m_is_valid || m_frame.is_null())
    return;
  const long long w = static_cast<long long>(m_frame.m_upper.x) - m_frame.m_lower.x;
  const long long h = static_cast<long long>(m_frame.m_upper.y) - m_frame.m_lower.y;
  if (w <= 0 || h <= 0)
    return;
  const double k = PixelsPerUnit();
  if (w * k < kMinPagePixels || h * k < kMinPagePixels)
    return;
  const Box2<int> v = GetVisibleArea();
  const tavix::glps::Stroke stroke = Setting::Instance()->GetFrameStroke();
  long long first, last;
  TileRange(m_frame.m_lower.y, h, v.m_lower.y, v.m_upper.y, &first, &last);
  for (long long k = first; k <= last; ++k) {
    const int y = static_cast<int>(m_frame.m_lower.y + k * h);
    m_page_lines->Add(PageLine(Point2<int>(v.m_lower.x, y), Point2<int>(v.m_upper.x, y), stroke));
  }
  TileRange(m_frame.m_lower.x, w, v.m_lower.x, v.m_upper.x, &first, &last);
  for (long long k = first; k <= last; ++k) {
    const int x = static_cast<int>(m_frame.m_lower.x + k * w);
    m_page_lines->Add(PageLine(Point2<int>(x, v.m_lower.y), Point2<int>(x, v.m_upper.y), stroke));
  }
}

void SketchPlaneImpl::RefreshGrid() {
  const double pitch = Setting::Instance()->GetGridPitch();
  if (!(pitch >= kMinPitch) || !std::isfinite(pitch))
    return;
  if (pitch * 0.4 < m_view->GetPixelSize())
    return;
  // The grid counts its range in cells: the visible area in pitches, one more on each side.
  const Box2<int> v = GetVisibleArea();
  m_grid->SetRange(Box2<int>(Point2<int>(detail::TruncateToInt(std::floor(v.m_lower.x / pitch) - 1),
                                         detail::TruncateToInt(std::floor(v.m_lower.y / pitch) - 1)),
                             Point2<int>(detail::TruncateToInt(std::ceil(v.m_upper.x / pitch) + 1),
                                         detail::TruncateToInt(std::ceil(v.m_upper.y / pitch) + 1))));
  m_grid->SetSpacing(pitch);
}

}  // namespace apl
}  // namespace tavix

BOOST_CLASS_EXPORT_IMPLEMENT(tavix::apl::SketchPlaneImpl)
