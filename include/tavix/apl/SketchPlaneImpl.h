#pragma once

// The sketch plane's implementation and its archive form: export key "tavix::apl::SketchPlaneImpl",
// class version 3. Elements: "Entity"; from version 2 "m_frame_setting.m_type", ".m_direction",
// ".m_scale" and "m_frame"; from version 3 "m_frame_setting.m_is_valid". An older plane keeps the
// defaults for what it lacks. Origin, view and drawing objects are not saved.

#include "tavix/core/RepositorySerialization.h"

#include <boost/serialization/split_member.hpp>

#include "tavix/apl/SketchPlane.h"
#include "tavix/base/ValueSerialization.h"
#include "tavix/zere/Canvas.h"
#include "tavix/zere/Grid.h"
#include "tavix/zere/Panel.h"

namespace tavix {
namespace apl {

class SketchPlaneImpl : public SketchPlane {
 public:
  class SceneImpl : public tavix::core::VisibleEntity::EScene {
   public:
    explicit SceneImpl(boost::weak_ptr<SketchPlaneImpl> plane);
    ~SceneImpl() override;

    void Draw(Context& context) override;
    void Pick(Context& context) override;
    boost::shared_ptr<tavix::core::VisibleEntity> GetEntity() override;
    // The grid switch is on and the view's scale is below 500.
    virtual bool IsGridVisible(const SketchPlaneImpl& plane) const;

   private:
    boost::weak_ptr<SketchPlaneImpl> m_plane;
  };

  class AttributeImpl : public tavix::core::Attribute {
   public:
    AttributeImpl();
    ~AttributeImpl() override;
  };

  // Origin (0, 0, 0), no view, the default frame.
  SketchPlaneImpl();
  SketchPlaneImpl(const tavix::base::Point3<double>& origin, const tavix::core::View* view);
  ~SketchPlaneImpl() override;

  boost::weak_ptr<EScene> GetScene() override;
  boost::weak_ptr<tavix::core::Attribute> GetAttribute() override;
  void SetView(const tavix::core::View* view) override;
  tavix::base::Point3<double> GetOrigin() const override;
  tavix::base::Point2<int> ToPlane(const tavix::base::Point2<int>& pixel) const override;
  tavix::base::Point2<int> ToScreen(const tavix::base::Point2<int>& point) const override;
  double PixelsPerUnit() const override;
  const tavix::core::View* GetView() const override;
  tavix::base::Box2<int> GetFrame() const override;
  void SetFrame(const tavix::base::Box2<int>& frame) override;
  FrameSetting GetFrameSetting() const override;
  void SetFrameSetting(const FrameSetting& setting) override;
  tavix::base::Vector2<int> SnapToGrid(double distance, const tavix::base::Box2<int>& box) const override;
  tavix::base::Vector2<int> SnapToGrid(double distance, const tavix::base::Point2<int>& point) const override;

  // v moved to the nearer multiple of pitch (a tie to the lower) when that is nearer than distance.
  static int SnapValue(double pitch, double distance, int v);
  // The lower end of [a, b] moved so that the span keeps its length and its centre lies midway between
  // the multiples of pitch nearest to a and b, when that moves it by less than distance.
  static int SnapSpan(double pitch, double distance, int a, int b);

  // The visible area in plane units: ToPlane of the viewport's corners, sorted.
  tavix::base::Box2<int> GetVisibleArea() const;
  // The dashed lines on the page boundaries inside the visible area, rebuilt by every draw.
  const tavix::glps::Panel& GetPageLines() const { return *m_page_lines; }
  const tavix::glps::Grid& GetGrid() const { return *m_grid; }

 private:
  friend class SceneImpl;
  friend class boost::serialization::access;

  void Construct();
  void UpdatePageLines();
  void RefreshGrid();
  // False without a view, with a viewport side below 1 or with a pixel size that is not positive and
  // finite.
  bool HasUsableView() const;

  template <class Archive>
  void save(Archive& ar, const unsigned int) const {
    ar& boost::serialization::make_nvp("Entity",
                                       boost::serialization::base_object<tavix::core::Entity>(*this));
    ar& boost::serialization::make_nvp("m_frame_setting.m_type", m_frame_setting.m_type);
    ar& boost::serialization::make_nvp("m_frame_setting.m_direction", m_frame_setting.m_direction);
    ar& boost::serialization::make_nvp("m_frame_setting.m_scale", m_frame_setting.m_scale);
    ar& boost::serialization::make_nvp("m_frame", m_frame);
    ar& boost::serialization::make_nvp("m_frame_setting.m_is_valid", m_frame_setting.m_is_valid);
  }
  template <class Archive>
  void load(Archive& ar, const unsigned int version) {
    ar& boost::serialization::make_nvp("Entity",
                                       boost::serialization::base_object<tavix::core::Entity>(*this));
    if (version >= 2) {
      ar& boost::serialization::make_nvp("m_frame_setting.m_type", m_frame_setting.m_type);
      ar& boost::serialization::make_nvp("m_frame_setting.m_direction", m_frame_setting.m_direction);
      ar& boost::serialization::make_nvp("m_frame_setting.m_scale", m_frame_setting.m_scale);
      ar& boost::serialization::make_nvp("m_frame", m_frame);
    }
    if (version >= 3)
      ar& boost::serialization::make_nvp("m_frame_setting.m_is_valid", m_frame_setting.m_is_valid);
  }
  BOOST_SERIALIZATION_SPLIT_MEMBER()

  tavix::base::Box2<int> m_frame;
  FrameSetting m_frame_setting;
  const tavix::core::View* m_view;
  tavix::base::Point3<double> m_origin;
  boost::shared_ptr<SceneImpl> m_scene;
  boost::shared_ptr<AttributeImpl> m_attribute;
  boost::shared_ptr<tavix::glps::Panel> m_page_lines;
  boost::shared_ptr<tavix::glps::Grid> m_grid;
  boost::shared_ptr<tavix::glps::Canvas> m_canvas;
};

}  // namespace apl
}  // namespace tavix

BOOST_CLASS_VERSION(tavix::apl::SketchPlaneImpl, 3)
BOOST_CLASS_EXPORT_KEY2(tavix::apl::SketchPlaneImpl, "tavix::apl::SketchPlaneImpl")
