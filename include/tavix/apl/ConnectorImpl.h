#pragma once

// The connector's implementation and its archive form: export key "tavix::apl::ConnectorImpl", class
// version 1, elements "Connector" (holding "Entity"), "m_type", "m_src_terminal", "m_dst_terminal",
// "m_nodes" and "m_design". The terminals' part and connector references are written in the archive's
// pointer form, so that they resolve to the objects the repository loads. A loaded connector has no
// plane, drawer or route until Attach.

#include "tavix/core/RepositorySerialization.h"

#include <vector>

#include <boost/serialization/vector.hpp>
#include <boost/serialization/weak_ptr.hpp>

#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorDrawer.h"
#include "tavix/apl/PartImpl.h"
#include "tavix/base/ValueSerialization.h"
#include "tavix/core/Attribute.h"

namespace tavix {
namespace apl {

class ConnectorImpl : public Connector {
 public:
  class SceneImpl : public tavix::core::VisibleEntity::EScene {
   public:
    explicit SceneImpl(boost::weak_ptr<ConnectorImpl> connector);
    ~SceneImpl() override;
    void Draw(Context& context) override;
    void Pick(Context& context) override;
    boost::shared_ptr<tavix::core::VisibleEntity> GetEntity() override;

   private:
    boost::weak_ptr<ConnectorImpl> m_connector;
  };

  // Moves the destination's anchor along the connector it ends on whenever that one notifies.
  class ObserverImpl : public tavix::core::Entity::Observer {
   public:
    explicit ObserverImpl(boost::weak_ptr<ConnectorImpl> connector);
    ~ObserverImpl() override;
    void OnNotify(const tavix::core::Entity* e) override;

   private:
    boost::weak_ptr<ConnectorImpl> m_connector;
  };

  class AttributeImpl : public tavix::core::Attribute {
   public:
    AttributeImpl();
    ~AttributeImpl() override;
  };

  // For the design-file reader: default terminals, no design, plane or drawer.
  ConnectorImpl();
  // Pre-condition: design is not empty. No destination yet: New sets it once shared.
  ConnectorImpl(Type type, const ConnectorTerminal& src, boost::shared_ptr<ConnectorDesign> design,
                const SketchPlane* plane);
  ~ConnectorImpl() override;

  tavix::base::Box3<double> BoundingBox() const override;
  boost::weak_ptr<EScene> GetScene() override;
  boost::weak_ptr<tavix::core::Attribute> GetAttribute() override;
  boost::shared_ptr<PlanarObject> Clone() override;
  const SketchPlane* GetSketchPlane() const override;
  void SetSketchPlane(const SketchPlane* plane) override;
  tavix::base::Box2<int> GetBox() const override;
  void Attach(const SketchPlane* plane) override;
  ConnectorTerminal GetSrcTerminal() const override;
  void SetSrcTerminal(const ConnectorTerminal& terminal) override;
  ConnectorTerminal GetDstTerminal() const override;
  void SetDstTerminal(const ConnectorTerminal& terminal) override;
  Type GetType() const override;
  void SetType(Type type) override;
  boost::shared_ptr<ConnectorDesign> GetDesign() const override;
  void SetDesign(boost::shared_ptr<ConnectorDesign> design) override;
  void SetNodes(const std::vector<tavix::base::Point2<int> >& nodes) override;
  void InsertNode(int i, const tavix::base::Point2<int>& p) override;
  void RemoveNode(int i) override;
  void SetNode(int i, const tavix::base::Point2<int>& p) override;
  void Update() override;
  int NodeSize() const override;
  tavix::base::Point2<int> GetNode(int i) const override;
  int VertexSize() const override;
  tavix::base::Point2<int> GetVertex(int vtx_id) const override;
  tavix::base::Point2<int> CalcSrcPoint(const ConnectorTerminal& terminal) const override;
  tavix::base::Point2<int> CalcDstPoint(const ConnectorTerminal& terminal) const override;
  void Find(const tavix::base::Point2<int>& p, FindResult& result, bool use_width) const override;
  bool IsRedundantNode(int i) const override;
  void MarkNode(int i) override;
  void UnmarkNode() override;
  bool IsDrawable() const override;
  // Find for a window pixel, through the plane; nothing without a plane.
  virtual void FindAtScreen(const tavix::base::Point2<int>& pixel, FindResult& result, bool use_width) const;

