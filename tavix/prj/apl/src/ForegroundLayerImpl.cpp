#include "ForegroundLayerImpl.h"

#include <boost/archive/xml_oarchive.hpp>

#include "tavix/apl/SketchPlane.h"
#include "tavix/base/Exception.h"
#include "tavix/base/XmlIArchive.h"
#include "tavix/core/Attribute.h"
#include "tavix/os/GlApi.h"

namespace tavix {
namespace apl {

// Draws the layer's canvas; picks nothing.
class ForegroundLayerImpl::SceneImpl : public tavix::core::VisibleEntity::EScene {
 public:
  explicit SceneImpl(boost::weak_ptr<ForegroundLayerImpl> layer) : m_layer(layer) {}

  boost::shared_ptr<tavix::core::VisibleEntity> GetEntity() override { return m_layer.lock(); }

  void Draw(Context& context) override {
    boost::shared_ptr<ForegroundLayerImpl> layer = m_layer.lock();
    if (!layer)
      return;
    TAVIX_GENERAL_CHECK(0 == glGetError());
    layer->DrawCanvas(context);
    TAVIX_GENERAL_CHECK(0 == glGetError());
  }

  void Pick(Context&) override {
    if (m_layer.expired())
      return;
    GLenum rc = glGetError();
    TAVIX_GENERAL_CHECK(0 == rc);
  }

 private:
  boost::weak_ptr<ForegroundLayerImpl> m_layer;
};

class ForegroundLayerImpl::AttributeImpl : public tavix::core::Attribute {};

ForegroundLayerImpl::ForegroundLayerImpl()
    : m_canvas(tavix::glps::Canvas::New(tavix::base::Point2<int>(0, 0))), m_sketch_plane(nullptr) {}

ForegroundLayerImpl::~ForegroundLayerImpl() = default;

boost::weak_ptr<tavix::core::VisibleEntity::EScene> ForegroundLayerImpl::GetScene() {
  if (!m_scene)
    m_scene.reset(new SceneImpl(boost::dynamic_pointer_cast<ForegroundLayerImpl>(shared_from_this())));
  return m_scene;
}

boost::weak_ptr<tavix::core::Attribute> ForegroundLayerImpl::GetAttribute() {
  if (!m_attribute)
    m_attribute.reset(new AttributeImpl);
  return m_attribute;
}

void ForegroundLayerImpl::SetSketchPlane(const SketchPlane* plane) {
  m_sketch_plane = plane;
}

tavix::glps::Panel& ForegroundLayerImpl::GetPanel() {
  return m_canvas->GetPanel();
}

void ForegroundLayerImpl::DrawCanvas(tavix::core::Scene::Context& context) {
  // Without a sheet there is no place to draw at.
  if (!m_sketch_plane)
    return;
  const double scale = m_sketch_plane->PixelsPerUnit();
  if (!(scale > 0))
    return;
  m_canvas->SetOrigin(m_sketch_plane->ToScreen(tavix::base::Point2<int>(0, 0)));
  m_canvas->SetScale(scale);
  m_canvas->Draw(context);
}

}  // namespace apl
}  // namespace tavix

BOOST_CLASS_EXPORT_IMPLEMENT(tavix::apl::ForegroundLayerImpl)
