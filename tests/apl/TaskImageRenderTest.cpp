// Task images rendered from a task view on a real off-screen context: the images written per page,
// the index entry with the parts' pixel boxes, the view left as it was, and the files a failure leaves.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "TiiFixture.h"
#include "WinViewFixture.h"
#include "fixtures/CatchException.h"
#include "fixtures/PartSamples.h"
#include "fixtures/SpecialFiles.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/SaveTaskImage.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/TiiManager.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/base/Exception.h"
#include "tavix/os/Directory.h"
#include "tavix/os/Message.h"
#include "tavix/os/Window.h"

namespace {

using tavix::apl::Part;
using tavix::apl::SketchPlane;
using tavix::apl::TaskImageInfo;
using tavix::apl::TiiManager;
using tavix::base::Box2;
using tavix::base::Point2;
using tavix::base::Size2;
using tavix::test::TestView;

// An A4 portrait page at scale 1, in sheet units.
const int kPageW = 840;
const int kPageH = 1188;
// The sample parts' panel.
const int kPartW = 80;
const int kPartH = 40;

// What one image should show: its file name and, per part (by its place in the chart's list of added
// parts), the part's box in the image's pixels.
struct ExpectedPart {
  int index;
  Box2<int> box;
};
struct ExpectedImage {
  std::string name;
  std::vector<ExpectedPart> parts;
};

Box2<int> PixelBox(int x, int y) {
  return Box2<int>(Point2<int>(x, y), Point2<int>(x + kPartW, y + kPartH));
}

class TaskImageRenderTest : public tavix::test::WinViewFixture {
 protected:
  // A view on the program "prog" with no part (the start part taken out).
  boost::shared_ptr<TestView> EmptyChart(const std::string& name = "prog") {
    boost::shared_ptr<TestView> view = OpenView(name);
    tavix::apl::TaskInfo info;
    info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
    view->GetDocument()->SetTaskInfo(info);
    for (const boost::shared_ptr<Part>& part : tavix::test::Kinds(*view).parts) {
      view->GetDocument()->GetRepository()->Remove(part.get());
      view->GetVEScenes()->Remove(part.get());
    }
    return view;
  }

  // A sample part (80 x 40, light blue fill) with its top-left corner at (x, y) on the sheet; its id.
  int AddPart(TestView& view, int x, int y) {
    boost::shared_ptr<Part> part =
        Part::New(tavix::test::SampleInfo(tavix::apl::ImageType::IT_PROCESS, "A"),
                  tavix::test::SampleDesign(kPartW, kPartH), view.GetSketchPlane());
    part->SetOrigin(Point2<int>(x, y));
    const int id = view.GetDocument()->GetRepository()->Add(part);
    part->SetZOrder(id);
    view.GetVEScenes()->Add(part);
    m_parts.push_back(part);
    return id;
  }

  std::string Dir() const { return m_files.m_project.path() + "/"; }

  // The names in a directory, sorted.
  static std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> names;
    tavix::os::ListDirectory(dir, "*", names);
    std::sort(names.begin(), names.end());
    return names;
  }

  static std::vector<TaskImageInfo> ReadIndex(const std::string& dir) {
    TiiManager tiim(dir + TiiManager::kFileName);
    EXPECT_TRUE(tiim.Load());
    return tiim.GetImageInfos();
  }

  // The index entry equals the expected images, each part box within one pixel.
  void ExpectEntry(const TaskImageInfo& entry, const std::string& design, const std::vector<int>& ids,
                   const std::vector<ExpectedImage>& images, const std::string& what) {
    EXPECT_EQ(design, entry.m_design_filename) << what;
    ASSERT_EQ(images.size(), entry.m_image_datas.size()) << what;
    for (std::size_t i = 0; i < images.size(); ++i) {
      const TaskImageInfo::ImageData& image = entry.m_image_datas[i];
      EXPECT_EQ(images[i].name, image.m_image_name) << what;
      ASSERT_EQ(images[i].parts.size(), image.m_part_datas.size()) << what << " " << image.m_image_name;
      for (std::size_t k = 0; k < images[i].parts.size(); ++k) {
        const TaskImageInfo::PartData& part = image.m_part_datas[k];
        const Box2<int>& box = images[i].parts[k].box;
        EXPECT_EQ(ids[images[i].parts[k].index], part.m_step_id)
            << what << " " << image.m_image_name << " " << k;
        EXPECT_NEAR(box.m_lower.x, part.m_box.m_lower.x, 1) << what << " " << image.m_image_name << " " << k;
        EXPECT_NEAR(box.m_lower.y, part.m_box.m_lower.y, 1) << what << " " << image.m_image_name << " " << k;
        EXPECT_NEAR(box.m_upper.x, part.m_box.m_upper.x, 1) << what << " " << image.m_image_name << " " << k;
        EXPECT_NEAR(box.m_upper.y, part.m_box.m_upper.y, 1) << what << " " << image.m_image_name << " " << k;
      }
    }
  }

