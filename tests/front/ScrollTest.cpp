#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "front/ListenerFixture.h"
#include "gui/MessageTransceiver.h"
#include "gui/ViewScroller.h"
#include "hst/ScrollBar.h"
#include "tavix/apl/PlanarObject.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/core/Repository.h"
#include "tavix/core/View.h"

namespace {

using tavix::test::ListenerFixture;

struct BarCase {
  const char* name;
  int maximum;
  long long viewport, extent, lower;
  bool computed;
  int large_change, small_change, value;
};

TEST(ViewScrollerMathTest, BarFiguresFromTheViewportAndTheExtent) {
  // By hand: LC = 100 - e*100/(v+e), SC = LC/10 (each at least 1), M = max + 1 - LC,
  // value = M*(v - lower)/(v + e) kept to [0, M].
  const std::vector<BarCase> cases = {
      {"extent inside the viewport", 100, 400, 100, 50, true, 80, 8, 14},
      {"no viewport: the extent fills the bar", 100, 0, 200, -10, true, 1, 1, 5},
      {"extent below the window: value 0", 100, 400, 100, 1000, true, 80, 8, 0},
      {"extent far above: value M", 100, 400, 100, -5000, true, 80, 8, 21},
      {"viewport and extent empty: nothing", 100, 0, 0, 0, false, 0, 0, 0},
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.name);
    gui::ViewScroller::Axis axis;
    axis.viewport = c.viewport;
    axis.extent = c.extent;
    axis.lower = c.lower;
    gui::ViewScroller::BarFigures figures;
    ASSERT_EQ(c.computed, gui::ViewScroller::ComputeBar(c.maximum, axis, figures));
    if (!c.computed)
      continue;
    EXPECT_EQ(c.large_change, figures.large_change);
    EXPECT_EQ(c.small_change, figures.small_change);
    EXPECT_EQ(c.value, figures.value);
  }
}

struct PanCase {
  const char* name;
  int maximum, large_change;
  long long viewport, extent, lower;
  int value;
  bool scrolls;
  int pan;
};

TEST(ViewScrollerMathTest, ThePanThatShowsAValue) {
  // By hand: M = max + 1 - LC, t = (M - value)/M*(v + e) truncated, pan = e + lower - t.
  const std::vector<PanCase> cases = {
      {"the value the bar was set to: no pan", 100, 80, 400, 100, 50, 14, true, -16},
      {"the end of the bar", 100, 80, 400, 100, 50, 21, true, 150},
      {"the start of the bar", 100, 80, 400, 100, 50, 0, true, -350},
      {"no usable range (M = 0)", 100, 101, 400, 100, 50, 0, false, 0},
      {"viewport and extent empty", 100, 80, 0, 0, 0, 3, false, 0},
  };
  for (const PanCase& c : cases) {
    SCOPED_TRACE(c.name);
    gui::ViewScroller::Axis axis;
    axis.viewport = c.viewport;
    axis.extent = c.extent;
    axis.lower = c.lower;
    int pan = 12345;
    ASSERT_EQ(c.scrolls, gui::ViewScroller::ComputePan(c.maximum, c.large_change, axis, c.value, pan));
    if (c.scrolls)
      EXPECT_EQ(c.pan, pan);
    else
      EXPECT_EQ(12345, pan);
  }
}

class ScrollTest : public ListenerFixture {
 protected:
  void SetUp() override {
    StartEditor();
    m_task = NewProgram("scrolled");
    ASSERT_TRUE(m_task);
    m_view = ViewOf(m_task);
  }
  void TearDown() override { hst::Input::SetModifiers(hst::Keys_None); }

  // The window pixel of the start part's top-left corner.
  tavix::base::Point2<int> StartCorner() {
    std::vector<boost::shared_ptr<tavix::core::Entity> > all;
    m_view->GetDocument()->GetRepository()->GetAll(all);
    for (const boost::shared_ptr<tavix::core::Entity>& entity : all)
      if (boost::shared_ptr<tavix::apl::Part> part = boost::dynamic_pointer_cast<tavix::apl::Part>(entity))
        return m_view->GetSketchPlane()->ToScreen(part->GetBox().lower());
    ADD_FAILURE() << "no start part";
    return tavix::base::Point2<int>(0, 0);
  }

  // The lower and upper window pixels of the union of every planar object's box.
  std::pair<tavix::base::Point2<int>, tavix::base::Point2<int> > Extent() {
    std::vector<boost::shared_ptr<tavix::core::Entity> > all;
    m_view->GetDocument()->GetRepository()->GetAll(all);
    tavix::base::Box2<int> box;
    for (const boost::shared_ptr<tavix::core::Entity>& entity : all)
      if (boost::shared_ptr<tavix::apl::PlanarObject> object =
              boost::dynamic_pointer_cast<tavix::apl::PlanarObject>(entity))
        box.add(object->GetBox());
    return std::make_pair(m_view->GetSketchPlane()->ToScreen(box.lower()),
                          m_view->GetSketchPlane()->ToScreen(box.upper()));
  }

  boost::shared_ptr<hst::TaskForm> m_task;
  tavix::apl::WinView* m_view = nullptr;
};

