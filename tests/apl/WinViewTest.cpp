#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WinViewFixture.h"
#include "fixtures/CatchException.h"
#include "fixtures/GlCheck.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/base/Exception.h"
#include "tavix/os/GlContext.h"
#include "tavix/os/Message.h"

namespace {

using tavix::apl::Document;
using tavix::apl::DocumentManager;
using tavix::apl::WinView;
using tavix::base::Point2;
using tavix::base::Point3;
using tavix::base::Size2;
using tavix::test::FillEntity;
using tavix::test::FrontPixel;
using tavix::test::TestView;

typedef std::array<int, 3> Rgb;
const Rgb kNormalBackground{{230, 235, 255}};
const Rgb kDebuggingBackground{{230, 230, 235}};

class WinViewTest : public tavix::test::WinViewFixture {};

TEST_F(WinViewTest, ANewFileGetsScale100AndTheCallersSize) {
  boost::shared_ptr<TestView> view = NewView("new");
  Size2<int> stored(-7, -8);
  ASSERT_TRUE(view->Initialize(Size2<int>(321, 123), stored, nullptr));
  EXPECT_EQ(-7, stored.x);
  EXPECT_EQ(-8, stored.y);
  tavix::core::View::Setting setting;
  view->GetCore()->GetSetting(setting);
  EXPECT_EQ(321, setting.screen_size.x);
  EXPECT_EQ(123, setting.screen_size.y);
  EXPECT_DOUBLE_EQ(100.0, setting.viewing_size);
  EXPECT_DOUBLE_EQ(100.0, setting.std_viewing_size);
  ASSERT_NE(nullptr, view->GetVEScenes());
  ASSERT_EQ(1u, view->GetCore()->GetScenes()->size());
  EXPECT_EQ(view->GetVEScenes(), view->GetCore()->GetScenes()->front().get());
  EXPECT_EQ(view.get(), DocumentManager::Instance()->GetWinView(view->GetDocument()));
  EXPECT_EQ(m_files.Design("new"), view->GetDocument()->GetPathName());
}

TEST_F(WinViewTest, AStoredViewingSettingComesBackWithItsSize) {
  {
    boost::shared_ptr<Document> document = Document::New();
    ASSERT_TRUE(document->Open(m_files.Design("kept"), nullptr));
    tavix::apl::TaskInfo info;
    info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
    document->SetTaskInfo(info);
    Document::ViewingInfo viewing;
    viewing.m_is_valid = true;
    viewing.m_setting = tavix::core::View::Setting(Size2<int>(640, 480), 250.0);
    viewing.m_setting.viewing_size = 75.0;
    viewing.m_setting.viewing_pos.m_o = Point3<double>(12, -34, 0);
    document->SetViewingInfo(viewing);
    ASSERT_TRUE(document->Save());
  }
  boost::shared_ptr<TestView> view = NewView("kept");
  Size2<int> stored(-1, -1);
  ASSERT_TRUE(view->Initialize(Size2<int>(kWidth, kHeight), stored, nullptr));
  EXPECT_EQ(640, stored.x);
  EXPECT_EQ(480, stored.y);
  tavix::core::View::Setting setting;
  view->GetCore()->GetSetting(setting);
  EXPECT_EQ(640, setting.screen_size.x);
  EXPECT_DOUBLE_EQ(75.0, setting.viewing_size);
  EXPECT_DOUBLE_EQ(250.0, setting.std_viewing_size);
  EXPECT_DOUBLE_EQ(12.0, setting.viewing_pos.m_o.x);
  EXPECT_DOUBLE_EQ(-34.0, setting.viewing_pos.m_o.y);
}

// A stored setting is used only with both scales within the zoom's range (8 to 1250) and a size of 1 to
// 16384 pixels a side; any other falls back to the caller's size at scale 100.
TEST_F(WinViewTest, AStoredSettingOutsideTheZoomsRangeOrWithoutAUsableSizeFallsBack) {
  struct Case {
    double scale, std_scale;
    Size2<int> size;
    bool used;
  };
  const Case cases[] = {
      {1e8, 100, Size2<int>(640, 480), false},   {0, 100, Size2<int>(640, 480), false},
      {-50, 100, Size2<int>(640, 480), false},   {7.9, 100, Size2<int>(640, 480), false},
      {1251, 100, Size2<int>(640, 480), false},  {75, 0, Size2<int>(640, 480), false},
      {75, 1e9, Size2<int>(640, 480), false},    {75, 100, Size2<int>(0, 480), false},
      {75, 100, Size2<int>(640, -1), false},     {75, 100, Size2<int>(16385, 480), false},
      {75, 100, Size2<int>(640, 100000), false}, {8, 1250, Size2<int>(1, 16384), true},
      {1250, 8, Size2<int>(16384, 1), true},
  };
  for (const Case& c : cases) {
    const std::string name = "stored" + std::to_string(&c - cases);
    SCOPED_TRACE(name);
    {
      boost::shared_ptr<Document> document = Document::New();
      ASSERT_TRUE(document->Open(m_files.Design(name), nullptr));
      tavix::apl::TaskInfo info;
      info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
      document->SetTaskInfo(info);
      Document::ViewingInfo viewing;
      viewing.m_is_valid = true;
      viewing.m_setting = tavix::core::View::Setting(c.size, c.std_scale);
      viewing.m_setting.viewing_size = c.scale;
      document->SetViewingInfo(viewing);
      ASSERT_TRUE(document->Save());
    }
    boost::shared_ptr<TestView> view = NewView(name);
    Size2<int> stored(-1, -1);
    ASSERT_TRUE(view->Initialize(Size2<int>(kWidth, kHeight), stored, nullptr));
    tavix::core::View::Setting setting;
    view->GetCore()->GetSetting(setting);
    if (c.used) {
      EXPECT_EQ(c.size, stored);
      EXPECT_EQ(c.size, setting.screen_size);
      EXPECT_DOUBLE_EQ(c.scale, setting.viewing_size);
      EXPECT_DOUBLE_EQ(c.std_scale, setting.std_viewing_size);
    } else {
      EXPECT_EQ(Size2<int>(-1, -1), stored);
      EXPECT_EQ(Size2<int>(kWidth, kHeight), setting.screen_size);
      EXPECT_DOUBLE_EQ(100.0, setting.viewing_size);
      EXPECT_DOUBLE_EQ(100.0, setting.std_viewing_size);
    }
    view->OnSize(kWidth, kHeight);
    view->Render();
  }
}

TEST_F(WinViewTest, SavingStoresTheViewsSetting) {
  boost::shared_ptr<TestView> view = OpenView("saved");
  tavix::apl::TaskInfo info;
  info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
  view->GetDocument()->SetTaskInfo(info);
  view->Zoom(2.0);
  ASSERT_TRUE(view->GetDocument()->Save());
  const Document::ViewingInfo viewing = view->GetDocument()->GetViewingInfo();
  EXPECT_TRUE(viewing.m_is_valid);
  EXPECT_EQ(kWidth, viewing.m_setting.screen_size.x);
  EXPECT_DOUBLE_EQ(50.0, viewing.m_setting.viewing_size);
}

TEST_F(WinViewTest, OpenFailuresGiveTheirCodes) {
  // Another class version of the design file.
  {
    boost::shared_ptr<Document> document = Document::New();
    ASSERT_TRUE(document->Open(m_files.Design("old"), nullptr));
    tavix::apl::TaskInfo info;
    info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
    document->SetTaskInfo(info);
    ASSERT_TRUE(document->Save());
  }
  std::string xml = tavix::test::ReadFile(m_files.Design("old"));
  const std::string key = "tracking_level=\"0\" version=\"10\"";
  ASSERT_NE(std::string::npos, xml.find(key));
  xml.replace(xml.find(key), key.size(), "tracking_level=\"0\" version=\"9\"");
  tavix::test::WriteFile(m_files.Design("old"), xml);
  Size2<int> stored(-1, -1);
  WinView::ErrorCode ec = WinView::EC_OPEN_ERROR;
  EXPECT_FALSE(NewView("old")->Initialize(Size2<int>(kWidth, kHeight), stored, &ec));
  EXPECT_EQ(WinView::EC_VERSION, ec);

  // A program that another view holds locked.
  boost::shared_ptr<TestView> holder = OpenView("held");
  ec = WinView::EC_VERSION;
  EXPECT_FALSE(NewView("held")->Initialize(Size2<int>(kWidth, kHeight), stored, &ec));
  EXPECT_EQ(WinView::EC_OPEN_ERROR, ec);
  EXPECT_EQ(-1, stored.x);
  EXPECT_FALSE(NewView("held")->Initialize(Size2<int>(kWidth, kHeight), stored, nullptr));
}

TEST_F(WinViewTest, AViewWithoutAContextFailsToOpenAndToRender) {
  // A window that is gone gives no device context, so no GL context can be made.
  boost::shared_ptr<TestView> view(new TestView(0, m_files.Design("nowhere")));
  Size2<int> stored(-1, -1);
  WinView::ErrorCode ec = WinView::EC_VERSION;
  EXPECT_FALSE(view->Initialize(Size2<int>(kWidth, kHeight), stored, &ec));
  EXPECT_EQ(WinView::EC_OPEN_ERROR, ec);
  const tavix::base::Exception e = tavix::test::CatchException([&] { view->Render(); });
  EXPECT_EQ(100, e.code);
  EXPECT_EQ(0, WinView::GetMakeCurrentScopeCount());
}

TEST_F(WinViewTest, TheBackgroundFollowsTheDebuggingFlag) {
  boost::shared_ptr<TestView> view = OpenView("colours");
  view->Render();
  EXPECT_EQ(kNormalBackground, FrontPixel(view->GetHWnd(), 5, 5));
  EXPECT_EQ(kNormalBackground, FrontPixel(view->GetHWnd(), kWidth - 1, kHeight - 1));
  DocumentManager::Instance()->SetDebugging(true);
  view->Render();
  EXPECT_EQ(kDebuggingBackground, FrontPixel(view->GetHWnd(), 5, 5));
  DocumentManager::Instance()->SetDebugging(false);
  view->Render();
  EXPECT_EQ(kNormalBackground, FrontPixel(view->GetHWnd(), 5, 5));
  EXPECT_EQ(0, WinView::GetMakeCurrentScopeCount());
  EXPECT_EQ(nullptr, tavix::os::GetCurrentContext());
}

TEST_F(WinViewTest, ALockedViewNeitherDrawsNorSwapsAlsoAfterTerminate) {
  boost::shared_ptr<TestView> view = OpenView("locked");
  const Rgb untouched = FrontPixel(view->GetHWnd(), 5, 5);
  ASSERT_EQ((Rgb{{0, 0, 0}}), untouched);
  view->Lock();
  view->Render();
  EXPECT_EQ(untouched, FrontPixel(view->GetHWnd(), 5, 5));
  view->Unlock();
  view->Render();
  EXPECT_EQ(kNormalBackground, FrontPixel(view->GetHWnd(), 5, 5));

  boost::shared_ptr<TestView> stopped = OpenView("stopped");
  Document* document = stopped->GetDocument();
  ASSERT_NE(nullptr, document);
  stopped->Stop();
  EXPECT_EQ(nullptr, stopped->GetDocument());
  EXPECT_EQ(nullptr, DocumentManager::Instance()->GetWinView(document));
  stopped->Unlock();  // a terminated view has no context left to draw with
  const tavix::base::Exception e = tavix::test::CatchException([&] { stopped->Render(); });
  EXPECT_EQ(100, e.code);
  stopped->Lock();
  stopped->Render();
  EXPECT_EQ((Rgb{{0, 0, 0}}), FrontPixel(stopped->GetHWnd(), 5, 5));
}

TEST_F(WinViewTest, ZoomStepsStopAtTheirLimitsAndKeepTheChartPointUnderThePixel) {
  boost::shared_ptr<TestView> view = OpenView("zoom");
  tavix::core::View& core = *view->GetCore();
  struct Case {
    double scale;
    bool in;
    double expected;
  };
  const Case cases[] = {
      {10.0, true, 10.0},          {10.5, true, 10.5 / 1.25}, {1000.0, false, 1000.0},
      {999.0, false, 999.0 / 0.8}, {100.0, true, 80.0},       {100.0, false, 125.0},
  };
  for (const Case& c : cases) {
    core.SetScale(c.scale);
    if (c.in)
      view->ZoomIn(nullptr);
    else
      view->ZoomOut(nullptr);
    EXPECT_DOUBLE_EQ(c.expected, core.GetScale()) << c.scale << (c.in ? " in" : " out");
  }

  core.SetScale(100.0);
  const Point2<int> pixel(37, 81);
  const Point3<double> before = core.ScreenToWorld(pixel);
  const Point3<double> centre_before = core.ScreenToWorld(Point2<int>(kWidth / 2, kHeight / 2));
  view->ZoomIn(&pixel);
  EXPECT_DOUBLE_EQ(80.0, core.GetScale());
  const Point3<double> after = core.ScreenToWorld(pixel);
  EXPECT_NEAR(before.x, after.x, 1e-9);
  EXPECT_NEAR(before.y, after.y, 1e-9);
  EXPECT_GT(std::fabs(centre_before.x - core.ScreenToWorld(Point2<int>(kWidth / 2, kHeight / 2)).x), 1.0);
  view->ZoomOut(&pixel);
  EXPECT_NEAR(before.x, core.ScreenToWorld(pixel).x, 1e-9);

  view->ResetZoom();
  EXPECT_DOUBLE_EQ(100.0, core.GetScale());
}

// Zoom by a factor starts from the default scale and keeps to the zoom's range, 8 to 1250.
TEST_F(WinViewTest, ZoomByAFactorKeepsToTheZoomsRange) {
  boost::shared_ptr<TestView> view = OpenView("factor");
  tavix::core::View& core = *view->GetCore();
  struct Case {
    double factor, expected;
  };
  const Case cases[] = {
      {4.0, 25.0},    {0.5, 200.0}, {12.5, 8.0},  {1000.0, 8.0},        {0.08, 1250.0},
      {1e-9, 1250.0}, {0.0, 77.0},  {-2.0, 77.0}, {std::nan(""), 77.0}, {HUGE_VAL, 77.0},
  };
  for (const Case& c : cases) {
    core.SetScale(77.0);
    view->Zoom(c.factor);
    EXPECT_DOUBLE_EQ(c.expected, core.GetScale()) << c.factor;
  }
}

TEST_F(WinViewTest, FitTakesTheBoxesOfTheEntities) {
  boost::shared_ptr<TestView> view = OpenView("fit");
  tavix::core::View& core = *view->GetCore();
  boost::shared_ptr<tavix::core::Repository> repository = view->GetDocument()->GetRepository();
  // Only the sheet and the layer stay: neither has a box.
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  repository->GetAll(entities);
  for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
    if (!entity->BoundingBox().is_null())
      repository->Remove(entity.get());
  ASSERT_EQ(2u, [&] {
    std::vector<boost::shared_ptr<tavix::core::Entity> > left;
    repository->GetAll(left);
    return left.size();
  }());
  core.SetScale(333.0);
  view->Fit();
  EXPECT_DOUBLE_EQ(333.0, core.GetScale());

  repository->Add(boost::shared_ptr<FillEntity>(new FillEntity("small", nullptr, 4, 6, 8, 10)));
  view->Fit();
  EXPECT_DOUBLE_EQ(10.0, core.GetScale());  // half the diagonal is below 10
  EXPECT_DOUBLE_EQ(6.0, core.GetCacosys().m_o.x);
  EXPECT_DOUBLE_EQ(8.0, core.GetCacosys().m_o.y);

  repository->Add(boost::shared_ptr<FillEntity>(new FillEntity("wide", nullptr, -300, 0, 300, 400)));
  view->Fit();
  EXPECT_NEAR(std::sqrt(300.1 * 300.1 + 200.1 * 200.1 + 0.1 * 0.1), core.GetScale(), 1e-9);
  EXPECT_DOUBLE_EQ(200.0, core.GetCacosys().m_o.y);

  repository->Add(boost::shared_ptr<FillEntity>(new FillEntity("huge", nullptr, -5000, 0, 5000, 10)));
  view->Fit();
  EXPECT_DOUBLE_EQ(1000.0, core.GetScale());
}

TEST_F(WinViewTest, TheSwitchesAreSharedByAllViews) {
  boost::shared_ptr<TestView> a = OpenView("a");
  boost::shared_ptr<TestView> b = OpenView("b");
  EXPECT_FALSE(WinView::IsGridEnabled());
  EXPECT_TRUE(WinView::IsSnapLinesEnabled());
  a->EnableGrid(true);
  EXPECT_TRUE(b->IsGridEnabled());
  b->EnableSnapLines(false);
  EXPECT_FALSE(a->IsSnapLinesEnabled());
  WinView::EnableGrid(false);
  WinView::EnableSnapLines(true);
}

TEST_F(WinViewTest, FindWinViewGoesFromTheCoreViewToItsTaskView) {
  boost::shared_ptr<TestView> a = OpenView("a");
  boost::shared_ptr<TestView> b = OpenView("b");
  EXPECT_EQ(a.get(), tavix::apl::FindWinView(a->GetCore()));
  EXPECT_EQ(b.get(), tavix::apl::FindWinView(b->GetCore()));
  const boost::shared_ptr<tavix::core::View> loose = tavix::core::View::New();
  EXPECT_EQ(nullptr, tavix::apl::FindWinView(loose.get()));
  EXPECT_EQ(nullptr, tavix::apl::FindWinView(nullptr));
}

// Renders another view from inside its own input, as the selection does when it moves to a view.
struct RenderOtherHandler : public WinView::Handler {
  bool OnLButtonDown(WinView* view, const WinView::MouseEventArg&) override {
    m_other->Render();
    m_current_after_other = tavix::os::GetCurrentContext();
    view->Render();
    return true;
  }
  WinView* m_other = nullptr;
  tavix::os::HGLRC m_current_after_other = nullptr;
};

TEST_F(WinViewTest, AViewRenderedFromInsideAnothersInputGetsItsOwnPicture) {
  boost::shared_ptr<TestView> a = OpenView("a");
  boost::shared_ptr<TestView> b = OpenView("b");
  boost::shared_ptr<FillEntity> red(new FillEntity("red", nullptr));
  a->GetDocument()->GetRepository()->Add(red);
  a->GetVEScenes()->Add(red);

  RenderOtherHandler handler;
  handler.m_other = b.get();
  WinView::PushHandler(&handler);
  EXPECT_EQ(0, a->WindowProc(tavix::os::WM_LBUTTONDOWN, WinView::MouseEventArg()));
  WinView::PopHandler();

  EXPECT_EQ((Rgb{{200, 10, 10}}), FrontPixel(a->GetHWnd(), 5, 5));
  EXPECT_EQ(kNormalBackground, FrontPixel(b->GetHWnd(), 5, 5));
  EXPECT_NE(nullptr, handler.m_current_after_other);  // the outer view's context came back
  EXPECT_EQ(0, WinView::GetMakeCurrentScopeCount());
  EXPECT_EQ(nullptr, tavix::os::GetCurrentContext());
}

TEST_F(WinViewTest, AFailedScopeIsNotCounted) {
  int count = 0;
  tavix::test::GlWindow outer(10, 10);
  ASSERT_TRUE(outer.ok());
  {
    const tavix::base::Exception e =
        tavix::test::CatchException([&] { WinView::MakeCurrentScope scope(outer.dc(), nullptr, count); });
    EXPECT_EQ(100, e.code);
  }
  EXPECT_EQ(0, count);
  EXPECT_EQ(outer.rc(), tavix::os::GetCurrentContext());
  {
    WinView::MakeCurrentScope scope(outer.dc(), outer.rc(), count);
    EXPECT_EQ(1, count);
  }
  EXPECT_EQ(0, count);
  EXPECT_EQ(outer.rc(), tavix::os::GetCurrentContext());
}

TEST_F(WinViewTest, TheSelectionRendersTheViewItLeavesAndIsClearedWithIt) {
  boost::shared_ptr<TestView> a = OpenView("a");
  boost::shared_ptr<TestView> b = OpenView("b");
  tavix::apl::Selector* selector = DocumentManager::Instance()->GetSelector();
  boost::shared_ptr<tavix::test::SelectableProbe> one(new tavix::test::SelectableProbe);
  boost::shared_ptr<tavix::test::SelectableProbe> two(new tavix::test::SelectableProbe);

  selector->SelectOnly(one, a.get());
  EXPECT_EQ(0, a->m_renders);
  selector->SelectOnly(two, b.get());
  EXPECT_EQ(1, a->m_renders);
  EXPECT_EQ(kNormalBackground, FrontPixel(a->GetHWnd(), 5, 5));
  selector->Add(one, a.get());
  EXPECT_EQ(1, b->m_renders);
  EXPECT_EQ(kNormalBackground, FrontPixel(b->GetHWnd(), 5, 5));
  EXPECT_EQ(a.get(), selector->GetView());

  b.reset();
  m_views.pop_back();
  EXPECT_EQ(a.get(), selector->GetView());
  m_views.clear();
  a.reset();
  EXPECT_EQ(nullptr, selector->GetView());
  EXPECT_FALSE(selector->HasSelection());
  EXPECT_EQ(tavix::apl::SelectableEntity::SS_NONE, one->GetSelectionState());
}

}  // namespace

