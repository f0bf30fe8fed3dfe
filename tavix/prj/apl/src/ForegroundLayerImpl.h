#pragma once

#include "tavix/core/RepositorySerialization.h"

#include <boost/shared_ptr.hpp>

#include "tavix/apl/ForegroundLayer.h"
#include "tavix/zere/Canvas.h"

namespace tavix {
namespace apl {

// The layer with its lazily made scene and attribute. Its archive form is the entity base alone.
class ForegroundLayerImpl : public ForegroundLayer {
 public:
  class SceneImpl;
  class AttributeImpl;

  ForegroundLayerImpl();
  ~ForegroundLayerImpl() override;

  boost::weak_ptr<EScene> GetScene() override;
  boost::weak_ptr<tavix::core::Attribute> GetAttribute() override;
  void SetSketchPlane(const SketchPlane* plane) override;
  tavix::glps::Panel& GetPanel() override;

  // Draws the canvas at the sheet's pixel of point (0, 0), scaled with the sheet.
  void DrawCanvas(tavix::core::Scene::Context& context);

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& boost::serialization::make_nvp("Entity",
                                       boost::serialization::base_object<tavix::core::Entity>(*this));
  }

  boost::shared_ptr<SceneImpl> m_scene;
  boost::shared_ptr<AttributeImpl> m_attribute;
  boost::shared_ptr<tavix::glps::Canvas> m_canvas;
  const SketchPlane* m_sketch_plane;
};

}  // namespace apl
}  // namespace tavix

BOOST_CLASS_VERSION(tavix::apl::ForegroundLayerImpl, 1)
BOOST_CLASS_EXPORT_KEY2(tavix::apl::ForegroundLayerImpl, "tavix::apl::ForegroundLayerImpl")
