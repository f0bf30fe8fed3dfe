#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/ViewFixture.h"
#include "tavix/zere/LineImpl.h"
#include "tavix/zere/Shapes.h"

using tavix::base::Box2;
using tavix::base::Color4;
using tavix::base::Point2;
using tavix::glps::Color;
using tavix::glps::Fill;
using tavix::glps::Grid;
using tavix::glps::Line;
using tavix::glps::Panel;
using tavix::glps::Polyline;
using tavix::glps::Rectangle;
using tavix::glps::Rhombus;
using tavix::glps::Shape;
using tavix::glps::Stroke;
using tavix::test::CatchException;

namespace {

typedef std::vector<boost::shared_ptr<Shape> > Shapes;

void ExpectPreCondition(const std::string& expression, const std::function<void()>& body) {
  const tavix::base::Exception e = CatchException(body);
  EXPECT_EQ(-50, e.code);
  EXPECT_EQ("TAVIX PRE-CONDITION VIOLATION : [ " + expression + " ]", e.message);
}

Shapes Children(const Panel& panel) {
  Shapes out;
  panel.GetChildren(out);
  return out;
}

}  // namespace

TEST(ShapeTest, NewShapesHaveTheirInitialValues) {
  const boost::shared_ptr<Rectangle> r = Rectangle::New();
  EXPECT_EQ(0, r->GetWidth());
  EXPECT_EQ(0, r->GetHeight());
  EXPECT_EQ(0.0, r->GetRadius());
  EXPECT_EQ(Fill(), r->GetFill());
  EXPECT_EQ(Stroke(Color(), 1), r->GetStroke());
  EXPECT_EQ(Point2<int>(0, 0), r->GetPosition());
  EXPECT_EQ("", r->GetName());

  const boost::shared_ptr<Grid> g = Grid::New();
  EXPECT_TRUE(g->GetRange().is_null());
  EXPECT_EQ(Color(Color4<unsigned char>(20, 20, 20, 200)), g->GetColor());
  EXPECT_EQ(2.0, g->GetPointSize());

  const boost::shared_ptr<Line> line = Line::New(Line::DT_LINE, Line::ST_DASHED);
  const tavix::glps::LineImpl& impl = dynamic_cast<const tavix::glps::LineImpl&>(*line);
  EXPECT_EQ(Line::DT_LINE, impl.GetDrawType());
  EXPECT_EQ(Line::ST_DASHED, impl.GetStippleType());
  EXPECT_EQ(Stroke(), line->GetStroke());

  const boost::shared_ptr<Polyline> p = Polyline::New();
  EXPECT_EQ(0, p->VertexSize());
  EXPECT_EQ(Polyline::T_PLAIN, p->GetType());

  EXPECT_EQ(0, Rhombus::New()->GetWidth());
  EXPECT_TRUE(Children(*Panel::New()).empty());
}

TEST(ShapeTest, SettersStoreWhatTheyAreGiven) {
  const boost::shared_ptr<Rectangle> r = Rectangle::New();
  r->SetName("box");
  r->SetPosition(Point2<int>(-3, 4));
  r->SetWidth(0);
  r->SetHeight(12);
  r->SetRadius(0);
  r->SetRadius(2.5);
  const Color red(Color4<unsigned char>(255, 0, 0, 255));
  r->SetFill(Fill(red));
  r->SetStroke(Stroke(red, 0));
  EXPECT_EQ("box", r->GetName());
  EXPECT_EQ(Point2<int>(-3, 4), r->GetPosition());
  EXPECT_EQ(0, r->GetWidth());
  EXPECT_EQ(12, r->GetHeight());
  EXPECT_EQ(2.5, r->GetRadius());
  EXPECT_EQ(Fill(red), r->GetFill());
  EXPECT_EQ(Stroke(red, 0), r->GetStroke());

  const boost::shared_ptr<Polyline> p = Polyline::New();
  p->AddVertex(Point2<int>(1, 2));
  p->AddVertex(Point2<int>(3, 4));
  p->SetVertex(0, Point2<int>(5, 6));
  EXPECT_EQ(2, p->VertexSize());
  EXPECT_EQ(Point2<int>(5, 6), p->GetVertex(0));
  EXPECT_EQ(Point2<int>(3, 4), p->GetVertex(1));
  p->SetType(Polyline::T_ARROW);
  EXPECT_EQ(Polyline::T_ARROW, p->GetType());
  p->ClearVertices();
  EXPECT_EQ(0, p->VertexSize());

  const boost::shared_ptr<Grid> g = Grid::New();
  const Box2<int> range(Point2<int>(-2, -3), Point2<int>(4, 5));
  g->SetRange(range);
  g->SetSpacing(12.5);
  g->SetPointSize(3);
  g->SetColor(red);
  EXPECT_EQ(range, g->GetRange());
  EXPECT_EQ(12.5, g->GetSpacing());
  EXPECT_EQ(3.0, g->GetPointSize());
  EXPECT_EQ(red, g->GetColor());
}