namespace {

// Picks at a pixel from inside the view's input, where its context is current.
struct PickHandler : public WinView::Handler {
  bool OnLButtonDown(WinView* view, const WinView::MouseEventArg& arg) override {
    m_picked = view->GetCore()->Pick(arg.m_point, 3, nullptr);
    return true;
  }
  tavix::core::Scene* m_picked = nullptr;
};

}  // namespace

// The scene picked at a pixel from inside the view's input.
tavix::core::Scene* PickAt(TestView& view, const Point2<int>& pixel) {
  PickHandler handler;
  WinView::PushHandler(&handler);
  WinView::MouseEventArg arg;
  arg.m_point = pixel;
  view.WindowProc(tavix::os::WM_LBUTTONDOWN, arg);
  WinView::PopHandler();
  return handler.m_picked;
}

namespace {

class SceneListTest : public tavix::test::WinViewFixture {
 protected:
  boost::shared_ptr<FillEntity> Fill(const std::string& name, unsigned char red) {
    boost::shared_ptr<FillEntity> entity(new FillEntity(name, &m_log));
    entity->m_rgb = {{red, 20, 30}};
    return entity;
  }
  tavix::core::Scene* PickAt(TestView& view) { return ::PickAt(view, Point2<int>(5, 5)); }

  std::vector<std::string> m_log;
};

TEST_F(SceneListTest, EqualPrioritiesKeepTheirOrderAndGoneEntitiesAreDropped) {
  boost::shared_ptr<TestView> view = OpenView("list");
  tavix::apl::VEScenes& scenes = *view->GetVEScenes();
  boost::shared_ptr<FillEntity> a = Fill("a", 100), b = Fill("b", 110), c = Fill("c", 120);
  scenes.Add(c);
  scenes.Add(a);
  scenes.Add(b);
  view->Render();
  EXPECT_EQ((std::vector<std::string>{"d:c", "d:a", "d:b"}), m_log);
  EXPECT_EQ((Rgb{{110, 20, 30}}), FrontPixel(view->GetHWnd(), 5, 5));

  m_log.clear();
  EXPECT_EQ(b->m_scene.get(), PickAt(*view));
  EXPECT_EQ((std::vector<std::string>{"p:c", "p:a", "p:b"}), m_log);

  // Destroyed, invisible, unpickable.
  b.reset();
  a->m_attribute->SetVisible(false);
  c->m_attribute->SetPickable(false);
  m_log.clear();
  view->Render();
  EXPECT_EQ((std::vector<std::string>{"d:c"}), m_log);
  EXPECT_EQ((Rgb{{120, 20, 30}}), FrontPixel(view->GetHWnd(), 5, 5));
  m_log.clear();
  EXPECT_EQ(nullptr, PickAt(*view));
  EXPECT_TRUE(m_log.empty());

  a->m_attribute->SetVisible(true);
  scenes.Remove(a.get());
  scenes.Remove(nullptr);
  m_log.clear();
  view->Render();
  EXPECT_EQ((std::vector<std::string>{"d:c"}), m_log);
}

TEST_F(SceneListTest, AddTakesOnlyEntitiesWithASceneAndAnAttribute) {
  boost::shared_ptr<TestView> view = OpenView("add");
  tavix::apl::VEScenes& scenes = *view->GetVEScenes();
  boost::shared_ptr<FillEntity> no_scene = Fill("no scene", 1), no_attribute = Fill("no attribute", 2);
  no_scene->m_scene.reset();
  no_attribute->m_attribute.reset();
  scenes.Add(no_scene);
  scenes.Add(no_attribute);
  scenes.Add(boost::weak_ptr<tavix::core::VisibleEntity>());
  boost::shared_ptr<FillEntity> twice = Fill("twice", 3);
  scenes.Add(twice);
  scenes.Add(twice);
  view->Render();
  EXPECT_EQ((std::vector<std::string>{"d:twice", "d:twice"}), m_log);

  boost::shared_ptr<FillEntity> gone = Fill("gone", 4);
  scenes.Add(gone);
  gone.reset();
  scenes.Purge();
  m_log.clear();
  EXPECT_EQ(twice->m_scene.get(), PickAt(*view));
  EXPECT_EQ((std::vector<std::string>{"p:twice", "p:twice"}), m_log);
}

}  // namespace