  std::vector<boost::shared_ptr<Part> > m_parts;
};

// Ids of the parts added, in order.
typedef std::vector<Point2<int> > Origins;

TEST_F(TaskImageRenderTest, OneImagePerPageThatHoldsAPartsCentre) {
  const Box2<int> a4(Point2<int>(0, 0), Point2<int>(kPageW, kPageH));
  struct Case {
    const char* what;
    Origins parts;
    std::vector<ExpectedImage> images;
    Box2<int> frame;
  } const cases[] = {
      {"one page",
       {Point2<int>(100, 200), Point2<int>(600, 1000)},
       {{"prog_0_0.jpg", {{0, PixelBox(100, 200)}, {1, PixelBox(600, 1000)}}}},
       a4},
      // Centre (840, 120): the second page's, its box reaching 40 pixels left of that image.
      {"a part across two pages",
       {Point2<int>(100, 100), Point2<int>(800, 100)},
       {{"prog_0_0.jpg", {{0, PixelBox(100, 100)}}}, {"prog_0_1.jpg", {{1, PixelBox(-40, 100)}}}},
       a4},
      {"top-left and bottom-right pages of 3 x 3",
       {Point2<int>(100, 100), Point2<int>(2 * kPageW + 100, 2 * kPageH + 100)},
       {{"prog_0_0.jpg", {{0, PixelBox(100, 100)}}}, {"prog_2_2.jpg", {{1, PixelBox(100, 100)}}}},
       a4},
      {"negative coordinates",
       {Point2<int>(-500, -300), Point2<int>(100, 100)},
       {{"prog_0_0.jpg", {{0, PixelBox(kPageW - 500, kPageH - 300)}}},
        {"prog_1_1.jpg", {{1, PixelBox(100, 100)}}}},
       a4},
      // Pages from (-20, 5): centres (740, 1120) and (870, 1210) lie in pages (0, 0) and (1, 1), whose
      // top-left corners are (-20, 5) and (820, 1193).
      {"a frame away from the origin",
       {Point2<int>(700, 1100), Point2<int>(830, 1190)},
       {{"prog_0_0.jpg", {{0, PixelBox(720, 1095)}}}, {"prog_1_1.jpg", {{1, PixelBox(10, -3)}}}},
       Box2<int>(Point2<int>(-20, 5), Point2<int>(kPageW - 20, kPageH + 5))},
      // 2,000,000,000 = 840 x 2,380,952 + 320 = 1,188 x 1,683,501 + 812: two pages of a range of
      // millions, and only those two are visited.
      {"parts far apart",
       {Point2<int>(0, 0), Point2<int>(2000000000, 2000000000)},
       {{"prog_0_0.jpg", {{0, PixelBox(0, 0)}}}, {"prog_1683501_2380952.jpg", {{1, PixelBox(320, 812)}}}},
       a4},
  };
  tavix::test::HangGuard guard(120);
  for (const Case& c : cases) {
    tavix::test::TempDir dir;
    const std::string design = dir / "prog.design";
    boost::shared_ptr<TestView> view = EmptyChart("chart" + std::to_string(&c - cases));
    view->GetSketchPlane()->SetFrame(c.frame);
    std::vector<int> ids;
    for (const Point2<int>& origin : c.parts)
      ids.push_back(AddPart(*view, origin.x, origin.y));
    tavix::apl::SaveTaskImage(view.get(), design);

    std::vector<std::string> expected_files;
    for (const ExpectedImage& image : c.images)
      expected_files.push_back(image.name);
    expected_files.push_back("task_image_infos.xml");
    std::sort(expected_files.begin(), expected_files.end());
    EXPECT_EQ(expected_files, Listing(dir.path())) << c.what;
    const std::vector<TaskImageInfo> index = ReadIndex(dir.path() + "/");
    ASSERT_EQ(1u, index.size()) << c.what;
    ExpectEntry(index[0], "prog.design", ids, c.images, c.what);
  }
}

