#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

#include "ViewFixture.h"

using tavix::base::Box2;
using tavix::base::Point2;
using tavix::core::Scene;
using tavix::test::CallScene;
using tavix::test::CatchException;
using tavix::test::GetGlInteger;
using tavix::test::RectScene;

namespace {

class PickTest : public tavix::test::ViewTestBase {
 protected:
  Scene* PickAt(int x, int y, int size = 3) { return m_view->Pick(Point2<int>(x, y), size, m_window.dc()); }
  std::vector<Scene*> PickBox(int x0, int y0, int x1, int y1, int margin = 0) {
    std::vector<Scene*> out;
    m_view->PickArea(Box2<int>(Point2<int>(x0, y0), Point2<int>(x1, y1)), margin, m_window.dc(), out);
    return out;
  }
  void ExpectCleanState() {
    EXPECT_EQ(GL_RENDER, GetGlInteger(GL_RENDER_MODE));
    EXPECT_EQ(1, GetGlInteger(GL_MODELVIEW_STACK_DEPTH));
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
  }
};

}  // namespace

TEST_F(PickTest, PicksTheSceneUnderThePixel) {
  const auto a = AddRect(10, 10, 50, 40);
  const auto b = AddRect(100, 20, 150, 90);
  EXPECT_EQ(a.get(), PickAt(20, 20));
  EXPECT_EQ(b.get(), PickAt(120, 80));
  EXPECT_EQ(nullptr, PickAt(75, 50));   // outside every scene
  EXPECT_EQ(nullptr, PickAt(500, 50));  // outside the window
  ExpectCleanState();
}

TEST_F(PickTest, NearestWinsAndEqualDepthGoesToTheLaterScene) {
  const auto first = AddRect(10, 10, 60, 60);
  const auto second = AddRect(30, 30, 90, 90);
  EXPECT_EQ(second.get(), PickAt(40, 40));  // equal depth: the later record
  EXPECT_EQ(first.get(), PickAt(15, 15));

  m_view->GetScenes()->clear();
  const auto near = AddRect(10, 10, 60, 60, 0.5);
  const auto far = AddRect(10, 10, 60, 60, -0.5);
  EXPECT_EQ(near.get(), PickAt(40, 40));  // nearer the viewer though drawn first
  (void)far;
}

TEST_F(PickTest, NameZeroGeometryIsNotAScene) {
  const auto unnamed = AddRect(10, 10, 60, 60, 0.5, false);
  EXPECT_EQ(nullptr, PickAt(20, 20));
  const auto named = AddRect(10, 10, 60, 60, -0.5);
  EXPECT_EQ(named.get(), PickAt(20, 20));  // the nameless hit in front is ignored
  const std::vector<Scene*> hits = PickBox(0, 0, 100, 100);
  ASSERT_EQ(2u, hits.size());
  EXPECT_EQ(nullptr, hits[0]);
  EXPECT_EQ(named.get(), hits[1]);
  (void)unnamed;
}

TEST_F(PickTest, NamesNotHandedOutInThePassAreNoScene) {
  Add(boost::shared_ptr<Scene>(new CallScene([](Scene::Context&) {
    glLoadName(777);
    glRecti(10, -10, 60, -60);
  })));
  EXPECT_EQ(nullptr, PickAt(20, 20));
  const std::vector<Scene*> hits = PickBox(0, 0, 100, 100);
  ASSERT_EQ(1u, hits.size());
  EXPECT_EQ(nullptr, hits[0]);
}

TEST_F(PickTest, PickAreaAppendsEveryRecordInOrder) {
  const auto a = AddRect(10, 10, 20, 20);
  const auto b = AddRect(40, 10, 50, 20);
  const auto c = AddRect(150, 60, 160, 70);
  std::vector<Scene*> out(1, nullptr);  // appended to, not replaced
  m_view->PickArea(Box2<int>(Point2<int>(0, 0), Point2<int>(60, 30)), 0, m_window.dc(), out);
  EXPECT_EQ((std::vector<Scene*>{nullptr, a.get(), b.get()}), out);
  EXPECT_EQ((std::vector<Scene*>{a.get(), b.get(), c.get()}), PickBox(0, 0, 200, 100));
  (void)c;
}

