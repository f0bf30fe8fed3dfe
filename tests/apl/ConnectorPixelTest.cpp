// Connectors drawn and picked off-screen through their own scene: node marks, captions, and the
// connector whose source part has gone.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "ConnectorFixture.h"
#include "SheetView.h"
#include "fixtures/ViewScenes.h"
#include "tavix/apl/Setting.h"

namespace {

using tavix::apl::Connector;
using tavix::apl::SelectableEntity;
using tavix::test::Near;
using tavix::test::ReadPixel;

// One pixel per sheet unit on a grey (128) background, the sheet's origin at the top-left pixel.
// Connectors have stroke width 10: the line is a band 5 pixels wide, a node mark a square of
// (int)(1.2 x 10) = 12 pixels centred on its vertex, a caption square (int)(1.6 x 10) = 16 pixels
// centred on the start.
class ConnectorPixelTest : public tavix::test::SheetViewFixture, public tavix::test::ConnectorSamples {
 protected:
  void Draw(const boost::shared_ptr<Connector>& c) {
    m_scene = boost::make_shared<tavix::test::NamedScene>(c->GetScene().lock());
    Render(m_scene);
  }
  tavix::core::Scene* PickAt(int x, int y) { return m_view->Pick(P(x, y), 3, m_window.dc()); }

  boost::shared_ptr<Connector> New(Connector::Type type, const Terminal& src, const Terminal& dst,
                                   const boost::shared_ptr<tavix::apl::ConnectorDesign>& design) {
    return Connector::New(type, src, dst, design, m_plane.get());
  }

  // A colour of the given alpha blended over the grey background.
  static std::array<int, 3> OverGrey(int r, int g, int b, int alpha) {
    const auto mix = [alpha](int c) { return (c * alpha + 128 * (255 - alpha)) / 255; };
    return {{mix(r), mix(g), mix(b)}};
  }
  static bool Is(const std::array<int, 4>& pixel, const std::array<int, 3>& rgb) {
    return Near(pixel, rgb[0], rgb[1], rgb[2]);
  }
  static bool IsGrey(const std::array<int, 4>& p) { return Near(p, 128, 128, 128); }
  // The selection colour, blended or not: yellow, neither grey nor blue.
  static bool IsSelection(const std::array<int, 4>& p) { return p[0] > 190 && p[1] > 190 && p[2] < 150; }