TEST_F(ScrollTest, AUserScrollPansTheViewAndTheBarsFollowTheView) {
  hst::ScrollBar& v = *m_task->vScrollBar1;
  gui::FrontEndCallbacks::UpdateMenu();
  const int start_value = v.Value();
  const tavix::base::Point2<int> before = StartCorner();
  // The extent is the start part alone: by hand from its box and the viewport.
  const long long height = m_view->GetCore()->GetViewportSize().height();
  ASSERT_GT(v.LargeChange(), 0);
  const int usable = v.Maximum() + 1 - v.LargeChange();
  const int target = start_value == usable ? 0 : usable;
  ASSERT_TRUE(hst::Input::Scroll(v, target, hst::ScrollEventType::EndScroll));
  const tavix::base::Point2<int> after = StartCorner();
  const long long extent = Extent().second.y - Extent().first.y;
  const long long t =
      static_cast<long long>(static_cast<double>(usable - target) / usable * (height + extent));
  const long long pan = extent + before.y - t;
  // The sheet's pixels are truncated toward zero: a pixel either way.
  EXPECT_NEAR(before.y - pan, after.y, 1);
  EXPECT_EQ(before.x, after.x);
  // The refresh after the scroll sets the bar where the user left it (to the truncation's pixel).
  gui::FrontEndCallbacks::UpdateMenu();
  EXPECT_NEAR(target, v.Value(), 1);
}

TEST_F(ScrollTest, TheWheelAndTheArrowKeysStepByTheSmallChangeWithinTheBar) {
  hst::ScrollBar& v = *m_task->vScrollBar1;
  hst::ScrollBar& h = *m_task->hScrollBar1;
  gui::FrontEndCallbacks::UpdateMenu();
  const int usable = v.Maximum() + 1 - v.LargeChange();
  hst::Panel& panel = *m_task->panel1;
  const hst::Point inside(panel.Width() / 2, panel.Height() / 2);

  ASSERT_TRUE(hst::Input::Scroll(v, 0));
  const tavix::base::Point2<int> top = StartCorner();
  hst::Input::MouseWheel(*m_task, inside, 120);
  EXPECT_EQ(0, v.Value()) << "the wheel at the top leaves 0";
  EXPECT_EQ(top.y, StartCorner().y);
  hst::Input::MouseWheel(*m_task, inside, -120);
  EXPECT_EQ(std::min(usable, v.SmallChange()), v.Value());
  EXPECT_LE(StartCorner().y, top.y) << "scrolling down moves the chart up";

  ASSERT_TRUE(hst::Input::Scroll(v, usable));
  hst::Input::MouseWheel(*m_task, inside, -120);
  EXPECT_EQ(usable, v.Value()) << "never beyond the usable maximum";

  // Shift: the horizontal bar; Ctrl alone zooms and leaves both bars.
  const int h_before = h.Value();
  hst::Input::SetModifiers(hst::Keys_Shift);
  hst::Input::MouseWheel(*m_task, inside, 120);
  EXPECT_EQ(std::max(0, h_before - h.SmallChange()), h.Value());
  EXPECT_EQ(usable, v.Value());
  hst::Input::SetModifiers(hst::Keys_None);

  // Arrow keys with nothing selected: Up and Left back, Down and Right forward.
  tavix::apl::DocumentManager::Instance()->GetSelector()->Clear(false);
  ASSERT_TRUE(hst::Input::Scroll(v, 0));
  ASSERT_TRUE(hst::Input::Scroll(h, 0));
  hst::Input::KeyDown(*m_task, hst::Keys_Up);
  EXPECT_EQ(0, v.Value());
  hst::Input::KeyDown(*m_task, hst::Keys_Down);
  EXPECT_EQ(std::min(usable, v.SmallChange()), v.Value());
  const int h_usable = h.Maximum() + 1 - h.LargeChange();
  hst::Input::KeyDown(*m_task, hst::Keys_Right);
  EXPECT_EQ(std::min(h_usable, h.SmallChange()), h.Value());
  hst::Input::KeyDown(*m_task, hst::Keys_Left);
  EXPECT_EQ(0, h.Value());
}

TEST_F(ScrollTest, AViewMovedToAPartShowsItInTheBars) {
  hst::ScrollBar& v = *m_task->vScrollBar1;
  hst::ScrollBar& h = *m_task->hScrollBar1;
  const boost::shared_ptr<tavix::apl::Part> near = AddPart(m_view, 100, 100);
  const boost::shared_ptr<tavix::apl::Part> far = AddPart(m_view, 700, 1050);
  gui::MessageTransceiver& link = *gui::EventListener::Instance().GetTransceiver();
  // By hand: LC = 100 - e*100/(v+e) with the extent e and the viewport v in pixels, M = max + 1 - LC,
  // value = M*(v - lower)/(v + e) kept to [0, M]; lower is the extent's first pixel.
  const auto expect = [this](const hst::ScrollBar& bar, bool vertical) {
    const std::pair<tavix::base::Point2<int>, tavix::base::Point2<int> > extent = Extent();
    const tavix::base::Size2<int> size = m_view->GetCore()->GetViewportSize();
    const long long viewport = vertical ? size.height() : size.width();
    const long long lower = vertical ? extent.first.y : extent.first.x;
    const long long e = (vertical ? extent.second.y : extent.second.x) - lower;
    const long long large_change = std::max(1LL, 100 - e * 100 / (viewport + e));
    const long long usable = bar.Maximum() + 1 - large_change;
    EXPECT_EQ(large_change, bar.LargeChange());
    EXPECT_EQ(std::min(usable, std::max(0LL, usable * (viewport - lower) / (viewport + e))), bar.Value());
  };
  int values[2][2];
  tavix::apl::Part* parts[2] = {far.get(), near.get()};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "to the far part" : "back to the near part");
    link.MoveToPart(m_view, parts[i]);
    // No refresh came between: the move itself set the bars.
    expect(v, true);
    expect(h, false);
    values[i][0] = v.Value();
    values[i][1] = h.Value();
  }
  EXPECT_GT(values[0][0], values[1][0]) << "the far part is further down";
  EXPECT_GT(values[0][1], values[1][1]) << "and further right";
}

}  // namespace
