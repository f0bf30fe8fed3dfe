// Parts drawn and picked off-screen, and the outlines of the four shapes.
#include <vector>

#include <gtest/gtest.h>

#include "SheetView.h"
#include "fixtures/PartSamples.h"
#include "fixtures/ViewScenes.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/PartImpl.h"
#include "tavix/apl/Setting.h"
#include "tavix/zere/Outline.h"

namespace {

using tavix::apl::ImageType;
using tavix::apl::Part;
using tavix::apl::PartImpl;
using tavix::base::Point2;
using tavix::test::NamedScene;
using tavix::test::Near;
using tavix::test::ReadPixel;
using tavix::test::SampleDesign;
using tavix::test::SampleInfo;

// A part at (60, 80) with an 80 x 40 panel: the panel covers pixels 60..139 and 80..119, the breakmark
// 50..59 and 110..119.
class PartDrawTest : public tavix::test::SheetViewFixture {
 protected:
  void TearDown() override {
    tavix::apl::DocumentManager::Instance()->SetDebugging(false);
    tavix::apl::DocumentManager::Destroy();
    SheetViewFixture::TearDown();
  }
  boost::shared_ptr<PartImpl> NewPart(boost::shared_ptr<tavix::apl::PartInfo> info,
                                      boost::shared_ptr<tavix::apl::PartDesign> design = SampleDesign()) {
    const boost::shared_ptr<PartImpl> part =
        boost::dynamic_pointer_cast<PartImpl>(Part::New(info, design, m_plane.get()));
    part->SetOrigin(Point2<int>(60, 80));
    return part;
  }
  void Draw(const boost::shared_ptr<PartImpl>& part) {
    m_scene = boost::make_shared<NamedScene>(part->GetScene().lock());
    Render(m_scene);
  }
  tavix::core::Scene* PickAt(int x, int y) { return m_view->Pick(Point2<int>(x, y), 3, m_window.dc()); }
  static bool IsGrey(const std::array<int, 4>& p) { return Near(p, 128, 128, 128); }
  static bool IsFill(const std::array<int, 4>& p) { return Near(p, 180, 200, 255); }
  static bool IsBlack(const std::array<int, 4>& p) { return Near(p, 0, 0, 0, 30); }
  // The selection colour (235, 235, 80) at alpha 200 over whatever lies below: yellow, not grey or blue.
  static bool IsSelection(const std::array<int, 4>& p) { return p[0] > 190 && p[1] > 190 && p[2] < 150; }

  boost::shared_ptr<tavix::core::Scene> m_scene;
};

}  // namespace

TEST_F(PartDrawTest, ASelectedPartsOutlineIsInTheSelectionColourAndTwoWider) {
  const boost::shared_ptr<PartImpl> part = NewPart(SampleInfo(ImageType::IT_PROCESS));
  Draw(part);
  EXPECT_TRUE(IsBlack(ReadPixel(61, 100)));
  EXPECT_TRUE(IsFill(ReadPixel(63, 100)));
  EXPECT_TRUE(IsFill(ReadPixel(66, 86)));
  part->SetSelectionState(tavix::apl::SelectableEntity::SS_SINGLE);
  Draw(part);
  EXPECT_TRUE(IsSelection(ReadPixel(61, 100)));
  EXPECT_TRUE(IsSelection(ReadPixel(63, 100)));
  EXPECT_TRUE(IsFill(ReadPixel(66, 86)));
  EXPECT_TRUE(IsGrey(ReadPixel(57, 100)));
}