TEST_F(TaskImageRenderTest, AnImageHasThePagesSizeAndThePartsFillInsideItsListedBox) {
  boost::shared_ptr<TestView> view = EmptyChart();
  AddPart(*view, 300, 500);
  AddPart(*view, kPageW + 20, 30);
  tavix::apl::SaveTaskImage(view.get(), m_files.Design("prog"));
  const std::vector<TaskImageInfo> index = ReadIndex(Dir());
  ASSERT_EQ(1u, index.size());
  ASSERT_EQ(2u, index[0].m_image_datas.size());
  for (const TaskImageInfo::ImageData& data : index[0].m_image_datas) {
    const cv::Mat image = cv::imread(Dir() + data.m_image_name, cv::IMREAD_COLOR);
    ASSERT_FALSE(image.empty()) << data.m_image_name;
    EXPECT_EQ(kPageW, image.cols) << data.m_image_name;
    EXPECT_EQ(kPageH, image.rows) << data.m_image_name;
    ASSERT_EQ(1u, data.m_part_datas.size());
    const Box2<int> box = data.m_part_datas[0].m_box;
    // Inside the outline, away from the label: the sample fill (180, 200, 255); blue, green, red here.
    for (const Point2<int>& p : {Point2<int>(box.m_lower.x + 8, box.m_lower.y + 6),
                                 Point2<int>(box.m_upper.x - 8, box.m_upper.y - 6)}) {
      const cv::Vec3b pixel = image.at<cv::Vec3b>(p.y, p.x);
      EXPECT_NEAR(255, pixel[0], 12) << data.m_image_name;
      EXPECT_NEAR(200, pixel[1], 12) << data.m_image_name;
      EXPECT_NEAR(180, pixel[2], 12) << data.m_image_name;
    }
    // Below it, the window's background (230, 235, 255).
    const cv::Vec3b outside = image.at<cv::Vec3b>(box.m_upper.y + 20, box.m_lower.x + 8);
    EXPECT_NEAR(255, outside[0], 12) << data.m_image_name;
    EXPECT_NEAR(235, outside[1], 12) << data.m_image_name;
    EXPECT_NEAR(230, outside[2], 12) << data.m_image_name;
  }
}

TEST_F(TaskImageRenderTest, AChartWithoutPartsWritesAndDeletesNothing) {
  boost::shared_ptr<TestView> view = EmptyChart();
  tavix::test::WriteFile(Dir() + "prog_0_0.jpg", "old image");
  {
    TiiManager tiim(Dir() + TiiManager::kFileName);
    tiim.Insert(tavix::test::Entry("prog.design", {"prog_0_0.jpg"}));
    ASSERT_TRUE(tiim.SaveKeeping("prog.design"));
  }
  const std::string index = tavix::test::ReadFile(Dir() + TiiManager::kFileName);
  const std::vector<std::string> before = Listing(Dir());
  tavix::apl::SaveTaskImage(view.get(), m_files.Design("prog"));
  EXPECT_EQ(before, Listing(Dir()));
  EXPECT_EQ(index, tavix::test::ReadFile(Dir() + TiiManager::kFileName));
  EXPECT_EQ("old image", tavix::test::ReadFile(Dir() + "prog_0_0.jpg"));
}

TEST_F(TaskImageRenderTest, ANewImageSetReplacesTheProgramsOldOne) {
  boost::shared_ptr<TestView> view = EmptyChart();
  ASSERT_TRUE(view->GetDocument()->Save());
  AddPart(*view, 100, 100);
  AddPart(*view, 100, kPageH + 100);
  tavix::apl::SaveTaskImage(view.get(), m_files.Design("prog"));
  ASSERT_TRUE(tavix::test::Exists(Dir() + "prog_1_0.jpg"));
  // The lower part moves up: its old image goes, and so do the files of the older image form.
  m_parts[1]->SetOrigin(Point2<int>(400, 100));
  tavix::test::WriteFile(Dir() + "prog.bmp", "legacy");
  tavix::test::WriteFile(Dir() + "prog.partCoord", "legacy");
  tavix::apl::SaveTaskImage(view.get(), m_files.Design("prog"));
  EXPECT_FALSE(tavix::test::Exists(Dir() + "prog_1_0.jpg"));
  EXPECT_FALSE(tavix::test::Exists(Dir() + "prog.bmp"));
  EXPECT_FALSE(tavix::test::Exists(Dir() + "prog.partCoord"));
  EXPECT_TRUE(tavix::test::Exists(Dir() + "prog_0_0.jpg"));
  const std::vector<TaskImageInfo> index = ReadIndex(Dir());
  ASSERT_EQ(1u, index.size());
  ASSERT_EQ(1u, index[0].m_image_datas.size());
  EXPECT_EQ("prog_0_0.jpg", index[0].m_image_datas[0].m_image_name);
  EXPECT_EQ(2u, index[0].m_image_datas[0].m_part_datas.size());
}