#include "tavix/apl/ForegroundLayer.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/other/StartInfo.h"
#include "tavix/zere/Rectangle.h"

namespace {

using tavix::apl::ForegroundLayer;
using tavix::apl::Part;
using tavix::apl::SketchPlane;

using tavix::test::Kinds;

class ChartViewTest : public tavix::test::WinViewFixture {
 protected:
  void SaveAndClose(boost::shared_ptr<TestView>& view) {
    tavix::apl::TaskInfo info;
    info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
    view->GetDocument()->SetTaskInfo(info);
    ASSERT_TRUE(view->GetDocument()->Save());
    m_views.clear();
    view.reset();
  }
};

TEST_F(ChartViewTest, ANewFileGetsASheetALayerAndAStartPartAtTheTopOfTheFrame) {
  boost::shared_ptr<TestView> view = OpenView("new");
  Kinds kinds(*view);
  ASSERT_EQ(1u, kinds.planes.size());
  ASSERT_EQ(1u, kinds.layers.size());
  ASSERT_EQ(1u, kinds.parts.size());
  EXPECT_EQ(kinds.planes[0].get(), view->GetSketchPlane());
  EXPECT_EQ(kinds.layers[0].get(), view->GetForegroundLayer());
  EXPECT_EQ(view->GetCore(), kinds.planes[0]->GetView());
  Part& start = *kinds.parts[0];
  EXPECT_EQ(tavix::apl::PartType::PT_OTHER_START, start.GetPartInfo()->m_ptype);
  EXPECT_EQ(view->GetDocument()->GetRepository()->Find(&start), start.GetZOrder());
  const tavix::base::Box2<int> frame = kinds.planes[0]->GetFrame();
  const tavix::base::Box2<int> box = start.GetBox();
  const int width = box.m_upper.x - box.m_lower.x, height = box.m_upper.y - box.m_lower.y;
  ASSERT_GT(width, 0);
  EXPECT_EQ((frame.m_lower.x + frame.m_upper.x) / 2 - width / 2, start.GetOrigin().x);
  EXPECT_EQ(frame.m_lower.y + height / 2, start.GetOrigin().y);
  view->Render();  // sheet, part and layer draw without a GL error
}

TEST_F(ChartViewTest, ALoadedChartIsAttachedAndKeepsItsOneStartPart) {
  boost::shared_ptr<TestView> view = OpenView("kept");
  boost::shared_ptr<tavix::glps::Rectangle> mark = tavix::glps::Rectangle::New();
  mark->SetWidth(10);
  mark->SetHeight(10);
  view->GetForegroundLayer()->GetPanel().Add(mark);
  SaveAndClose(view);

  view = OpenView("kept");
  Kinds kinds(*view);
  ASSERT_EQ(1u, kinds.planes.size());
  ASSERT_EQ(1u, kinds.layers.size());
  ASSERT_EQ(1u, kinds.parts.size());
  EXPECT_EQ(kinds.planes[0].get(), view->GetSketchPlane());
  EXPECT_EQ(view->GetCore(), kinds.planes[0]->GetView());
  EXPECT_EQ(kinds.layers[0].get(), view->GetForegroundLayer());
  EXPECT_EQ(kinds.planes[0].get(), kinds.parts[0]->GetSketchPlane());
  std::vector<boost::shared_ptr<tavix::glps::Shape> > shapes;
  view->GetForegroundLayer()->GetPanel().GetChildren(shapes);
  EXPECT_TRUE(shapes.empty());  // the layer's shapes are not saved
  view->Render();
}

TEST_F(ChartViewTest, ALoadedChartWithoutAStartPartGetsOne) {
  boost::shared_ptr<TestView> view = OpenView("nostart");
  Kinds before(*view);
  ASSERT_EQ(1u, before.parts.size());
  view->GetDocument()->GetRepository()->Remove(before.parts[0].get());
  view->GetVEScenes()->Remove(before.parts[0].get());
  SaveAndClose(view);
  view = OpenView("nostart");
  Kinds kinds(*view);
  ASSERT_EQ(1u, kinds.parts.size());
  EXPECT_EQ(tavix::apl::PartType::PT_OTHER_START, kinds.parts[0]->GetPartInfo()->m_ptype);
  EXPECT_EQ(1u, kinds.planes.size());
}

TEST_F(ChartViewTest, WithoutAGeneratorOpeningFailsCleanly) {
  tavix::apl::SetGeneratePartInfoFunction(nullptr);
  Size2<int> stored(-1, -1);
  WinView::ErrorCode ec = WinView::EC_VERSION;
  EXPECT_FALSE(NewView("nogenerator")->Initialize(Size2<int>(kWidth, kHeight), stored, &ec));
  EXPECT_EQ(WinView::EC_OPEN_ERROR, ec);
}

}  // namespace