  // The drawer, null until placed.
  ConnectorDrawer* GetDrawer() const { return m_drawer.get(); }

 private:
  friend class boost::serialization::access;

  // The drawer's route without the waiting rule; nothing without a drawer.
  bool Route();
  // Whether the destination's target connector has a route to end on (true for other ends).
  bool TargetRouted() const;
  // The route's box reaches into the viewport of the context's view.
  bool IsInViewport(const tavix::core::View& view) const;
  boost::shared_ptr<ConnectorImpl> Self();

  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& boost::serialization::make_nvp("Connector", boost::serialization::base_object<Connector>(*this));
    int type = m_type;
    ar& boost::serialization::make_nvp("m_type", type);
    m_type = static_cast<Type>(type);
    ar& BOOST_SERIALIZATION_NVP(m_src_terminal);
    ar& BOOST_SERIALIZATION_NVP(m_dst_terminal);
    ar& BOOST_SERIALIZATION_NVP(m_nodes);
    ar& BOOST_SERIALIZATION_NVP(m_design);
    // Both ends and the design are never empty.
    if (Archive::is_loading::value)
      TAVIX_GENERAL_CHECK(m_src_terminal && m_dst_terminal && m_design);
  }

  Type m_type;
  boost::shared_ptr<ConnectorTerminal> m_src_terminal;
  boost::shared_ptr<ConnectorTerminal> m_dst_terminal;
  std::vector<tavix::base::Point2<int> > m_nodes;
  boost::shared_ptr<ConnectorDesign> m_design;
  boost::shared_ptr<ObserverImpl> m_observer;
  const SketchPlane* m_sketch_plane;
  boost::shared_ptr<ConnectorDrawer> m_drawer;
  boost::shared_ptr<SceneImpl> m_scene;
  boost::shared_ptr<AttributeImpl> m_attribute;
};

}  // namespace apl
}  // namespace tavix

namespace boost {
namespace serialization {

// Class version 0: the entity base.
template <class Archive>
void serialize(Archive& ar, tavix::apl::Connector& connector, const unsigned int) {
  ar& make_nvp("Entity", base_object<tavix::core::Entity>(connector));
}

// Class version 0; every member is read back as stored, whatever the type.
template <class Archive>
void serialize(Archive& ar, tavix::apl::ConnectorTerminal& t, const unsigned int) {
  int type = t.m_type;
  ar& make_nvp("m_type", type);
  t.m_type = static_cast<tavix::apl::ConnectorTerminal::Type>(type);
  ar& make_nvp("m_pos.x", t.m_pos.x);
  ar& make_nvp("m_pos.y", t.m_pos.y);
  int joint = t.m_part_data.m_joint;
  ar& make_nvp("m_part_data.m_joint", joint);
  t.m_part_data.m_joint = static_cast<tavix::apl::ConnectorTerminal::Joint>(joint);
  ar& make_nvp("m_part_data.m_ptr", t.m_part_data.m_ptr);
  ar& make_nvp("m_connector_data.m_vertex_id", t.m_connector_data.m_vertex_id);
  ar& make_nvp("m_connector_data.m_param", t.m_connector_data.m_param);
  ar& make_nvp("m_connector_data.m_ptr", t.m_connector_data.m_ptr);
}

}  // namespace serialization
}  // namespace boost

BOOST_SERIALIZATION_ASSUME_ABSTRACT(tavix::apl::Connector)
BOOST_CLASS_VERSION(tavix::apl::ConnectorImpl, 1)
BOOST_CLASS_EXPORT_KEY2(tavix::apl::ConnectorImpl, "tavix::apl::ConnectorImpl")