// The new images take their names only after the index is saved: when the second cannot be written,
// the index and both images it lists stay as the last save left them, and nothing else is left behind.
TEST_F(TaskImageRenderTest, AFailedRenderKeepsTheListedImages) {
  boost::shared_ptr<TestView> view = EmptyChart();
  ASSERT_TRUE(view->GetDocument()->Save());
  const int first = AddPart(*view, 100, 100);
  const int second = AddPart(*view, 100, kPageH + 100);
  tavix::apl::SaveTaskImage(view.get(), m_files.Design("prog"));
  const std::string first_image = tavix::test::ReadFile(Dir() + "prog_0_0.jpg");
  const std::string second_image = tavix::test::ReadFile(Dir() + "prog_1_0.jpg");
  ASSERT_FALSE(first_image.empty());
  // Both parts move: the first within its page, the second onto a page whose image cannot be written.
  m_parts[0]->SetOrigin(Point2<int>(300, 500));
  m_parts[1]->SetOrigin(Point2<int>(kPageW + 100, 100));
  ASSERT_EQ(0, ::mkdir((Dir() + "prog_0_1.jpg").c_str(), 0700));
  const std::vector<std::string> before = Listing(Dir());
  const tavix::base::Exception e =
      tavix::test::CatchException([&] { tavix::apl::SaveTaskImage(view.get(), m_files.Design("prog")); });
  EXPECT_EQ("TAVIX GENERAL ERROR           : [ 1 == rc ]", e.message);
  const std::vector<TaskImageInfo> index = ReadIndex(Dir());
  ASSERT_EQ(1u, index.size());
  ExpectEntry(index[0], "prog.design", {first, second},
              {{"prog_0_0.jpg", {{0, PixelBox(100, 100)}}}, {"prog_1_0.jpg", {{1, PixelBox(100, 100)}}}},
              "kept");
  EXPECT_TRUE(first_image == tavix::test::ReadFile(Dir() + "prog_0_0.jpg"));
  EXPECT_TRUE(second_image == tavix::test::ReadFile(Dir() + "prog_1_0.jpg"));
  EXPECT_EQ(before, Listing(Dir()));

  // Once the name is free the same save goes through, and only the program's files are there.
  ASSERT_EQ(0, ::rmdir((Dir() + "prog_0_1.jpg").c_str()));
  tavix::apl::SaveTaskImage(view.get(), m_files.Design("prog"));
  ExpectEntry(ReadIndex(Dir())[0], "prog.design", {first, second},
              {{"prog_0_0.jpg", {{0, PixelBox(300, 500)}}}, {"prog_0_1.jpg", {{1, PixelBox(100, 100)}}}},
              "new");
  EXPECT_FALSE(first_image == tavix::test::ReadFile(Dir() + "prog_0_0.jpg"));
  EXPECT_EQ((std::vector<std::string>{"prog.design", "prog.output", "prog_0_0.jpg", "prog_0_1.jpg",
                                      "task_image_infos.xml"}),
            Listing(Dir()));
}

TEST_F(TaskImageRenderTest, ADirectoryNamedBmpStillConverts) {
  boost::shared_ptr<TestView> view = EmptyChart();
  const int id = AddPart(*view, 10, 20);
  const std::string dir = Dir() + "bmp/";
  ASSERT_EQ(0, ::mkdir(dir.c_str(), 0700));
  tavix::apl::SaveTaskImage(view.get(), dir + "prog.design");
  EXPECT_EQ((std::vector<std::string>{"prog_0_0.jpg", "task_image_infos.xml"}), Listing(dir));
  const std::vector<TaskImageInfo> index = ReadIndex(dir);
  ASSERT_EQ(1u, index.size());
  ExpectEntry(index[0], "prog.design", {id}, {{"prog_0_0.jpg", {{0, PixelBox(10, 20)}}}}, "bmp");
}