namespace {

TEST_F(ChartViewTest, ALayerShapeIsDrawnAtItsSheetPointAtEveryZoomAndNeverPicked) {
  boost::shared_ptr<TestView> view = OpenView("layer");
  // The start part away from the mark.
  Kinds kinds(*view);
  ASSERT_EQ(1u, kinds.parts.size());
  view->GetVEScenes()->Remove(kinds.parts[0].get());
  boost::shared_ptr<tavix::glps::Rectangle> mark = tavix::glps::Rectangle::New();
  mark->SetPosition(Point2<int>(10, 10));
  mark->SetWidth(10);
  mark->SetHeight(10);
  mark->SetFill(tavix::glps::Fill(tavix::glps::Color(tavix::base::Color4<unsigned char>(20, 200, 40, 255))));
  view->GetForegroundLayer()->GetPanel().Add(mark);
  // The sheet's origin is the window's centre (100, 50); the mark covers the sheet's (10, 10)-(20, 20).
  const struct {
    double scale;            // 50: one pixel a unit, 25: two
    Point2<int> on, beside;  // the pixels of the sheet points (15, 15) and (5, 15)
  } zooms[] = {{50.0, Point2<int>(115, 65), Point2<int>(105, 65)},
               {25.0, Point2<int>(130, 80), Point2<int>(110, 80)}};
  for (const auto& zoom : zooms) {
    view->GetCore()->SetScale(zoom.scale);
    view->Render();
    EXPECT_EQ((Rgb{{20, 200, 40}}), FrontPixel(view->GetHWnd(), zoom.on.x, zoom.on.y)) << zoom.scale;
    EXPECT_EQ(kNormalBackground, FrontPixel(view->GetHWnd(), zoom.beside.x, zoom.beside.y)) << zoom.scale;
    tavix::core::Scene* picked = PickAt(*view, zoom.on);
    EXPECT_TRUE(picked == nullptr || picked != view->GetForegroundLayer()->GetScene().lock().get());
  }
}

}  // namespace

