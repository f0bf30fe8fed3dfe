#include "tavix/core/View.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "HitRecords.h"
#include "tavix/base/Exception.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/PickNameTable.h"

namespace tavix {
namespace core {

using tavix::base::Box2;
using tavix::base::Box3;
using tavix::base::Cacosys3;
using tavix::base::Point2;
using tavix::base::Point3;
using tavix::base::Rotation3;
using tavix::base::Size2;
using tavix::base::Vector2;

View::Setting::Setting() : screen_size(0, 0), viewing_size(1.0), std_viewing_size(1.0) {}

View::Setting::Setting(const Size2<int>& size, double scale)
    : screen_size(size), viewing_size(scale), std_viewing_size(scale) {}

View::Setting::Setting(const Setting& other) = default;

View::Setting& View::Setting::operator=(const Setting& other) {
  screen_size = other.screen_size;
  viewing_pos = other.viewing_pos;
  viewing_size = other.viewing_size;
  std_viewing_size = other.std_viewing_size;
  return *this;
}

View::View() = default;

View::~View() = default;

unsigned int LoadPickName(Scene::Context& context, Scene* scene) {
  if (!context.m_view)
    return 0;
  const unsigned int name = context.m_view->GetPickName(scene);
  if (name != 0)
    glLoadName(name);
  return name;
}

namespace {

// Names in the selection buffer at first; it grows when a pass overflows it, up to the largest size.
constexpr std::size_t kSelectBufferSize = 512;
// The words of a hit record whose name stack holds one name: count, two depths, the name.
constexpr std::size_t kHitRecordSize = 4;
constexpr std::size_t kMaxSelectBufferSize = std::size_t(1) << 24;

// The fixed bounds of the scenes: FitAll and the depth of the view volume use them.
const Box3<double> kSceneBounds(Point3<double>(-1, -1, -1), Point3<double>(1, 1, 1));

int TruncateToInt(double v) {
  if (!(v > static_cast<double>(std::numeric_limits<int>::min()) - 1.0))
    return std::isnan(v) ? 0 : std::numeric_limits<int>::min();
  if (!(v < static_cast<double>(std::numeric_limits<int>::max()) + 1.0))
    return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

class ViewImpl : public View {
 public:
  ViewImpl()
      : m_select_buffer(kSelectBufferSize, 0),
        m_selection(false),
        m_scale(1.0),
        m_default_scale(1.0),
        m_depth(1.0),
        m_viewport_size(0, 0),
        m_scenes(new Scenes),
        m_minimized(false) {
    std::fill(m_clear_color, m_clear_color + 4, 0.0f);
    glDisable(GL_DEPTH_TEST);
    glClearDepth(1.0);
  }

  void SetSetting(const Setting& setting) override {
    m_viewport_size = setting.screen_size;
    m_cacosys = setting.viewing_pos;
    m_scale = setting.viewing_size;
    m_default_scale = setting.std_viewing_size;
  }

  void GetSetting(Setting& out) const override {
    out.screen_size = m_viewport_size;
    out.viewing_pos = m_cacosys;
    out.viewing_size = m_scale;
    out.std_viewing_size = m_default_scale;
  }

  Cacosys3<double> GetCacosys() const override { return m_cacosys; }
  void SetCacosys(const Cacosys3<double>& cacosys) override { m_cacosys = cacosys; }
  double GetScale() const override { return m_scale; }
  void SetScale(double scale) override { m_scale = scale; }
  Size2<int> GetViewportSize() const override { return m_viewport_size; }

  void Resize(const Size2<int>& size) override {
    if (std::min(size.x, size.y) < 1) {
      m_minimized = true;
      return;
    }
    m_minimized = false;
    glViewport(0, 0, size.x, size.y);
    // A view that never had a real size has nothing to keep: it just takes the new one.
    const int old_shorter = std::min(m_viewport_size.x, m_viewport_size.y);
    if (old_shorter >= 1) {
      const double p = GetPixelSize();
      const double dw = static_cast<double>(size.x) - m_viewport_size.x;
      const double dh = static_cast<double>(size.y) - m_viewport_size.y;
      m_cacosys.m_o += m_cacosys.m_r.rotate(Point3<double>(p * dw * 0.5, -p * dh * 0.5, 0));
      const double m = static_cast<double>(std::min(size.x, size.y)) / old_shorter;
      m_scale *= m;
      m_default_scale *= m;
    }
    m_viewport_size = size;
  }

  double GetPixelSize() const override {
    return m_scale * 2 / std::min(m_viewport_size.x, m_viewport_size.y);
  }

  void Zoom(double factor) override { m_scale /= factor; }
  void ResetZoom() override { m_scale = m_default_scale; }

  void Fit(const Box3<double>& box) override {
    const Point3<double> centre = (box.m_lower + box.m_upper) * 0.5;
    FitSphere(centre, centre.distance(box.m_upper));
  }

  void FitSphere(const Point3<double>& centre, double radius) override {
    TAVIX_GENERAL_CHECK(0 < radius);
    m_cacosys.m_o = centre;
    m_scale = radius;
  }

  void FitAll() override { Fit(kSceneBounds); }

  void Rotate(double axis_x, double axis_y, double axis_z, double angle) override {
    m_cacosys.m_r *= Rotation3<double>(Point3<double>(axis_x, axis_y, axis_z), angle);
  }

  void Pan(const Vector2<int>& delta) override {
    const double p = GetPixelSize();
    m_cacosys.m_o += m_cacosys.m_r.rotate(Point3<double>(p * delta.x, -p * delta.y, 0));
  }

  boost::shared_ptr<Scenes> GetScenes() override { return m_scenes; }

  void Render(tavix::os::HDC dc) override {
    TAVIX_GENERAL_CHECK(0 == glGetError());
    if (m_minimized)
      return;
    glClearColor(m_clear_color[0], m_clear_color[1], m_clear_color[2], m_clear_color[3]);
    UpdateDepth();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    MultiplyViewVolume();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    DrawScenes(dc, false);
    glFlush();
    TAVIX_GENERAL_CHECK(0 == glGetError());
  }

  Scene* Pick(const Point2<int>& pixel, int size, tavix::os::HDC dc) override {
    TAVIX_GENERAL_CHECK(0 == glGetError());
    // An empty pick window would leave the projection unrestricted and pick the whole view.
    if (size <= 0)
      return nullptr;
    Scene* result = nullptr;
    const int count = Select(pixel.x, pixel.y, size, size, dc);
    if (count > 0) {
      unsigned int best = std::numeric_limits<unsigned int>::max();
      for (const detail::HitRecord& hit :
           detail::ReadHitRecords(m_select_buffer.data(), m_select_buffer.size(), count)) {
        if (hit.name_count < 1 || hit.first_name == 0)
          continue;
        Scene* scene = static_cast<Scene*>(m_names.GetObject(hit.first_name));
        if (scene && hit.min_depth <= best) {
          best = hit.min_depth;
          result = scene;
        }
      }
    }
    TAVIX_GENERAL_CHECK(0 == glGetError());
    return result;
  }

  void PickArea(const Box2<int>& area, int margin, tavix::os::HDC dc, std::vector<Scene*>& out) override {
    TAVIX_GENERAL_CHECK(0 == glGetError());
    const int w = area.m_upper.x - area.m_lower.x;
    const int h = area.m_upper.y - area.m_lower.y;
    const int cx = static_cast<int>(w * 0.5 + area.m_lower.x);
    const int cy = static_cast<int>(h * 0.5 + area.m_lower.y);
    // An empty region would leave the projection unrestricted and pick the whole view.
    if (w + margin <= 0 || h + margin <= 0)
      return;
    const int count = Select(cx, cy, w + margin, h + margin, dc);
    for (const detail::HitRecord& hit :
         detail::ReadHitRecords(m_select_buffer.data(), m_select_buffer.size(), count))
      out.push_back(static_cast<Scene*>(m_names.GetObject(hit.first_name)));
    TAVIX_GENERAL_CHECK(0 == glGetError());
  }

  Point3<double> ScreenToViewPlane(const Point2<int>& pixel) const override {
    const double p = GetPixelSize();
    return Point3<double>((pixel.x - m_viewport_size.x * 0.5) * p, (m_viewport_size.y * 0.5 - pixel.y) * p,
                          0);
  }

  Point3<double> ScreenToWorld(const Point2<int>& pixel) const override {
    return m_cacosys.ToWorld(ScreenToViewPlane(pixel));
  }

  Point2<int> WorldToScreen(const Point3<double>& point) const override {
    const double p = GetPixelSize();
    const Point3<double> local = m_cacosys.ToLocal(point);
    return Point2<int>(TruncateToInt(local.x / p + m_viewport_size.x * 0.5),
                       TruncateToInt(m_viewport_size.y * 0.5 - local.y / p));
  }

  void SetClearColor(float red, float green, float blue) override {
    m_clear_color[0] = red;
    m_clear_color[1] = green;
    m_clear_color[2] = blue;
    m_clear_color[3] = 1.0f;
  }

  unsigned int GetPickName(Scene* scene) override {
    if (!m_selection)
      return 0;
    ++m_names_loaded;
    return m_names.GetName(scene);
  }

 private:
  // Pops the camera matrix pushed for the scene loop, also when a scene throws.
  class CameraMatrixScope {
   public:
    explicit CameraMatrixScope(const Cacosys3<double>& cacosys) {
      double rows[16];
      cacosys.GetWorldToLocalMatrix(rows);
      double columns[16];
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
          columns[c * 4 + r] = rows[r * 4 + c];
      glMatrixMode(GL_MODELVIEW);
      glPushMatrix();
      glMultMatrixd(columns);
    }
    ~CameraMatrixScope() {
      glMatrixMode(GL_MODELVIEW);
      glPopMatrix();
    }
    CameraMatrixScope(const CameraMatrixScope&) = delete;
    CameraMatrixScope& operator=(const CameraMatrixScope&) = delete;
  };

  // Leaves selection mode when a pass ends by an exception.
  class SelectionScope {
   public:
    explicit SelectionScope(ViewImpl& view) : m_view(view) {}
    ~SelectionScope() {
      if (m_view.m_selection) {
        glRenderMode(GL_RENDER);
        m_view.m_selection = false;
      }
    }
    SelectionScope(const SelectionScope&) = delete;
    SelectionScope& operator=(const SelectionScope&) = delete;

   private:
    ViewImpl& m_view;
  };

  void UpdateDepth() {
    const Point3<double> centre = m_cacosys.ToLocal(kSceneBounds.center());
    m_depth = (kSceneBounds.m_upper - kSceneBounds.m_lower).length() * 0.5 + std::fabs(centre.z);
  }

  // The orthographic view volume around the camera; s covers half the shorter side.
  void MultiplyViewVolume() const {
    const double s = m_scale;
    const int w = m_viewport_size.x;
    const int h = m_viewport_size.y;
    double half_w = s, half_h = s;
    if (std::min(w, h) >= 1) {
      if (w < h)
        half_h = s * h / w;
      else
        half_w = s * w / h;
    }
    glOrtho(-half_w, half_w, -half_h, half_h, -m_depth, m_depth);
  }

  void DrawScenes(tavix::os::HDC dc, bool pick) {
    Scene::Context context{this, dc};
    TAVIX_GENERAL_CHECK(0 == glGetError());
    {
      CameraMatrixScope matrix(m_cacosys);
      // By index: a scene may change the list while it is drawn.
      const Scenes& scenes = *m_scenes;
      for (std::size_t i = 0; i < scenes.size(); ++i) {
        const boost::shared_ptr<Scene> scene = scenes[i];
        if (!scene)
          continue;
        if (pick)
          scene->Pick(context);
        else
          scene->Draw(context);
      }
    }
    TAVIX_GENERAL_CHECK(0 == glGetError());
  }

  // One selection pass over a w x h pixel region centred on (x, y), repeated with a larger buffer
  // while the hits overflow it. A pass writes at most one hit record per name loaded and one at its end,
  // so after an overflow the buffer takes that many records at once (scenes that push names of their
  // own may need more, and the buffer goes on doubling). The number of hit records, or -1 when even the
  // largest buffer overflowed.
  int Select(int x, int y, int w, int h, tavix::os::HDC dc) {
    for (;;) {
      UpdateDepth();
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      TAVIX_GENERAL_CHECK(!m_selection);
      SelectionScope scope(*this);
      m_selection = true;
      m_names.Clear();
      m_names_loaded = 0;
      glSelectBuffer(static_cast<GLsizei>(m_select_buffer.size()), m_select_buffer.data());
      glRenderMode(GL_SELECT);
      glInitNames();
      glPushName(0);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      GLint viewport[4] = {0, 0, 0, 0};
      glGetIntegerv(GL_VIEWPORT, viewport);
      gluPickMatrix(x, viewport[1] + viewport[3] - y, w, h, viewport);
      MultiplyViewVolume();
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();

      DrawScenes(dc, true);

      TAVIX_GENERAL_CHECK(m_selection);
      m_selection = false;
      const GLint count = glRenderMode(GL_RENDER);
      if (count >= 0)
        return count;
      if (m_select_buffer.size() >= kMaxSelectBufferSize)
        return -1;
      const std::size_t records = m_names_loaded + 1;
      const std::size_t needed =
          records < kMaxSelectBufferSize / kHitRecordSize ? records * kHitRecordSize : kMaxSelectBufferSize;
      m_select_buffer.assign(std::min(std::max(m_select_buffer.size() * 2, needed), kMaxSelectBufferSize), 0);
    }
  }

  std::vector<GLuint> m_select_buffer;
  bool m_selection;
  Cacosys3<double> m_cacosys;
  double m_scale;
  double m_default_scale;
  double m_depth;
  Size2<int> m_viewport_size;
  boost::shared_ptr<Scenes> m_scenes;
  float m_clear_color[4];
  bool m_minimized;
  tavix::os::PickNameTable m_names;  // GL names of the pass in progress (or the last one)
  std::size_t m_names_loaded = 0;    // names asked for in the pass in progress (or the last one)
};

}  // namespace

boost::shared_ptr<View> View::New() {
  return boost::shared_ptr<View>(new ViewImpl);
}

}  // namespace core
}  // namespace tavix