TEST_F(TaskImageRenderTest, SavingUnderANewNameListsTheNewImages) {
  boost::shared_ptr<TestView> view = EmptyChart();
  const int id = AddPart(*view, 10, 20);
  ASSERT_TRUE(view->GetDocument()->Save());
  ASSERT_TRUE(view->GetDocument()->SaveAs(m_files.Design("renamed")));
  const std::vector<TaskImageInfo> index = ReadIndex(Dir());
  ASSERT_EQ(2u, index.size());
  ExpectEntry(index[0], "prog.design", {id}, {{"prog_0_0.jpg", {{0, PixelBox(10, 20)}}}}, "old name");
  ExpectEntry(index[1], "renamed.design", {id}, {{"renamed_0_0.jpg", {{0, PixelBox(10, 20)}}}}, "new name");
  EXPECT_TRUE(tavix::test::Exists(Dir() + "renamed_0_0.jpg"));
  EXPECT_TRUE(tavix::test::Exists(m_files.Design("renamed")));
}

TEST_F(TaskImageRenderTest, ADamagedIndexIsKeptAsideAndReplaced) {
  boost::shared_ptr<TestView> view = EmptyChart();
  const int id = AddPart(*view, 10, 20);
  tavix::test::WriteFile(Dir() + TiiManager::kFileName, "<not an index");
  ASSERT_TRUE(view->GetDocument()->Save());
  EXPECT_EQ("<not an index", tavix::test::ReadFile(Dir() + "task_image_infos.xml.bad"));
  const std::vector<TaskImageInfo> index = ReadIndex(Dir());
  ASSERT_EQ(1u, index.size());
  ExpectEntry(index[0], "prog.design", {id}, {{"prog_0_0.jpg", {{0, PixelBox(10, 20)}}}}, "damaged");
}

// Nothing but the images is left beside the design file (no bitmap, no image waiting for its name),
// whether the images are all written or the second cannot be (its name taken by a directory, a FIFO or
// another file that is not a regular one, none of which is waited on or replaced); after a failure the
// first image has not taken its name either, and the save writes neither program file.
TEST_F(TaskImageRenderTest, NothingButTheImagesIsLeftAfterSuccessOrFailure) {
  tavix::test::HangGuard guard;
  std::vector<const tavix::test::SpecialCase*> cases{nullptr};
  for (const tavix::test::SpecialCase& c : tavix::test::SpecialCases())
    cases.push_back(&c);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const tavix::test::SpecialCase* special = cases[k];
    const std::string name = special ? "fails" + std::to_string(k) : "works";
    const bool fails = special != nullptr;
    boost::shared_ptr<TestView> view = EmptyChart(name);
    AddPart(*view, 10, 20);
    AddPart(*view, kPageW + 10, 20);
    const std::string blocked = Dir() + name + "_0_1.jpg";
    if (special)
      tavix::test::MakeSpecialFile(special->kind, blocked);
    EXPECT_EQ(!fails, view->GetDocument()->Save()) << name;
    for (const std::string& file : Listing(Dir())) {
      EXPECT_EQ(std::string::npos, file.find(".bmp")) << file;
      EXPECT_NE('.', file[0]) << file;
    }
    EXPECT_EQ(!fails, tavix::test::Exists(Dir() + name + "_0_0.jpg")) << name;
    EXPECT_EQ(fails, tavix::test::ReadFile(m_files.Output(name)).empty()) << name;
    EXPECT_EQ(fails, tavix::test::ReadFile(m_files.Design(name)).empty()) << name;
    if (special) {
      EXPECT_TRUE(tavix::test::IsSpecialFile(special->kind, blocked)) << special->name;
      const tavix::base::Exception e =
          tavix::test::CatchException([&] { tavix::apl::SaveTaskImage(view.get(), m_files.Design(name)); });
      EXPECT_EQ("TAVIX GENERAL ERROR           : [ 1 == rc ]", e.message) << special->name;
    }
  }
}