TEST_F(PickTest, PickAreaRegionIsTheBoxGrownByTheMargin) {
  // Box (10, 20)-(30, 60) with margin 4: a region 24 x 44 centred on (20, 40), i.e. x 8..32, y 18..62.
  struct Case {
    int x0, y0, x1, y1;
    bool hit;
  };
  const Case cases[] = {
      {8, 40, 9, 41, true},   {6, 40, 7, 41, false},   {31, 40, 32, 41, true}, {33, 40, 34, 41, false},
      {20, 18, 21, 19, true}, {20, 16, 21, 17, false}, {20, 61, 21, 62, true}, {20, 63, 21, 64, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << ", " << c.y0);
    m_view->GetScenes()->clear();
    const auto scene = AddRect(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(c.hit ? 1u : 0u, PickBox(10, 20, 30, 60, 4).size());
  }
}

TEST_F(PickTest, AnEmptyPickWindowPicksNothing) {
  const auto all = AddRect(0, 0, 200, 100);
  EXPECT_EQ(nullptr, PickAt(20, 20, 0));
  EXPECT_EQ(nullptr, PickAt(20, 20, -3));
  EXPECT_TRUE(PickBox(20, 20, 20, 20, 0).empty());
  EXPECT_TRUE(PickBox(20, 20, 40, 20, 0).empty());  // no height
  EXPECT_TRUE(PickBox(20, 20, 40, 40, -20).empty());
  EXPECT_EQ(1u, PickBox(20, 20, 20, 20, 2).size());  // a point with a margin is a region
  EXPECT_EQ(all.get(), PickAt(20, 20, 1));
  ExpectCleanState();
}

// A new view's first buffer is small: the pass that overflows it tells how many names the scenes load,
// and one more pass with a buffer of that size takes every hit. Later picks need one pass.
TEST_F(PickTest, ManyHitsGrowTheBufferOnceInsteadOfLosingThem) {
  int passes = 0;
  Add(boost::shared_ptr<Scene>(new CallScene([&](Scene::Context&) { ++passes; })));
  // 1,000 separate scenes of 5 x 4 pixels: 4,000 words of hit records, far beyond the first buffer.
  std::vector<Scene*> expected;
  for (int i = 0; i < 1000; ++i)
    expected.push_back(AddRect(i % 40 * 5, i / 40 * 4, i % 40 * 5 + 4, i / 40 * 4 + 3).get());
  EXPECT_EQ(expected, PickBox(0, 0, 200, 100));
  EXPECT_EQ(2, passes);
  passes = 0;
  EXPECT_EQ(expected, PickBox(0, 0, 200, 100));
  EXPECT_EQ(1, passes);
  EXPECT_EQ(expected[41], PickAt(7, 5, 1));
  ExpectCleanState();
}

// Scenes that push names of their own write longer records than one name each: the buffer goes on
// growing until they fit.
TEST_F(PickTest, DeeperNameStacksStillGetEveryHit) {
  std::vector<Scene*> expected;
  for (int i = 0; i < 600; ++i) {
    const auto rect = AddRect(i % 40 * 5, i / 40 * 4, i % 40 * 5 + 4, i / 40 * 4 + 3);
    Add(boost::shared_ptr<Scene>(new CallScene([this, rect](Scene::Context& context) {
      if (tavix::core::LoadPickName(context, rect.get()) == 0)
        return;
      for (int k = 0; k < 6; ++k)
        glPushName(1000 + k);
      rect->Draw(context);
      for (int k = 0; k < 6; ++k)
        glPopName();
    })));
    expected.push_back(rect.get());
  }
  // Each rectangle is hit by its own pass and again with the deeper stack (the first record of a
  // deeper stack is written when a name is pushed, naming the rectangle).
  const std::vector<Scene*> hits = PickBox(0, 0, 200, 100);
  ASSERT_FALSE(hits.empty());
  std::vector<Scene*> unique = hits;
  std::sort(unique.begin(), unique.end());
  unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, unique);
  ExpectCleanState();
}

