#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "WinViewFixture.h"
#include "fixtures/CatchException.h"
#include "tavix/os/Message.h"

namespace {

using tavix::apl::WinView;
using tavix::base::Point2;
using tavix::base::Size2;
using tavix::test::TestView;

// Logs every operation it is asked for and answers each with m_handles.
struct LogHandler : public WinView::Handler {
  explicit LogHandler(std::vector<std::string>* log, const std::string& name = "top")
      : m_log(log), m_name(name) {}

  bool Log(const std::string& what) {
    m_log->push_back(m_name + ":" + what);
    return m_handles;
  }
  void OnEnter(Handler* previous) override {
    m_entered_with = previous;
    Handler::OnEnter(previous);
  }
  void OnExit() override {
    m_log->push_back(m_name + ":exit");
    Handler::OnExit();
  }
  bool OnLButtonDown(WinView*, const WinView::MouseEventArg&) override { return Log("ldown"); }
  bool OnLButtonUp(WinView*, const WinView::MouseEventArg&) override { return Log("lup"); }
  bool OnLButtonDBLClick(WinView*, const WinView::MouseEventArg&) override { return Log("ldbl"); }
  bool OnRButtonDown(WinView*, const WinView::MouseEventArg&) override { return Log("rdown"); }
  bool OnRButtonUp(WinView*, const WinView::MouseEventArg&) override { return Log("rup"); }
  bool OnMouseWheel(WinView*, const WinView::MouseEventArg&) override { return Log("wheel"); }
  bool OnMouseMove(WinView*, const WinView::MouseEventArg&) override { return Log("move"); }
  bool OnKeyDown(WinView*, const WinView::MouseEventArg&) override { return Log("key"); }
  Handler* Prev() const { return m_prev; }

  std::vector<std::string>* m_log;
  std::string m_name;
  bool m_handles = true;
  Handler* m_entered_with = reinterpret_cast<Handler*>(1);
};

WinView::MouseEventArg At(int x, int y, int delta = 0) {
  WinView::MouseEventArg arg;
  arg.m_point = Point2<int>(x, y);
  arg.m_delta = static_cast<std::int16_t>(delta);
  return arg;
}

class HandlerTest : public tavix::test::WinViewFixture {
 protected:
  void SetUp() override {
    m_basic = WinView::TopHandler();
    ASSERT_NE(nullptr, m_basic);  // pushed when the library was loaded
    m_view = OpenView("input");
  }
  // Takes every handler above the default one off the stack.
  void TearDown() override {
    while (WinView::TopHandler() && WinView::TopHandler() != m_basic)
      WinView::PopHandler();
  }