TEST_F(PartDrawTest, TheBreakmarkShowsOnlyWhileDebuggingWhiteOrInTheCheckedColour) {
  const boost::shared_ptr<PartImpl> part = NewPart(SampleInfo(ImageType::IT_PROCESS));
  part->SetChecked(true);
  Draw(part);
  EXPECT_TRUE(IsGrey(ReadPixel(55, 115)));

  tavix::apl::DocumentManager::Instance()->SetDebugging(true);
  Draw(part);
  // (255, 100, 250) at alpha 240 over grey.
  const std::array<int, 4> checked = ReadPixel(55, 115);
  EXPECT_TRUE(checked[0] > 230 && checked[1] < 130 && checked[2] > 230)
      << checked[0] << " " << checked[1] << " " << checked[2];
  part->SetChecked(false);
  Draw(part);
  EXPECT_TRUE(Near(ReadPixel(55, 115), 255, 255, 255));

  // The start part never shows it.
  const boost::shared_ptr<PartImpl> start = NewPart(tavix::test::StartPartInfo());
  start->SetChecked(true);
  Draw(start);
  EXPECT_TRUE(IsGrey(ReadPixel(55, 115)));
}

TEST_F(PartDrawTest, AHighlightFrameInTheHighlightColourThatIsNeverPicked) {
  tavix::apl::Setting::Instance()->SetHighlightColor(tavix::test::Rgba(0, 200, 0, 255));
  const boost::shared_ptr<PartImpl> part = NewPart(SampleInfo(ImageType::IT_PROCESS));
  // The frame: 121 x 80 at (-20, -20) in the panel, outline 5 wide: pixels 40..44 on the left.
  const tavix::glps::Rectangle& frame = part->GetDrawer()->GetHighlightFrame();
  EXPECT_EQ(121, frame.GetWidth());
  EXPECT_EQ(80, frame.GetHeight());
  EXPECT_EQ(Point2<int>(-20, -20), frame.GetPosition());
  Draw(part);
  EXPECT_TRUE(IsGrey(ReadPixel(42, 100)));
  part->SetHighlighted(true);
  Draw(part);
  EXPECT_TRUE(Near(ReadPixel(42, 100), 0, 200, 0));
  EXPECT_TRUE(Near(ReadPixel(100, 62), 0, 200, 0));
  EXPECT_TRUE(IsFill(ReadPixel(66, 86)));

  EXPECT_EQ(nullptr, PickAt(42, 100));
  EXPECT_EQ(part->GetScene().lock().get(), PickAt(66, 86));
  // The frame keeps its colour after the pick.
  Draw(part);
  EXPECT_TRUE(Near(ReadPixel(42, 100), 0, 200, 0));
}

TEST_F(PartDrawTest, ThePredefinedProcessBarsMoveInWithTheWiderOutline) {
  const boost::shared_ptr<PartImpl> part = NewPart(SampleInfo(ImageType::IT_PRED_PROCESS));
  const tavix::apl::pd::PredProcessDrawer& drawer =
      dynamic_cast<const tavix::apl::pd::PredProcessDrawer&>(*part->GetDrawer());
  Draw(part);
  // Inset 8; the right bar at 80 - 2 - 8.
  EXPECT_EQ(Point2<int>(8, 2), drawer.GetLeftBar().GetPosition());
  EXPECT_EQ(Point2<int>(70, 2), drawer.GetRightBar().GetPosition());
  EXPECT_EQ(36, drawer.GetLeftBar().GetHeight());
  EXPECT_EQ(2, drawer.GetLeftBar().GetWidth());
  EXPECT_TRUE(IsBlack(ReadPixel(69, 100)));
  EXPECT_TRUE(IsBlack(ReadPixel(131, 100)));
  EXPECT_TRUE(IsFill(ReadPixel(72, 100)));
  part->SetSelectionState(tavix::apl::SelectableEntity::SS_MULTIPLE);
  Draw(part);
  EXPECT_EQ(Point2<int>(8, 4), drawer.GetLeftBar().GetPosition());
  EXPECT_EQ(Point2<int>(70, 4), drawer.GetRightBar().GetPosition());
  EXPECT_EQ(32, drawer.GetRightBar().GetHeight());

  // A panel lower than twice the outline: bars of height 0.
  const boost::shared_ptr<PartImpl> low =
      NewPart(SampleInfo(ImageType::IT_PRED_PROCESS), SampleDesign(80, 6));
  low->SetSelectionState(tavix::apl::SelectableEntity::SS_SINGLE);
  Draw(low);
  EXPECT_EQ(
      0, dynamic_cast<const tavix::apl::pd::PredProcessDrawer&>(*low->GetDrawer()).GetLeftBar().GetHeight());
}

