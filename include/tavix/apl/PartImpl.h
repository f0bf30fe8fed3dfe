#pragma once

// The part's implementation and its archive form: export key "tavix::apl::PartImpl", class version 1,
// elements "Part" (holding "Entity"), "m_z_order", "m_origin", "m_checked", "m_part_info" and
// "m_part_design". A loaded part has no drawer and no plane until AttachSketchPlane.

#include "tavix/core/RepositorySerialization.h"

#include <string>

#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoSerialization.h"
#include "tavix/apl/pd/PartDrawer.h"
#include "tavix/base/Exception.h"
#include "tavix/base/ValueSerialization.h"

namespace tavix {
namespace apl {

class PartImpl : public Part {
 public:
  class SceneImpl : public tavix::core::VisibleEntity::EScene {
   public:
    explicit SceneImpl(boost::weak_ptr<PartImpl> part);
    ~SceneImpl() override;
    void Draw(Context& context) override;
    void Pick(Context& context) override;
    boost::shared_ptr<tavix::core::VisibleEntity> GetEntity() override;

   private:
    boost::weak_ptr<PartImpl> m_part;
  };

  class AttributeImpl : public tavix::core::Attribute {
   public:
    AttributeImpl();
    ~AttributeImpl() override;
  };

  // For the design-file reader: no info, design, plane or drawer.
  PartImpl();
  PartImpl(boost::shared_ptr<PartInfo> info, boost::shared_ptr<PartDesign> design, const SketchPlane* plane);
  ~PartImpl() override;

  tavix::base::Box3<double> BoundingBox() const override;
  boost::weak_ptr<EScene> GetScene() override;
  boost::weak_ptr<tavix::core::Attribute> GetAttribute() override;
  boost::shared_ptr<PlanarObject> Clone() override;
  const SketchPlane* GetSketchPlane() const override;
  void SetSketchPlane(const SketchPlane* plane) override;
  tavix::base::Box2<int> GetBox() const override;
  void AttachSketchPlane(const SketchPlane* plane) override;
  boost::shared_ptr<PartInfo> GetPartInfo() override;
  void SetPartInfo(boost::shared_ptr<PartInfo> info) override;
  boost::shared_ptr<PartDesign> GetPartDesign() override;
  void SetPartDesign(boost::shared_ptr<PartDesign> design) override;
  tavix::base::Point2<int> GetOrigin() const override;
  void SetOrigin(tavix::base::Point2<int> origin) override;
  tavix::base::Point2<int> GetCenter() const override;
  void SetZOrder(int z_order) override;
  int GetZOrder() const override;
  bool HitBreakmark(int aperture, tavix::base::Point2<int> pixel) const override;
  bool IsChecked() const override;
  void SetChecked(bool checked) override;
  bool IsHighlighted() const override;
  void SetHighlighted(bool highlighted) override;
  tavix::base::Box2<int> GetBreakmarkBox() const override;
  // The label's text; empty without a drawer.
  virtual std::string GetText() const;
  // Sets the label's text and centres it again; nothing without a drawer.
  virtual void SetText(const std::string& text);

  // The drawer, null for a loaded part not yet attached.
  pd::PartDrawer* GetDrawer() const { return m_drawer.get(); }

 private:
  friend class boost::serialization::access;

  // A drawer for the info's image type; code 100 "[ 0 ]" for any other image type.
  boost::shared_ptr<pd::PartDrawer> CreateDrawer(const std::string& label) const;
  // The comment, or the tag when the comment is empty.
  std::string GetLabel() const;
  // The box's screen corners reach into the viewport of the plane's view.
  bool IsInViewport(const tavix::core::View& view) const;

  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& boost::serialization::make_nvp("Part", boost::serialization::base_object<Part>(*this));
    ar& BOOST_SERIALIZATION_NVP(m_z_order);
    ar& BOOST_SERIALIZATION_NVP(m_origin);
    ar& BOOST_SERIALIZATION_NVP(m_checked);
    ar& BOOST_SERIALIZATION_NVP(m_part_info);
    ar& BOOST_SERIALIZATION_NVP(m_part_design);
    // A part without info or design cannot be drawn or attached.
    if (Archive::is_loading::value)
      TAVIX_GENERAL_CHECK(m_part_info && m_part_design);
  }

  int m_z_order;
  tavix::base::Point2<int> m_origin;
  bool m_checked;
  boost::shared_ptr<PartInfo> m_part_info;
  boost::shared_ptr<PartDesign> m_part_design;
  boost::shared_ptr<pd::PartDrawer> m_drawer;
  bool m_highlighted;
  const SketchPlane* m_sketch_plane;
  boost::shared_ptr<SceneImpl> m_scene;
  boost::shared_ptr<AttributeImpl> m_attribute;
};

}  // namespace apl
}  // namespace tavix

namespace boost {
namespace serialization {

// Class version 0: the entity base.
template <class Archive>
void serialize(Archive& ar, tavix::apl::Part& part, const unsigned int) {
  ar& make_nvp("Entity", base_object<tavix::core::Entity>(part));
}

}  // namespace serialization
}  // namespace boost

BOOST_SERIALIZATION_ASSUME_ABSTRACT(tavix::apl::Part)
BOOST_CLASS_VERSION(tavix::apl::PartImpl, 1)
BOOST_CLASS_EXPORT_KEY2(tavix::apl::PartImpl, "tavix::apl::PartImpl")
