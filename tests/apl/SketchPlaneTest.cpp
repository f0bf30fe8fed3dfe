// The sketch plane without drawing: page sizes, snapping, the frame and its archive form.
#include <string>

#include <gtest/gtest.h>

#include "tavix/core/RepositorySerialization.h"

#include "tavix/apl/SketchPlaneImpl.h"

#include "ArchiveText.h"
#include "SheetFixture.h"
#include "tavix/apl/WinView.h"

namespace {

using tavix::apl::SketchPlane;
using tavix::apl::SketchPlaneImpl;
using tavix::base::Box2;
using tavix::base::Point2;
using tavix::base::Point3;
using tavix::base::Size2;
using tavix::base::Vector2;

typedef tavix::test::SheetFixture SketchPlaneTest;

std::string SaveEntity(const boost::shared_ptr<tavix::core::Entity>& entity) {
  return tavix::test::SaveArchive("entity", entity);
}

boost::shared_ptr<tavix::core::Entity> LoadEntity(const std::string& xml) {
  return tavix::test::LoadArchive<tavix::core::Entity>("entity", xml);
}

// A saved plane of the given class version with the given elements after the entity base.
std::string PlaneXml(int version, const std::string& elements) {
  // clang-format off
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<!DOCTYPE boost_serialization>\n"
         "<boost_serialization signature=\"serialization::archive\" version=\"17\">\n"
         "<entity class_id=\"0\" tracking_level=\"0\" version=\"1\">\n"
         "<px class_id=\"2\" class_name=\"tavix::apl::SketchPlaneImpl\" tracking_level=\"1\" version=\"" +
         std::to_string(version) +
         "\" object_id=\"_0\">\n<Entity class_id=\"1\" tracking_level=\"1\" version=\"0\" object_id=\"_1\"></Entity>\n" + elements +
         "</px>\n</entity>\n</boost_serialization>\n";
  // clang-format on
}

}  // namespace

TEST(FrameSettingTest, PageSizes) {
  struct Case {
    int type, direction;
    double scale;
    Size2<int> size;
  };
  const Case cases[] = {
      {0, 0, 1.0, Size2<int>(840, 1188)},    // A4
      {0, 1, 1.0, Size2<int>(1188, 840)},    // A4 landscape
      {0, -2, 1.0, Size2<int>(1188, 840)},   // any direction but 0 is landscape
      {1, 0, 1.5, Size2<int>(1782, 2520)},   // A3 at 1.5
      {1, 1, 0.5, Size2<int>(840, 594)},     // A3 landscape at 0.5
      {0, 0, 0.7, Size2<int>(588, 831)},     // 831.6 truncated
      {0, 0, -0.5, Size2<int>(-420, -594)},  // truncated toward zero
      {7, 0, 1.0, Size2<int>(-1, -1)},       // unknown paper
      {0, 0, 1e7, Size2<int>(-1, -1)},       // page too large for an int
      {0, 0, std::numeric_limits<double>::quiet_NaN(), Size2<int>(-1, -1)},
  };
  for (const Case& c : cases) {
    SketchPlane::FrameSetting s;
    s.m_type = c.type, s.m_direction = c.direction, s.m_scale = c.scale;
    EXPECT_EQ(c.size, s.GetSize()) << c.type << " " << c.direction << " " << c.scale;
  }
}

TEST_F(SketchPlaneTest, ANewPlaneHoldsTheDefaultFrameAndItsOwnOriginAndView) {
  const boost::shared_ptr<SketchPlane> plane = SketchPlane::New(Point3<double>(1, 2, 3), nullptr);
  EXPECT_EQ(Box2<int>(Point2<int>(0, 0), Point2<int>(840, 1188)), plane->GetFrame());
  const SketchPlane::FrameSetting s = plane->GetFrameSetting();
  EXPECT_TRUE(s.m_is_valid);
  EXPECT_EQ(0, s.m_type);
  EXPECT_EQ(0, s.m_direction);
  EXPECT_EQ(1.0, s.m_scale);
  EXPECT_EQ(Point3<double>(1, 2, 3), plane->GetOrigin());
  EXPECT_EQ(nullptr, plane->GetView());
  EXPECT_TRUE(plane->BoundingBox().is_null());

  // Frame and setting are stored as given, neither recomputing the other.
  SketchPlane::FrameSetting a3;
  a3.m_type = 1;
  plane->SetFrameSetting(a3);
  EXPECT_EQ(Box2<int>(Point2<int>(0, 0), Point2<int>(840, 1188)), plane->GetFrame());
  Box2<int> odd;
  odd.m_lower = Point2<int>(5, 5), odd.m_upper = Point2<int>(-5, -5);
  plane->SetFrame(odd);
  EXPECT_EQ(odd, plane->GetFrame());
  EXPECT_EQ(1, plane->GetFrameSetting().m_type);
}

