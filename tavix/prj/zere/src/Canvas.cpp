#include "tavix/zere/Canvas.h"

#include "DrawPanel.h"
#include "tavix/base/Exception.h"
#include "tavix/core/View.h"
#include "tavix/zere/GLScope.h"
#include "tavix/zere/Zere.h"

namespace tavix {
namespace glps {
namespace {

// Saves the GL state that shapes change while they are drawn (colour, raster position, enables, line,
// point, polygon and blend settings) and restores it.
class AttribScope : private boost::noncopyable {
 public:
  AttribScope() {
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_POLYGON_BIT |
                 GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  ~AttribScope() { glPopAttrib(); }
};

class CanvasImpl : public Canvas {
 public:
  explicit CanvasImpl(const tavix::base::Point2<int>& origin) : m_origin(origin), m_panel(Panel::New()) {}

  void Draw(Context& context) override {
    int margin_x = 0, margin_y = 0;
    GetViewPortMargin(margin_x, margin_y);
    GLScope scope(context.m_view->GetViewportSize(), margin_x, margin_y);
    DrawShapes();
  }

  void Pick(Context& context) override {
    PickScope scope(*context.m_view);
    DrawShapes();
  }

  Panel& GetPanel() override { return *m_panel; }
  const Panel& GetPanel() const override { return *m_panel; }
  tavix::base::Point2<int> GetOrigin() const override { return m_origin; }
  void SetOrigin(const tavix::base::Point2<int>& origin) override { m_origin = origin; }
  double GetScale() const override { return m_scale; }
  void SetScale(double scale) override {
    TAVIX_PRE_CONDITION(0 < scale);
    m_scale = scale;
  }

 private:
  void DrawShapes() {
    MatrixScope matrix(GL_MODELVIEW);
    EnableScope polygon_offset(GL_POLYGON_OFFSET_FILL, false);
    AttribScope attributes;
    SetCurrentScale(m_scale);
    glTranslated(m_origin.x, m_origin.y, 0);
    glScaled(m_scale, m_scale, 1);
    DrawPanel(tavix::base::Point2<int>(0, 0), m_scale, *m_panel);
  }

  double m_scale = 1.0;
  tavix::base::Point2<int> m_origin;
  boost::shared_ptr<Panel> m_panel;
};

}  // namespace

boost::shared_ptr<Canvas> Canvas::New(const tavix::base::Point2<int>& origin) {
  return boost::shared_ptr<Canvas>(new CanvasImpl(origin));
}

}  // namespace glps
}  // namespace tavix