  WinView::Handler* m_basic = nullptr;
  boost::shared_ptr<TestView> m_view;
};

TEST_F(HandlerTest, EachCodeReachesItsOperationAndOthersPassDown) {
  struct Case {
    unsigned int message;
    const char* operation;  // null: reaches no operation
  };
  const Case cases[] = {
      // clang-format off
      {tavix::os::WM_MOUSEMOVE, "move"},       {tavix::os::WM_LBUTTONDOWN, "ldown"},
      {tavix::os::WM_LBUTTONUP, "lup"},        {tavix::os::WM_LBUTTONDBLCLK, "ldbl"},
      {tavix::os::WM_RBUTTONDOWN, "rdown"},    {tavix::os::WM_RBUTTONUP, "rup"},
      {tavix::os::WM_MOUSEWHEEL, "wheel"},     {tavix::os::WM_KEYDOWN, "key"},
      {tavix::os::WM_RBUTTONDBLCLK, nullptr},  {tavix::os::WM_MBUTTONDOWN, nullptr},
      {tavix::os::WM_MBUTTONUP, nullptr},      {tavix::os::WM_MBUTTONDBLCLK, nullptr},
      {tavix::os::WM_KEYUP, nullptr},          {tavix::os::WM_CHAR, nullptr},
      // clang-format on
  };
  std::vector<std::string> log;
  LogHandler lower(&log, "lower");
  LogHandler top(&log, "top");
  WinView::PushHandler(&lower);
  WinView::PushHandler(&top);
  EXPECT_EQ(m_basic, lower.m_entered_with);
  EXPECT_EQ(&lower, top.m_entered_with);
  for (const Case& c : cases) {
    log.clear();
    const long handled_result = m_view->WindowProc(c.message, At(0, 0));
    if (c.operation) {
      EXPECT_EQ(0, handled_result) << c.message;
      EXPECT_EQ(std::vector<std::string>{std::string("top:") + c.operation}, log) << c.message;
      // Not handled on top: the same operation of the handler below.
      top.m_handles = false;
      log.clear();
      EXPECT_EQ(0, m_view->WindowProc(c.message, At(0, 0))) << c.message;
      EXPECT_EQ(
          (std::vector<std::string>{std::string("top:") + c.operation, std::string("lower:") + c.operation}),
          log)
          << c.message;
      top.m_handles = true;
    } else {
      EXPECT_EQ(1, handled_result) << c.message;
      EXPECT_TRUE(log.empty()) << c.message;
    }
  }
  EXPECT_EQ(&top, WinView::PopHandler());
  EXPECT_EQ(&lower, WinView::PopHandler());
}

TEST_F(HandlerTest, TheDefaultHandlerAloneAndAnEmptyStack) {
  EXPECT_EQ(1, m_view->WindowProc(tavix::os::WM_MBUTTONDOWN, At(5, 5)));
  EXPECT_EQ(1, m_view->WindowProc(tavix::os::WM_LBUTTONDOWN, At(5, 5)));
  EXPECT_EQ(1, m_view->WindowProc(tavix::os::WM_KEYDOWN, At(5, 5)));

  ASSERT_EQ(m_basic, WinView::PopHandler());
  EXPECT_EQ(nullptr, WinView::TopHandler());
  EXPECT_EQ(nullptr, WinView::PopHandler());
  EXPECT_EQ(0, m_view->WindowProc(tavix::os::WM_MBUTTONDOWN, At(5, 5)));
  WinView::PushHandler(m_basic);
  EXPECT_EQ(m_basic, WinView::TopHandler());

  const tavix::base::Exception e = tavix::test::CatchException([] { WinView::PushHandler(nullptr); });
  EXPECT_EQ(100, e.code);
  EXPECT_EQ(m_basic, WinView::TopHandler());
}

TEST_F(HandlerTest, PopCallsOnExitAfterTheHandlerLeftTheStack) {
  std::vector<std::string> log;
  LogHandler top(&log);
  WinView::PushHandler(&top);
  EXPECT_EQ(m_basic, top.Prev());
  EXPECT_EQ(&top, WinView::PopHandler());
  EXPECT_EQ(std::vector<std::string>{"top:exit"}, log);
  EXPECT_EQ(nullptr, top.Prev());
  EXPECT_EQ(m_basic, WinView::TopHandler());
}

TEST_F(HandlerTest, ARightButtonDragPansStepByStep) {
  tavix::core::View& core = *m_view->GetCore();
  const tavix::base::Point3<double> start = core.GetCacosys().m_o;
  const double pixel = core.GetPixelSize();
  // A move without a drag is not handled.
  EXPECT_EQ(1, m_view->WindowProc(tavix::os::WM_MOUSEMOVE, At(50, 50)));

  EXPECT_EQ(0, m_view->WindowProc(tavix::os::WM_RBUTTONDOWN, At(50, 50)));
  EXPECT_FALSE(m_view->IsViewOperation());
  EXPECT_EQ(1, m_view->WindowProc(tavix::os::WM_MOUSEMOVE, At(50, 50)));  // the same position
  EXPECT_EQ(0, m_view->m_renders);

  EXPECT_EQ(0, m_view->WindowProc(tavix::os::WM_MOUSEMOVE, At(60, 45)));
  EXPECT_TRUE(m_view->IsViewOperation());
  EXPECT_EQ(1, m_view->m_renders);
  // The chart follows the pointer: the camera moves the other way.
  EXPECT_NEAR(start.x - 10 * pixel, core.GetCacosys().m_o.x, 1e-9);
  EXPECT_NEAR(start.y - 5 * pixel, core.GetCacosys().m_o.y, 1e-9);

  EXPECT_EQ(0, m_view->WindowProc(tavix::os::WM_MOUSEMOVE, At(70, 45)));
  EXPECT_EQ(2, m_view->m_renders);
  EXPECT_NEAR(start.x - 20 * pixel, core.GetCacosys().m_o.x, 1e-9);

  EXPECT_EQ(0, m_view->WindowProc(tavix::os::WM_RBUTTONUP, At(70, 45)));
  EXPECT_FALSE(m_view->IsViewOperation());
  EXPECT_EQ(3, m_view->m_renders);
  EXPECT_EQ(1, m_view->WindowProc(tavix::os::WM_MOUSEMOVE, At(80, 45)));
}

TEST_F(HandlerTest, ButtonUpWithoutButtonDownClearsTheFlagAndRenders) {
  m_view->SetViewOperation(true);
  EXPECT_EQ(0, m_view->WindowProc(tavix::os::WM_RBUTTONUP, At(3, 3)));
  EXPECT_FALSE(m_view->IsViewOperation());
  EXPECT_EQ(1, m_view->m_renders);
  EXPECT_EQ((std::array<int, 3>{{230, 235, 255}}), tavix::test::FrontPixel(m_view->GetHWnd(), 3, 3));
}

TEST_F(HandlerTest, TheWheelZoomsAboutThePointer) {
  struct Case {
    int delta;
    double expected_scale;
  };
  const Case cases[] = {{0, 80.0}, {120, 80.0}, {-120, 125.0}, {-1, 125.0}};
  tavix::core::View& core = *m_view->GetCore();
  for (const Case& c : cases) {
    core.SetScale(100.0);
    const tavix::base::Point3<double> before = core.ScreenToWorld(Point2<int>(20, 30));
    const int renders = m_view->m_renders;
    EXPECT_EQ(0, m_view->WindowProc(tavix::os::WM_MOUSEWHEEL, At(20, 30, c.delta))) << c.delta;
    EXPECT_DOUBLE_EQ(c.expected_scale, core.GetScale()) << c.delta;
    EXPECT_NEAR(before.x, core.ScreenToWorld(Point2<int>(20, 30)).x, 1e-9) << c.delta;
    EXPECT_EQ(renders + 1, m_view->m_renders) << c.delta;
  }
}

// Pointer positions at the ends of int's range: a pan step between them is the largest that int holds,
// and a wheel turn there zooms by its step; nothing overflows on the way.
TEST_F(HandlerTest, PanAndWheelAtExtremePixels) {
  struct Pan {
    Point2<int> from, to;
    int dx, dy;  // the pan step: from - to, kept within int
  };
  const Pan pans[] = {
      {Point2<int>(INT_MAX, INT_MIN), Point2<int>(INT_MIN, INT_MAX), INT_MAX, INT_MIN},
      {Point2<int>(INT_MIN, INT_MAX), Point2<int>(INT_MAX, INT_MIN), INT_MIN, INT_MAX},
      {Point2<int>(INT_MIN, INT_MIN), Point2<int>(INT_MIN + 1, INT_MAX), -1, INT_MIN},
      {Point2<int>(0, 0), Point2<int>(INT_MIN, INT_MIN), INT_MAX, INT_MAX},
  };
  tavix::core::View& core = *m_view->GetCore();
  for (const Pan& pan : pans) {
    core.SetSetting(tavix::core::View::Setting(Size2<int>(kWidth, kHeight), 100.0));
    const tavix::base::Point3<double> start = core.GetCacosys().m_o;
    const double pixel = core.GetPixelSize();
    EXPECT_EQ(0, m_view->WindowProc(tavix::os::WM_RBUTTONDOWN, At(pan.from.x, pan.from.y)));
    EXPECT_EQ(0, m_view->WindowProc(tavix::os::WM_MOUSEMOVE, At(pan.to.x, pan.to.y)));
    EXPECT_EQ(0, m_view->WindowProc(tavix::os::WM_RBUTTONUP, At(pan.to.x, pan.to.y)));
    EXPECT_DOUBLE_EQ(start.x + pixel * pan.dx, core.GetCacosys().m_o.x) << pan.from.x << " to " << pan.to.x;
    EXPECT_DOUBLE_EQ(start.y - pixel * pan.dy, core.GetCacosys().m_o.y) << pan.from.y << " to " << pan.to.y;
  }

  const struct {
    Point2<int> at;
    int delta;
    double scale;
  } turns[] = {
      {Point2<int>(INT_MIN, INT_MIN), 120, 80.0},
      {Point2<int>(INT_MAX, INT_MAX), 120, 80.0},
      {Point2<int>(INT_MIN, INT_MAX), -120, 125.0},
      {Point2<int>(INT_MAX, INT_MIN), -120, 125.0},
  };
  for (const auto& turn : turns) {
    core.SetSetting(tavix::core::View::Setting(Size2<int>(kWidth, kHeight), 100.0));
    EXPECT_EQ(0, m_view->WindowProc(tavix::os::WM_MOUSEWHEEL, At(turn.at.x, turn.at.y, turn.delta)));
    EXPECT_DOUBLE_EQ(turn.scale, core.GetScale()) << turn.at.x << "," << turn.at.y;
    EXPECT_TRUE(std::isfinite(core.GetCacosys().m_o.x) && std::isfinite(core.GetCacosys().m_o.y));
  }
}

}  // namespace