TEST_F(PartDrawTest, HitBreakmarkIncludesTheBorderAndWidensByTheAperture) {
  const boost::shared_ptr<PartImpl> part = NewPart(SampleInfo(ImageType::IT_PROCESS));
  struct Case {
    int aperture, x, y;
    bool hit;
  };
  const Case cases[] = {{0, 50, 110, true},  {0, 60, 120, true}, {0, 55, 115, true}, {0, 49, 110, false},
                        {0, 61, 115, false}, {1, 49, 109, true}, {1, 62, 115, false}};
  for (const Case& c : cases)
    EXPECT_EQ(c.hit, part->HitBreakmark(c.aperture, Point2<int>(c.x, c.y)))
        << c.aperture << " " << c.x << "," << c.y;
}

TEST_F(PartDrawTest, APartOutsideTheViewportOrWithoutDrawerDrawsAndPicksNothing) {
  const boost::shared_ptr<PartImpl> far = NewPart(SampleInfo(ImageType::IT_PROCESS));
  far->SetOrigin(Point2<int>(300, 80));
  Draw(far);
  EXPECT_EQ(nullptr, PickAt(199, 100));
  const boost::shared_ptr<PartImpl> loaded = boost::make_shared<PartImpl>();
  Draw(loaded);
  EXPECT_EQ(nullptr, PickAt(66, 86));
  EXPECT_TRUE(IsGrey(ReadPixel(66, 86)));
  // The part's bounding box in world coordinates: plane (60, 80)-(140, 120) is world (-40, 20)-(40, -20).
  const boost::shared_ptr<PartImpl> part = NewPart(SampleInfo(ImageType::IT_PROCESS, "P"));
  const tavix::base::Box3<double> box = part->BoundingBox();
  EXPECT_NEAR(-40, box.m_lower.x, 1);
  EXPECT_NEAR(40, box.m_upper.x, 1);
  EXPECT_NEAR(-20, box.m_lower.y, 1);
  EXPECT_NEAR(20, box.m_upper.y, 1);
}

TEST_F(PartDrawTest, OutlinesOfTheFourShapes) {
  typedef std::vector<Point2<double> > Outline;
  const Outline rectangle = {Point2<double>(0, 0), Point2<double>(0, 40), Point2<double>(80, 40),
                             Point2<double>(80, 0)};
  const Outline rhombus = {Point2<double>(40, 0), Point2<double>(0, 20), Point2<double>(40, 40),
                           Point2<double>(80, 20)};
  Outline rounded;
  tavix::glps::GenerateRectangleRVertices(20, tavix::base::Box2<int>(Point2<int>(0, 0), Point2<int>(80, 40)),
                                          rounded);
  ASSERT_EQ(84u, rounded.size());
  EXPECT_EQ(Point2<double>(80, 20), rounded.front());
  const struct {
    ImageType::Value image;
    const Outline* outline;
  } cases[] = {{ImageType::IT_TERMINATOR, &rounded},
               {ImageType::IT_PROCESS, &rectangle},
               {ImageType::IT_PRED_PROCESS, &rectangle},
               {ImageType::IT_DECISION, &rhombus}};
  for (const auto& c : cases) {
    Outline out = {Point2<double>(-1, -1)};  // appended to, not replaced
    NewPart(SampleInfo(c.image))->GetDrawer()->GetOutline(out);
    Outline expected = {Point2<double>(-1, -1)};
    expected.insert(expected.end(), c.outline->begin(), c.outline->end());
    EXPECT_EQ(expected, out) << c.image;
  }
}