TEST_F(SketchPlaneTest, WithoutAViewConversionsGiveTheOriginAndNothingIsScaled) {
  const boost::shared_ptr<SketchPlane> plane = SketchPlane::New(Point3<double>(), nullptr);
  EXPECT_EQ(0.0, plane->PixelsPerUnit());
  EXPECT_EQ(Point2<int>(0, 0), plane->ToPlane(Point2<int>(30, 40)));
  EXPECT_EQ(Point2<int>(0, 0), plane->ToScreen(Point2<int>(30, 40)));
}

TEST_F(SketchPlaneTest, SnapToGridOverPointsAndBoxes) {
  const boost::shared_ptr<SketchPlane> plane = SketchPlane::New(Point3<double>(), nullptr);
  struct PointCase {
    int v;
    double distance;
    int displacement;
  };
  const PointCase points[] = {
      // clang-format off
      {7, 5, 3},     // 10 is 3 away, 0 is 7 away
      {5, 6, -5},    // a tie goes to the lower multiple
      {5, 5, 0},     // 5 is not below 5
      {-3, 5, 3},    // the multiples of -3 are -10 and 0
      {-7, 5, -3},   // and of -7 too
      {20, 5, 0},    // already on the grid
      {7, 0, 0},     // distance 0 never snaps
      {7, -1, 0},
      // clang-format on
  };
  for (const PointCase& c : points) {
    EXPECT_EQ(Vector2<int>(c.displacement, c.displacement),
              plane->SnapToGrid(c.distance, Point2<int>(c.v, c.v)))
        << c.v << " " << c.distance;
  }
  // Each axis on its own.
  EXPECT_EQ(Vector2<int>(3, 0), plane->SnapToGrid(5, Point2<int>(7, 5)));

  struct BoxCase {
    int a, b;
    double distance;
    int displacement;
  };
  const BoxCase boxes[] = {
      {3, 23, 10, -3},  // ends to 0 and 20, the span keeps its length 20
      {0, 15, 10, -2},  // ends to 0 and 10 (a tie), trunc(-2.5)
      {3, 23, 3, 0},    // 3 is not below 3
      {-13, 7, 10, 3},  // ends to -10 and 10
  };
  for (const BoxCase& c : boxes) {
    EXPECT_EQ(Vector2<int>(c.displacement, c.displacement),
              plane->SnapToGrid(c.distance, Box2<int>(Point2<int>(c.a, c.a), Point2<int>(c.b, c.b))))
        << c.a << " " << c.b << " " << c.distance;
  }
}

TEST_F(SketchPlaneTest, APitchBelowAHundredthOrNotANumberNeverSnaps) {
  const boost::shared_ptr<SketchPlane> plane = SketchPlane::New(Point3<double>(), nullptr);
  for (double pitch : {0.0, 0.005, -10.0, std::numeric_limits<double>::quiet_NaN()}) {
    tavix::apl::Setting::Instance()->SetGridPitch(pitch);
    EXPECT_EQ(Vector2<int>(0, 0), plane->SnapToGrid(100, Point2<int>(7, -7))) << pitch;
    EXPECT_EQ(Vector2<int>(0, 0), plane->SnapToGrid(100, Box2<int>(Point2<int>(3, 3), Point2<int>(23, 23))))
        << pitch;
  }
  // A multiple beyond int's range is never snapped to.
  tavix::apl::Setting::Instance()->SetGridPitch(3e9);
  EXPECT_EQ(Vector2<int>(0, 0), plane->SnapToGrid(1e10, Point2<int>(INT_MAX - 1, INT_MAX - 1)));
  EXPECT_EQ(Vector2<int>(0, 0), plane->SnapToGrid(1e10, Box2<int>(Point2<int>(INT_MAX - 9, INT_MAX - 9),
                                                                  Point2<int>(INT_MAX, INT_MAX))));
}