TEST_F(TaskImageRenderTest, TheViewAndTheWindowsPictureAreAsBefore) {
  for (const bool fails : {false, true}) {
    const std::string name = fails ? "fails" : "works";
    boost::shared_ptr<TestView> view = EmptyChart(name);
    AddPart(*view, 10, 20);
    AddPart(*view, kPageW + 10, 20);
    if (fails) {
      ASSERT_EQ(0, ::mkdir((Dir() + name + "_0_1.jpg").c_str(), 0700));
    }
    view->Zoom(1.7);
    view->GetCore()->Pan(tavix::base::Vector2<int>(-30, 12));
    SketchPlane::FrameSetting frame;
    frame.m_type = 1;
    frame.m_direction = 1;
    frame.m_scale = 0.5;
    view->GetSketchPlane()->SetFrameSetting(frame);
    // Drawn first, in world units through the window's GL viewport as it stands.
    const tavix::base::Point3<double> centre =
        view->GetCore()->ScreenToWorld(Point2<int>(kWidth / 2, kHeight / 2));
    boost::shared_ptr<tavix::test::FillEntity> marker(new tavix::test::FillEntity(
        "marker", nullptr, centre.x - 30, centre.y - 15, centre.x + 30, centre.y + 15));
    view->GetCore()->GetScenes()->insert(view->GetCore()->GetScenes()->begin(), marker->m_scene);
    tavix::core::View::Setting before;
    view->GetCore()->GetSetting(before);
    view->Render();
    ASSERT_EQ(200, tavix::test::FrontPixel(view->GetHWnd(), kWidth / 2, kHeight / 2)[0]);
    tavix::os::Image picture;
    ASSERT_TRUE(tavix::os::GetFrontImage(view->GetHWnd(), picture));

    // From inside the view's input, where the window's context is current.
    std::string error;
    tavix::test::InInput(*view, [&](tavix::apl::WinView& v) {
      try {
        tavix::apl::SaveTaskImage(&v, m_files.Design(name));
      } catch (const tavix::base::Exception& e) {
        error = e.message;
      }
    });
    EXPECT_EQ(fails ? "TAVIX GENERAL ERROR           : [ 1 == rc ]" : "", error);

    tavix::core::View::Setting after;
    view->GetCore()->GetSetting(after);
    EXPECT_EQ(before.screen_size, after.screen_size) << name;
    EXPECT_EQ(before.viewing_pos.m_o, after.viewing_pos.m_o) << name;
    EXPECT_EQ(before.viewing_size, after.viewing_size) << name;
    EXPECT_EQ(before.std_viewing_size, after.std_viewing_size) << name;
    const SketchPlane::FrameSetting kept = view->GetSketchPlane()->GetFrameSetting();
    EXPECT_TRUE(kept.m_is_valid) << name;
    EXPECT_EQ(1, kept.m_type) << name;
    EXPECT_EQ(1, kept.m_direction) << name;
    EXPECT_EQ(0.5, kept.m_scale) << name;
    view->Render();
    tavix::os::Image again;
    ASSERT_TRUE(tavix::os::GetFrontImage(view->GetHWnd(), again));
    EXPECT_EQ(picture.width, again.width) << name;
    EXPECT_EQ(picture.height, again.height) << name;
    EXPECT_TRUE(picture.pixels == again.pixels) << name;
  }
}

// A view never given a real size still pictures whole pages, and keeps its size.
TEST_F(TaskImageRenderTest, AViewWithoutAViewportGetsPageSizedImages) {
  boost::shared_ptr<TestView> view = EmptyChart();
  const int id = AddPart(*view, 10, 20);
  view->GetCore()->SetSetting(tavix::core::View::Setting(Size2<int>(0, 0), 100.0));
  tavix::apl::SaveTaskImage(view.get(), m_files.Design("prog"));
  const cv::Mat image = cv::imread(Dir() + "prog_0_0.jpg", cv::IMREAD_COLOR);
  ASSERT_FALSE(image.empty());
  EXPECT_EQ(kPageW, image.cols);
  EXPECT_EQ(kPageH, image.rows);
  const std::vector<TaskImageInfo> index = ReadIndex(Dir());
  ASSERT_EQ(1u, index.size());
  ExpectEntry(index[0], "prog.design", {id}, {{"prog_0_0.jpg", {{0, PixelBox(10, 20)}}}}, "no viewport");
  tavix::core::View::Setting after;
  view->GetCore()->GetSetting(after);
  EXPECT_EQ(Size2<int>(0, 0), after.screen_size);
  EXPECT_EQ(100.0, after.viewing_size);
}

TEST(TaskImageFileNameTest, TheRowComesFirst) {
  EXPECT_EQ("/d/prog_0_2.bmp", tavix::apl::TaskImageFileName("/d/prog", 0, 2, "bmp"));
  EXPECT_EQ("prog_12_3.jpg", tavix::apl::TaskImageFileName("prog", 12, 3, "jpg"));
}

}  // namespace