TEST(ShapeTest, RefusedValuesLeaveTheShapeAsItWas) {
  const boost::shared_ptr<Rectangle> r = Rectangle::New();
  r->SetWidth(7);
  r->SetHeight(8);
  r->SetRadius(3);
  r->SetStroke(Stroke(Color(), 2));
  const boost::shared_ptr<Line> line = Line::New(Line::DT_POLYGON, Line::ST_SOLID);
  const boost::shared_ptr<Polyline> polyline = Polyline::New();
  polyline->AddVertex(Point2<int>(1, 1));

  struct {
    std::string expression;
    std::function<void()> body;
  } const cases[] = {
      {"0 <= width", [&] { r->SetWidth(-1); }},
      {"0 <= height", [&] { r->SetHeight(-1); }},
      {"0 <= stroke.width", [&] { r->SetStroke(Stroke(Color(), -1)); }},
      {"0 <= radius", [&] { r->SetRadius(-0.5); }},
      {"0 <= radius", [&] { r->SetRadius(std::nan("")); }},
      {"0 <= stroke.width", [&] { line->SetStroke(Stroke(Color(), -1)); }},
      {"0 <= stroke.width", [&] { polyline->SetStroke(Stroke(Color(), -1)); }},
      {"0 <= index && index < VertexSize()", [&] { polyline->GetVertex(1); }},
      {"0 <= index && index < VertexSize()", [&] { polyline->SetVertex(-1, Point2<int>()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    ExpectPreCondition(c.expression, c.body);
  }
  EXPECT_EQ(7, r->GetWidth());
  EXPECT_EQ(8, r->GetHeight());
  EXPECT_EQ(3.0, r->GetRadius());
  EXPECT_EQ(2, r->GetStroke().width);
  EXPECT_EQ(1, line->GetStroke().width);
  EXPECT_EQ(1, polyline->GetStroke().width);
  EXPECT_EQ(Point2<int>(1, 1), polyline->GetVertex(0));
}

TEST(ShapeTest, PanelChildrenKeepInsertionOrder) {
  const boost::shared_ptr<Panel> panel = Panel::New();
  const boost::shared_ptr<Shape> a = Rectangle::New(), b = Rhombus::New(),
                                 c = Line::New(Line::DT_LINE, Line::ST_SOLID);
  panel->Add(a);
  panel->Add(b);
  panel->Add(a);
  panel->Add(c);
  EXPECT_EQ((Shapes{a, b, a, c}), Children(*panel));

  // GetChildren replaces what the vector held.
  Shapes out{c, c, c, c, c};
  panel->GetChildren(out);
  EXPECT_EQ((Shapes{a, b, a, c}), out);

  panel->Remove(a.get());
  EXPECT_EQ((Shapes{b, c}), Children(*panel));
  const boost::shared_ptr<Shape> stranger = Rectangle::New();
  panel->Remove(stranger.get());
  EXPECT_EQ((Shapes{b, c}), Children(*panel));

  ExpectPreCondition("shape", [&] { panel->Add(boost::shared_ptr<Shape>()); });
  ExpectPreCondition("shape", [&] { panel->Remove(nullptr); });
  EXPECT_EQ((Shapes{b, c}), Children(*panel));

  panel->Clear();
  EXPECT_TRUE(Children(*panel).empty());
}

// A panel inside itself would make every draw recurse without end; Add refuses it.
TEST(ShapeTest, PanelRefusesToContainItself) {
  const boost::shared_ptr<Panel> root = Panel::New(), middle = Panel::New(), leaf = Panel::New();
  root->Add(middle);
  middle->Add(leaf);
  middle->Add(leaf);  // a panel may sit twice in one parent
  const boost::shared_ptr<Panel> shared = Panel::New();
  root->Add(shared);
  leaf->Add(shared);  // and in two parents

  struct {
    const char* name;
    boost::shared_ptr<Panel> parent;
    boost::shared_ptr<Panel> child;
  } const cycles[] = {
      {"itself", root, root},
      {"its parent", middle, root},
      {"its grandparent", leaf, root},
      {"a parent through two paths", shared, middle},
  };
  for (const auto& c : cycles) {
    SCOPED_TRACE(c.name);
    const Shapes before = Children(*c.parent);
    ExpectPreCondition("!Reaches(*shape, this)", [&] { c.parent->Add(c.child); });
    EXPECT_EQ(before, Children(*c.parent));
  }
  // Siblings and cousins are fine.
  const boost::shared_ptr<Panel> other = Panel::New();
  leaf->Add(other);
  middle->Add(other);
  EXPECT_EQ(3u, Children(*middle).size());
}
