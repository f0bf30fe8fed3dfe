#include "tavix/apl/WinView.h"

#include <algorithm>
#include <cmath>

#include "IntConversion.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/ForegroundLayer.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/PartType.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/base/Exception.h"
#include "tavix/base/ExceptionProc.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/GlContext.h"
#include "tavix/os/Window.h"

namespace tavix {
namespace apl {

using tavix::base::Point2;
using tavix::base::Point3;
using tavix::base::Size2;
using tavix::base::Vector2;

namespace {

const double kMinZoomScale = 10.0;
const double kMaxZoomScale = 1000.0;
const double kZoomInFactor = 1.25;
const double kZoomOutFactor = 0.8;
const double kMinFitRadius = 10.0;
const double kMaxFitRadius = 1000.0;
const double kFitGrowth = 0.1;
const double kDefaultScale = 100.0;
// The scales the zoom keeps to: the steps stop at 10 and 1000 and may end one step beyond.
const double kLowestScale = kMinZoomScale / kZoomInFactor;
const double kHighestScale = kMaxZoomScale / kZoomOutFactor;
// The largest window side that a stored viewing setting may give.
const int kMaxStoredSide = 16384;

bool IsZoomScale(double scale) {
  return std::isfinite(scale) && kLowestScale <= scale && scale <= kHighestScale;
}

// A stored viewing setting that the view can show: both scales within the zoom's range, and a window
// size that a screen can hold.
bool IsUsable(const tavix::core::View::Setting& setting) {
  const Size2<int>& size = setting.screen_size;
  return IsZoomScale(setting.viewing_size) && IsZoomScale(setting.std_viewing_size) && 1 <= size.x &&
         size.x <= kMaxStoredSide && 1 <= size.y && size.y <= kMaxStoredSide;
}

// One zoom step of view about pixel (the centre when null). The pan there and back is kept within
// int's range, whatever the pixel.
void ZoomAbout(tavix::core::View& view, const Point2<int>* pixel, double factor) {
  if (!pixel) {
    view.Zoom(factor);
    return;
  }
  const Size2<int> size = view.GetViewportSize();
  const Vector2<int> delta(
      detail::ClampToSymmetricInt(static_cast<long long>(pixel->x) - static_cast<int>(size.x * 0.5)),
      detail::ClampToSymmetricInt(static_cast<long long>(pixel->y) - static_cast<int>(size.y * 0.5)));
  view.Pan(delta);
  view.Zoom(factor);
  view.Pan(Vector2<int>(-delta.x, -delta.y));
}

bool HasStartPart(tavix::core::Repository& repository) {
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  repository.GetAll(entities);
  for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
    if (Part* part = dynamic_cast<Part*>(entity.get()))
      if (boost::shared_ptr<PartInfo> info = part->GetPartInfo())
        if (info->m_ptype == PartType::PT_OTHER_START)
          return true;
  return false;
}

// A start part centred horizontally on the frame, half its height below the frame's top edge.
void AddStartPart(tavix::core::Repository& repository, const SketchPlane& plane, VEScenes& scenes) {
  boost::shared_ptr<PartInfo> info = GeneratePartInfo(PartType::PT_OTHER_START);
  // Without a generator there is no start part to make.
  TAVIX_GENERAL_CHECK(info);
  boost::shared_ptr<PartDesign> design = Setting::Instance()->GetPartDesign(PartType::PT_OTHER_START);
  TAVIX_GENERAL_CHECK(design);
  boost::shared_ptr<Part> part = Part::New(info, design, &plane);
  const tavix::base::Box2<int> frame = plane.GetFrame();
  const tavix::base::Box2<int> box = part->GetBox();
  const int cx = static_cast<int>((static_cast<double>(frame.m_lower.x) + frame.m_upper.x) * 0.5);
  part->SetOrigin(Point2<int>(cx - (box.m_upper.x - box.m_lower.x) / 2,
                              frame.m_lower.y + (box.m_upper.y - box.m_lower.y) / 2));
  part->SetZOrder(repository.Add(part));
  scenes.Add(part);
}

}  // namespace

int WinView::s_mcs_count = 0;
bool WinView::s_grid_enabled = false;
bool WinView::s_snap_lines_enabled = true;

WinView::MouseEventArg::MouseEventArg() : m_delta(0), m_key(0), m_point(0, 0) {}

boost::shared_ptr<WinView> WinView::New(tavix::os::HWND hwnd, const std::string& path) {
  return boost::shared_ptr<WinView>(new WinView(hwnd, path));
}

WinView::WinView()
    : m_hwnd(0),
      m_hdc(nullptr),
      m_hglrc(nullptr),
      m_lock(false),
      m_view_operation(false),
      m_registered(false),
      m_core(tavix::core::View::New()) {}

WinView::WinView(tavix::os::HWND hwnd, const std::string& path) : WinView() {
  m_path = path;
  m_hwnd = hwnd;
  m_hdc = tavix::os::GetDC(hwnd);
  boost::shared_ptr<Document> document = Document::New();
  DocumentManager* manager = DocumentManager::Instance();
  manager->AddDocument(document);
  manager->RegisterView(this, document.get());
  m_registered = true;
}

WinView::~WinView() {
  Terminate();
  m_core.reset();
  m_vescenes.reset();
  m_sketch_plane.reset();
  m_foreground_layer.reset();
}

bool WinView::Initialize(const Size2<int>& size, Size2<int>& stored_size, ErrorCode* ec) {
  TAVIX_TRY {
    // The window's context: the software renderer, 8/8/8/8 colour.
    if (!m_hglrc)
      m_hglrc = tavix::os::CreateGLContext(m_hdc);
    TAVIX_GENERAL_CHECK(m_hglrc);
    // A context that cannot be made current draws nothing and reports no error: refuse it here.
    InScope([] {});

    m_vescenes = VEScenes::New();
    m_core->GetScenes()->push_back(m_vescenes);

    Document* document = GetDocument();
    TAVIX_GENERAL_CHECK(document);
    Document::ErrorCode document_ec = Document::EC_UNKNOWN;
    if (!document->Open(m_path, &document_ec)) {
      if (ec)
        *ec = document_ec == Document::EC_VERSION ? EC_VERSION : EC_OPEN_ERROR;
      return false;
    }

    boost::shared_ptr<tavix::core::Repository> repository = document->GetRepository();
    if (!m_sketch_plane) {
      m_sketch_plane = SketchPlane::New(Point3<double>(0, 0, 0), m_core.get());
      repository->Add(m_sketch_plane);
      m_vescenes->Add(m_sketch_plane);
    }
    if (!m_foreground_layer) {
      m_foreground_layer = ForegroundLayer::New(m_sketch_plane.get());
      repository->Add(m_foreground_layer);
      m_vescenes->Add(m_foreground_layer);
    }

    // A stored setting out of the zoom's range, or with a window no screen holds, is not shown: a scale
    // of 0 draws nothing but errors, a huge one costs a page line per page boundary.
    const Document::ViewingInfo viewing = document->GetViewingInfo();
    if (viewing.m_is_valid && IsUsable(viewing.m_setting)) {
      m_core->SetSetting(viewing.m_setting);
      stored_size = viewing.m_setting.screen_size;
    } else {
      m_core->SetSetting(tavix::core::View::Setting(size, kDefaultScale));
    }
    if (!HasStartPart(*repository))
      AddStartPart(*repository, *m_sketch_plane, *m_vescenes);
    return true;
  }
  // clang-format off
  TAVIX_CATCH(if (ec) *ec = EC_OPEN_ERROR; return false)
  // clang-format on
}

template <class F>
void WinView::InScope(F f) {
  if (m_hglrc && tavix::os::GetCurrentContext() == m_hglrc && tavix::os::GetCurrentDC() == m_hdc) {
    f();
    return;
  }
  MakeCurrentScope scope(m_hdc, m_hglrc, s_mcs_count);
  f();
}

long WinView::WindowProc(unsigned int message, const MouseEventArg& arg) {
  Handler* top = TopHandler();
  if (!top)
    return 0;
  bool handled = false;
  InScope([&] { handled = top->OnMessage(this, message, arg); });
  return handled ? 0 : 1;
}

void WinView::Render() {
  if (m_lock)
    return;
  InScope([this] {
    GLenum rc = glGetError();
    TAVIX_GENERAL_CHECK(0 == rc);
    const bool normal = !DocumentManager::Instance()->IsDebugging();
    const tavix::glps::Color background = Setting::Instance()->GetViewBackgroundColor(normal);
    m_core->SetClearColor(background.rgba.r() / 255.0f, background.rgba.g() / 255.0f,
                          background.rgba.b() / 255.0f);
    m_core->Render(m_hdc);
    rc = glGetError();
    TAVIX_GENERAL_CHECK(0 == rc);
    TAVIX_GENERAL_CHECK(tavix::os::SwapBuffers(m_hdc));
  });
}

void WinView::OnSize(int width, int height) {
  InScope([this, width, height] { m_core->Resize(Size2<int>(width, height)); });
}

void WinView::ZoomIn(const Point2<int>* pixel) {
  if (m_core->GetScale() > kMinZoomScale)
    ZoomAbout(*m_core, pixel, kZoomInFactor);
}

void WinView::ZoomOut(const Point2<int>* pixel) {
  if (m_core->GetScale() < kMaxZoomScale)
    ZoomAbout(*m_core, pixel, kZoomOutFactor);
}

void WinView::Zoom(double factor) {
  if (!(factor > 0) || !std::isfinite(factor))
    return;
  m_core->ResetZoom();
  m_core->Zoom(factor);
  m_core->SetScale(std::min(kHighestScale, std::max(kLowestScale, m_core->GetScale())));
}

void WinView::ResetZoom() {
  m_core->ResetZoom();
}

void WinView::Fit() {
  Document* document = GetDocument();
  if (!document)
    return;
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  document->GetRepository()->GetAll(entities);
  tavix::base::Box3<double> box;
  for (const boost::shared_ptr<tavix::core::Entity>& entity : entities) {
    const tavix::base::Box3<double> b = entity->BoundingBox();
    if (!b.is_null())
      box.add(b);
  }
  if (box.is_null())
    return;
  const Point3<double> growth(kFitGrowth, kFitGrowth, kFitGrowth);
  box.m_lower = box.m_lower - growth;
  box.m_upper = box.m_upper + growth;
  const Point3<double> centre = box.center();
  const double radius = std::min(kMaxFitRadius, std::max(kMinFitRadius, centre.distance(box.m_upper)));
  m_core->FitSphere(centre, radius);
}

void WinView::Lock() {
  m_lock = true;
}

void WinView::Unlock() {
  m_lock = false;
}

void WinView::SetViewOperation(bool operation) {
  m_view_operation = operation;
}

bool WinView::IsViewOperation() const {
  return m_view_operation;
}

void WinView::EnableGrid(bool enable) {
  s_grid_enabled = enable;
}

bool WinView::IsGridEnabled() {
  return s_grid_enabled;
}

void WinView::EnableSnapLines(bool enable) {
  s_snap_lines_enabled = enable;
}

bool WinView::IsSnapLinesEnabled() {
  return s_snap_lines_enabled;
}

Document* WinView::GetDocument() {
  return DocumentManager::Instance()->GetDocument(this);
}

tavix::os::HWND WinView::GetHWnd() const {
  return m_hwnd;
}

tavix::core::View* WinView::GetCore() const {
  return m_core.get();
}

VEScenes* WinView::GetVEScenes() const {
  return m_vescenes.get();
}

SketchPlane* WinView::GetSketchPlane() const {
  return m_sketch_plane.get();
}

ForegroundLayer* WinView::GetForegroundLayer() const {
  return m_foreground_layer.get();
}

void WinView::SetSketchPlane(boost::shared_ptr<SketchPlane> plane) {
  m_sketch_plane = plane;
}

void WinView::SetForegroundLayer(boost::shared_ptr<ForegroundLayer> layer) {
  m_foreground_layer = layer;
}

int WinView::GetMakeCurrentScopeCount() {
  return s_mcs_count;
}

void WinView::Terminate() {
  m_lock = true;
  if (m_registered) {
    m_registered = false;
    DocumentManager* manager = DocumentManager::Instance();
    Document* document = manager->GetDocument(this);
    manager->UnregisterView(this, document);
    manager->RemoveDocument(document);
  }
  // Deleting releases the context only when it is current here; a context that another view's scope
  // made current stays.
  if (m_hglrc) {
    tavix::os::DeleteGLContext(m_hglrc);
    m_hglrc = nullptr;
  }
  m_hdc = nullptr;  // the window's one device context: nothing to release
}

}  // namespace apl
}  // namespace tavix