#include "tavix/zere/Zere.h"

namespace {

// Moves the part so that its box's lower corner lies at the window pixel (one plane unit a pixel).
void PlaceAt(Part& part, const SketchPlane& plane, const Point2<int>& pixel, bool upper_corner) {
  const tavix::base::Box2<int> box = part.GetBox();
  const Point2<int> corner = upper_corner ? box.m_upper : box.m_lower;
  const Point2<int> target = plane.ToPlane(pixel);
  const Point2<int> origin = part.GetOrigin();
  part.SetOrigin(Point2<int>(origin.x + target.x - corner.x, origin.y + target.y - corner.y));
}

TEST_F(ChartViewTest, TheMarginCoversPartsReachingOutOfTheWindow) {
  boost::shared_ptr<TestView> view = OpenView("margin");
  view->GetCore()->SetScale(kHeight / 2.0);  // one plane unit a pixel
  const SketchPlane& plane = *view->GetSketchPlane();
  ASSERT_DOUBLE_EQ(1.0, plane.PixelsPerUnit());
  Kinds kinds(*view);
  ASSERT_EQ(1u, kinds.parts.size());
  Part& left = *kinds.parts[0];
  boost::shared_ptr<Part> low = Part::New(left.GetPartInfo()->Clone(), left.GetPartDesign(), &plane);
  low->SetZOrder(view->GetDocument()->GetRepository()->Add(low));
  view->GetVEScenes()->Add(low);

  PlaceAt(left, plane, Point2<int>(-40, 20), false);
  PlaceAt(*low, plane, Point2<int>(150, kHeight + 30), true);
  ASSERT_EQ(-40, plane.ToScreen(left.GetBox().m_lower).x);
  ASSERT_EQ(kHeight + 30, plane.ToScreen(low->GetBox().m_upper).y);
  view->Render();
  int x = 0, y = 0;
  tavix::glps::GetViewPortMargin(x, y);
  EXPECT_EQ(40, x);
  EXPECT_EQ(30, y);

  PlaceAt(left, plane, Point2<int>(10, 10), false);
  PlaceAt(*low, plane, Point2<int>(150, kHeight - 10), true);
  tavix::glps::SetViewPortMargin(7, 7);
  view->Render();
  tavix::glps::GetViewPortMargin(x, y);
  EXPECT_EQ(1, x);
  EXPECT_EQ(1, y);
}

}  // namespace