TEST_F(PickTest, NearestAmongAThousandOverlappingScenes) {
  std::vector<int> order(1000);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937(7));
  Scene* nearest = nullptr;
  for (const int i : order) {
    const auto scene = AddRect(0, 0, 200, 100, i / 1000.0 - 0.5);
    if (i == 999)
      nearest = scene.get();
  }
  EXPECT_EQ(nearest, PickAt(100, 50));
  EXPECT_EQ(1000u, PickBox(90, 40, 110, 60).size());
}

TEST_F(PickTest, AFailedPassLeavesNoSelectionModeBehind) {
  const auto target = AddRect(10, 10, 60, 60);
  struct Failure {
    const char* name;
    std::function<void(Scene::Context&)> pick;
  };
  const Failure failures[] = {
      {"throws", [](Scene::Context&) { throw std::runtime_error("scene failed"); }},
      {"GL error", [](Scene::Context&) { glEnable(0xFFFF); }},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.name);
    const boost::shared_ptr<Scene> bad(new CallScene(failure.pick));
    m_view->GetScenes()->push_back(bad);
    for (int i = 0; i < 40; ++i) {
      EXPECT_ANY_THROW(PickAt(20, 20));
      std::vector<Scene*> out;
      EXPECT_ANY_THROW(
          m_view->PickArea(Box2<int>(Point2<int>(0, 0), Point2<int>(99, 99)), 0, m_window.dc(), out));
      EXPECT_TRUE(out.empty());
    }
    ExpectCleanState();
    m_view->GetScenes()->pop_back();
    EXPECT_EQ(target.get(), PickAt(20, 20));
    m_view->Render(m_window.dc());
  }
}

TEST_F(PickTest, APickInsideAPassIsRefused) {
  tavix::base::Exception inner(0, "", "", 0);
  const auto target = AddRect(10, 10, 60, 60);
  Add(boost::shared_ptr<Scene>(new CallScene([&](Scene::Context& context) {
    inner = CatchException([&] { context.m_view->Pick(Point2<int>(1, 1), 1, context.m_dc); });
  })));
  EXPECT_EQ(target.get(), PickAt(20, 20));  // the outer pass goes on
  EXPECT_EQ(100, inner.code);
  EXPECT_EQ("TAVIX GENERAL ERROR           : [ !m_selection ]", inner.message);
  EXPECT_EQ("src/View.cpp", inner.file);
  ExpectCleanState();
}

TEST_F(PickTest, StaleGlErrorFailsOnePick) {
  AddRect(10, 10, 60, 60);
  glEnable(0xFFFF);
  const tavix::base::Exception e = CatchException([&] { PickAt(20, 20); });
  EXPECT_EQ("TAVIX GENERAL ERROR           : [ 0 == glGetError() ]", e.message);
  EXPECT_NE(nullptr, PickAt(20, 20));
}

TEST_F(PickTest, PickNamesExistOnlyDuringAPass) {
  const auto scene = AddRect(10, 10, 60, 60);
  Scene::Context context{m_view.get(), m_window.dc()};
  EXPECT_EQ(0u, tavix::core::LoadPickName(context, scene.get()));
  EXPECT_EQ(0u, m_view->GetPickName(scene.get()));
  Scene::Context no_view{nullptr, m_window.dc()};
  EXPECT_EQ(0u, tavix::core::LoadPickName(no_view, scene.get()));
  m_view->Render(m_window.dc());  // Pick loads names, Draw does not: both fine when rendering
  EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());

  unsigned int seen = 0;
  Add(boost::shared_ptr<Scene>(new CallScene([&](Scene::Context& c) {
    seen = c.m_view->GetPickName(scene.get());
    c.m_view->GetPickName(nullptr);
  })));
  PickAt(20, 20);
  EXPECT_EQ(1u, seen);  // the first scene asked first
}