  boost::shared_ptr<tavix::core::Scene> m_scene;
};

std::string Describe(const std::array<int, 4>& p) {
  return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
}

TEST_F(ConnectorPixelTest, ASelectedAloneConnectorShowsAMarkOnEveryVertexTheMarkedNodeInItsColour) {
  const std::vector<P> vertices = {P(20, 40), P(100, 40), P(100, 140), P(180, 140)};
  const boost::shared_ptr<Connector> c =
      New(Connector::TYPE_NORMAL, Terminal(vertices.front()), Terminal(vertices.back()), MakeDesign(10));
  c->SetNodes({vertices[1], vertices[2]});
  ASSERT_EQ(vertices, Vertices(*c));

  // Node colour (30, 30, 30, 255); the marked node and the selected line in the selection colour
  // (235, 235, 80) at alpha 200, a filled mark blended over the background.
  const std::array<int, 3> node = {{30, 30, 30}};
  const std::array<int, 3> selected = OverGrey(235, 235, 80, 200);
  const std::array<int, 3> blue = {{0, 0, 255}};
  // Each vertex's mark is probed 4 pixels right of and above it, outside the line's band and the
  // arrow head; node 1 is vertex 2.
  const auto mark = [&](int i) { return ReadPixel(vertices[i].x + 4, vertices[i].y - 4); };

  c->SetSelectionState(SelectableEntity::SS_SINGLE);
  c->MarkNode(1);
  Draw(c);
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(Is(mark(i), i == 2 ? selected : node)) << "vertex " << i << ": " << Describe(mark(i));
  EXPECT_TRUE(IsSelection(ReadPixel(60, 40))) << Describe(ReadPixel(60, 40));
  // Between the marks, off the line, nothing.
  EXPECT_TRUE(IsGrey(ReadPixel(60, 34)));
  EXPECT_TRUE(IsGrey(ReadPixel(107, 90)));

  c->UnmarkNode();
  Draw(c);
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(Is(mark(i), node)) << "vertex " << i << ": " << Describe(mark(i));

  // Selected with others, or not at all: no marks.
  for (SelectableEntity::SelectionState state : {SelectableEntity::SS_MULTIPLE, SelectableEntity::SS_NONE}) {
    c->SetSelectionState(state);
    Draw(c);
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(IsGrey(mark(i))) << state << " vertex " << i << ": " << Describe(mark(i));
    const std::array<int, 4> line = ReadPixel(60, 40);
    EXPECT_TRUE(state == SelectableEntity::SS_NONE ? Is(line, blue) : IsSelection(line)) << state;
  }
}

TEST_F(ConnectorPixelTest, BranchesShowTheirCaptionSquareEvenWithoutTextNormalConnectorsNone) {
  // From (40, 100) to the right; the square covers pixels 32..47 both ways.
  const P start(40, 100);
  const struct {
    Connector::Type type;
    const char* text;
    bool square;
  } cases[] = {{Connector::TYPE_NORMAL, "Yes", false},
               {Connector::TYPE_TRUE, "", true},
               {Connector::TYPE_FALSE, "", true}};
  const std::array<int, 3> background = {{200, 0, 0}};
  for (const auto& k : cases) {
    const boost::shared_ptr<tavix::apl::ConnectorDesign> design = MakeDesign(10, k.text);
    design->m_src_text_box.m_bg = tavix::glps::Fill(tavix::base::Color4<unsigned char>(200, 0, 0, 255));
    const boost::shared_ptr<Connector> c = New(k.type, Terminal(start), Terminal(P(160, 100)), design);
    Draw(c);
    // Inside the square, above and below the line: its corners and beside the start.
    for (const P& p : {P(32, 92), P(47, 92), P(32, 107), P(47, 107), P(36, 100)}) {
      const std::array<int, 4> pixel = ReadPixel(p.x, p.y);
      EXPECT_TRUE(k.square ? Is(pixel, background) : IsGrey(pixel))
          << k.type << " at " << p.x << "," << p.y << ": " << Describe(pixel);
    }
    // Just outside it.
    for (const P& p : {P(31, 92), P(32, 91), P(48, 107), P(47, 108)})
      EXPECT_TRUE(IsGrey(ReadPixel(p.x, p.y))) << k.type << " at " << p.x << "," << p.y;
    EXPECT_TRUE(Near(ReadPixel(100, 100), 0, 0, 255)) << k.type;
  }
}

TEST_F(ConnectorPixelTest, AConnectorWhoseSourcePartIsGoneIsNeitherDrawnNorPicked) {
  // A part of 100 x 40 at (0, 80): its right joint is (101, 100).
  boost::shared_ptr<tavix::apl::Part> part = MakePart(P(0, 80));
  const boost::shared_ptr<Connector> c =
      New(Connector::TYPE_NORMAL, Terminal(Terminal::JOINT_RIGHT_CENTER, part), Terminal(P(190, 100)),
          MakeDesign(10));
  ASSERT_EQ((std::vector<P>{P(101, 100), P(190, 100)}), Vertices(*c));
  Draw(c);
  EXPECT_TRUE(Near(ReadPixel(130, 100), 0, 0, 255));
  EXPECT_EQ(c->GetScene().lock().get(), PickAt(130, 100));

  part.reset();
  EXPECT_FALSE(c->IsDrawable());
  Draw(c);
  EXPECT_TRUE(IsGrey(ReadPixel(130, 100))) << Describe(ReadPixel(130, 100));
  EXPECT_EQ(nullptr, PickAt(130, 100));
}

}  // namespace