namespace {

tavix::os::Image Picture(TestView& view) {
  view.Render();
  tavix::os::Image image;
  tavix::os::GetFrontImage(view.GetHWnd(), image);
  return image;
}

TEST_F(ChartViewTest, TheGridSwitchOfOneViewShowsTheGridInEveryView) {
  boost::shared_ptr<TestView> a = OpenView("a");
  boost::shared_ptr<TestView> b = OpenView("b");
  const tavix::os::Image plain_a = Picture(*a), plain_b = Picture(*b);
  a->EnableGrid(true);
  EXPECT_NE(plain_a.pixels, Picture(*a).pixels);
  EXPECT_NE(plain_b.pixels, Picture(*b).pixels);
  b->EnableGrid(false);
  EXPECT_EQ(plain_a.pixels, Picture(*a).pixels);
  EXPECT_EQ(plain_b.pixels, Picture(*b).pixels);
}

}  // namespace

#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorTerminal.h"

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorTerminal;

// A destination on the first segment of the target.
ConnectorTerminal OnConnector(const boost::shared_ptr<Connector>& target) {
  ConnectorTerminal::ConnectorData data;
  data.m_vertex_id = 0;
  data.m_param = 0.5;
  data.m_ptr = target;
  return ConnectorTerminal(data);
}

