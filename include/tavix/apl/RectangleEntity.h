#pragma once

// The rubber band of a rectangle selection: a closed outline of five vertices in window pixels, drawn
// over the chart and never picked itself.

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "tavix/base/Color.h"
#include "tavix/base/Exception.h"
#include "tavix/base/Geometry2.h"
#include "tavix/core/Attribute.h"
#include "tavix/core/VisibleEntity.h"
#include "tavix/zere/Canvas.h"
#include "tavix/zere/Polyline.h"
#include "tavix/zere/Values.h"

namespace tavix {
namespace apl {

class RectangleEntity : public tavix::core::VisibleEntity {
 public:
  // Draws and picks the canvas while the entity lives.
  class Scene : public EScene {
   public:
    explicit Scene(boost::shared_ptr<tavix::glps::Canvas> canvas) : m_canvas(canvas) {}
    boost::shared_ptr<tavix::core::VisibleEntity> GetEntity() override { return m_entity.lock(); }
    void Draw(Context& context) override {
      TAVIX_GENERAL_CHECK(m_entity.lock());
      m_canvas->Draw(context);
    }
    void Pick(Context& context) override {
      TAVIX_GENERAL_CHECK(m_entity.lock());
      m_canvas->Pick(context);
    }

   private:
    friend class RectangleEntity;
    boost::shared_ptr<tavix::glps::Canvas> m_canvas;
    boost::weak_ptr<RectangleEntity> m_entity;
  };

  static boost::shared_ptr<RectangleEntity> New() {
    boost::shared_ptr<RectangleEntity> entity(new RectangleEntity);
    entity->m_scene->m_entity = entity;
    return entity;
  }

  boost::weak_ptr<EScene> GetScene() override { return m_scene; }
  boost::weak_ptr<tavix::core::Attribute> GetAttribute() override { return m_attribute; }

  // Collapses the outline onto the window pixel p.
  void Initialize(const tavix::base::Point2<int>& p) {
    m_polyline->ClearVertices();
    for (int i = 0; i < 5; ++i)
      m_polyline->AddVertex(p);
  }

  // Spans the outline from its start to the window pixel p.
  void SetUpperNode(const tavix::base::Point2<int>& p) {
    CheckVertices();
    const tavix::base::Point2<int> s = m_polyline->GetVertex(0);
    m_polyline->SetVertex(1, tavix::base::Point2<int>(p.x, s.y));
    m_polyline->SetVertex(2, p);
    m_polyline->SetVertex(3, tavix::base::Point2<int>(s.x, p.y));
  }

  // The window pixels between the start and the opposite corner.
  tavix::base::Box2<int> GetBox() const {
    CheckVertices();
    tavix::base::Box2<int> box;
    box.add(m_polyline->GetVertex(0));
    box.add(m_polyline->GetVertex(2));
    return box;
  }

 private:
  struct Attribute : public tavix::core::Attribute {};

  RectangleEntity() : m_polyline(tavix::glps::Polyline::New()), m_attribute(boost::make_shared<Attribute>()) {
    m_polyline->SetStroke(
        tavix::glps::Stroke(tavix::glps::Color(tavix::base::Color4<unsigned char>(180, 180, 180, 200)), 5));
    boost::shared_ptr<tavix::glps::Canvas> canvas = tavix::glps::Canvas::New(tavix::base::Point2<int>(0, 0));
    canvas->GetPanel().Add(m_polyline);
    m_scene = boost::make_shared<Scene>(canvas);
    m_attribute->SetPickable(false);
    Initialize(tavix::base::Point2<int>(0, 0));
  }

  void CheckVertices() const { TAVIX_GENERAL_CHECK(m_polyline->VertexSize() == 5); }

  boost::shared_ptr<tavix::glps::Polyline> m_polyline;
  boost::shared_ptr<Scene> m_scene;
  boost::shared_ptr<tavix::core::Attribute> m_attribute;
};

}  // namespace apl
}  // namespace tavix