TEST_F(SketchPlaneTest, SavedAsVersionThreeAndLoadedBack) {
  const boost::shared_ptr<SketchPlane> plane = SketchPlane::New(Point3<double>(4, 5, 6), nullptr);
  SketchPlane::FrameSetting s;
  s.m_is_valid = false, s.m_type = 1, s.m_direction = 1, s.m_scale = 0.5;
  plane->SetFrameSetting(s);
  plane->SetFrame(Box2<int>(Point2<int>(-10, 20), Point2<int>(830, 614)));
  const std::string xml = SaveEntity(plane);
  EXPECT_NE(std::string::npos, xml.find("class_name=\"tavix::apl::SketchPlaneImpl\""));
  EXPECT_NE(std::string::npos, xml.find("version=\"3\""));
  const std::string order[] = {"<Entity",
                               "<m_frame_setting.m_type>1<",
                               "<m_frame_setting.m_direction>1<",
                               "<m_frame_setting.m_scale>",
                               "<m_frame",
                               "<m_lower",
                               "<x>-10</x>",
                               "<m_frame_setting.m_is_valid>0<"};
  std::string::size_type at = 0;
  for (const std::string& element : order) {
    at = xml.find(element, at);
    ASSERT_NE(std::string::npos, at) << element;
  }

  const boost::shared_ptr<SketchPlane> loaded = boost::dynamic_pointer_cast<SketchPlane>(LoadEntity(xml));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(plane->GetFrame(), loaded->GetFrame());
  const SketchPlane::FrameSetting t = loaded->GetFrameSetting();
  EXPECT_FALSE(t.m_is_valid);
  EXPECT_EQ(1, t.m_type);
  EXPECT_EQ(1, t.m_direction);
  EXPECT_EQ(0.5, t.m_scale);
  EXPECT_EQ(Point3<double>(), loaded->GetOrigin());
  EXPECT_EQ(nullptr, loaded->GetView());
  // A loaded plane hands out its scene like a new one.
  EXPECT_FALSE(loaded->GetScene().expired());
}

TEST_F(SketchPlaneTest, OlderVersionsKeepTheDefaultsForWhatTheyLack) {
  // clang-format off
  const std::string v2_elements =
      "<m_frame_setting.m_type>1</m_frame_setting.m_type>\n"
      "<m_frame_setting.m_direction>0</m_frame_setting.m_direction>\n"
      "<m_frame_setting.m_scale>2</m_frame_setting.m_scale>\n"
      "<m_frame class_id=\"3\" tracking_level=\"0\" version=\"0\"><m_lower class_id=\"4\" tracking_level=\"0\" "
      "version=\"0\"><x>1</x><y>2</y></m_lower><m_upper><x>3</x><y>4</y></m_upper></m_frame>\n";
  // clang-format on
  for (int version : {0, 1}) {
    const boost::shared_ptr<SketchPlane> plane =
        boost::dynamic_pointer_cast<SketchPlane>(LoadEntity(PlaneXml(version, "")));
    ASSERT_TRUE(plane) << version;
    EXPECT_EQ(Box2<int>(Point2<int>(0, 0), Point2<int>(840, 1188)), plane->GetFrame());
    const SketchPlane::FrameSetting s = plane->GetFrameSetting();
    EXPECT_TRUE(s.m_is_valid);
    EXPECT_EQ(0, s.m_type);
    EXPECT_EQ(1.0, s.m_scale);
    // Saved again as version 3 with every element.
    const std::string xml = SaveEntity(plane);
    EXPECT_NE(std::string::npos,
              xml.find("class_name=\"tavix::apl::SketchPlaneImpl\" tracking_level=\"1\" version=\"3\""));
    EXPECT_NE(std::string::npos, xml.find("<m_frame_setting.m_is_valid>1</m_frame_setting.m_is_valid>"));
  }
  const boost::shared_ptr<SketchPlane> v2 =
      boost::dynamic_pointer_cast<SketchPlane>(LoadEntity(PlaneXml(2, v2_elements)));
  ASSERT_TRUE(v2);
  // The frame is loaded as stored, not recomputed.
  EXPECT_EQ(Box2<int>(Point2<int>(1, 2), Point2<int>(3, 4)), v2->GetFrame());
  EXPECT_EQ(1, v2->GetFrameSetting().m_type);
  EXPECT_EQ(2.0, v2->GetFrameSetting().m_scale);
  EXPECT_TRUE(v2->GetFrameSetting().m_is_valid);
}

TEST(WinViewSwitchesTest, GridStartsOffSnapLinesOn) {
  EXPECT_FALSE(tavix::apl::WinView::IsGridEnabled());
  EXPECT_TRUE(tavix::apl::WinView::IsSnapLinesEnabled());
  tavix::apl::WinView::EnableGrid(true);
  tavix::apl::WinView::EnableSnapLines(false);
  EXPECT_TRUE(tavix::apl::WinView::IsGridEnabled());
  EXPECT_FALSE(tavix::apl::WinView::IsSnapLinesEnabled());
  tavix::apl::WinView::EnableGrid(false);
  tavix::apl::WinView::EnableSnapLines(true);
}