TEST_F(ChartViewTest, AChartWithAChainAndACycleOfConnectorEndsOpensAttached) {
  boost::shared_ptr<TestView> view = OpenView("chart");
  const SketchPlane* plane = view->GetSketchPlane();
  boost::shared_ptr<tavix::core::Repository> repository = view->GetDocument()->GetRepository();
  boost::shared_ptr<tavix::apl::ConnectorDesign> design =
      tavix::apl::Setting::Instance()->GetConnectorDesign0();
  Kinds before(*view);
  ASSERT_EQ(1u, before.parts.size());
  // Into the part from a free point: a line from the part to a free point could not be saved.
  boost::shared_ptr<Connector> base =
      Connector::New(Connector::TYPE_NORMAL, ConnectorTerminal(Point2<int>(0, 400)),
                     ConnectorTerminal(ConnectorTerminal::JOINT_CENTER_TOP, before.parts[0]), design, plane);
  boost::shared_ptr<Connector> chained = Connector::New(
      Connector::TYPE_TRUE, ConnectorTerminal(Point2<int>(300, 200)), OnConnector(base), design, plane);
  boost::shared_ptr<Connector> first =
      Connector::New(Connector::TYPE_NORMAL, ConnectorTerminal(Point2<int>(-300, 100)),
                     ConnectorTerminal(Point2<int>(-300, 300)), design, plane);
  boost::shared_ptr<Connector> second = Connector::New(
      Connector::TYPE_NORMAL, ConnectorTerminal(Point2<int>(-200, 100)), OnConnector(first), design, plane);
  first->SetDstTerminal(OnConnector(second));  // the two ends lie on each other
  for (const boost::shared_ptr<Connector>& c : {chained, base, second, first})
    repository->Add(c);
  SaveAndClose(view);

  view = OpenView("chart");
  std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
  view->GetDocument()->GetRepository()->GetAll(entities);
  int connectors = 0;
  for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
    if (Connector* c = dynamic_cast<Connector*>(entity.get())) {
      ++connectors;
      EXPECT_EQ(view->GetSketchPlane(), c->GetSketchPlane());
    }
  EXPECT_EQ(4, connectors);
  view->Render();
}

}  // namespace
