// Picking over many scenes against rendering them once, and the first area pick of a new view (whose
// selection buffer still has its first size) against the same pick of a view that has picked before.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "tavix/core/View.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/GlContext.h"
#include "tavix/os/Window.h"

#include "BenchRatio.h"

namespace {

using tavix::base::Box2;
using tavix::base::Point2;
using tavix::base::Point3;
using tavix::base::Size2;
using tavix::core::Scene;
using tavix::core::View;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kScenes = 20000;
constexpr int kColumns = 200;

// A pickable rectangle, one GL name per scene.
class RectScene : public Scene {
 public:
  RectScene(double x0, double y0, double x1, double y1) : m_x0(x0), m_y0(y0), m_x1(x1), m_y1(y1) {}
  void Draw(Context&) override { glRectd(m_x0, m_y0, m_x1, m_y1); }
  void Pick(Context& context) override {
    tavix::core::LoadPickName(context, this);
    Draw(context);
  }

 private:
  double m_x0, m_y0, m_x1, m_y1;
};

// A view of the window in which a world unit is a pixel and pixel (x, y) shows world (x, -y).
boost::shared_ptr<View> NewView() {
  const boost::shared_ptr<View> view = View::New();
  View::Setting setting(Size2<int>(kWidth, kHeight), kHeight * 0.5);
  setting.viewing_pos.m_o = Point3<double>(kWidth * 0.5, -kHeight * 0.5, 0);
  view->SetSetting(setting);
  view->Resize(Size2<int>(kWidth, kHeight));
  return view;
}

// One window, context and view of kScenes rectangles in a 200 x 100 grid filling the window.
struct Stage {
  tavix::os::HWND hwnd = 0;
  tavix::os::HDC dc = nullptr;
  tavix::os::HGLRC rc = nullptr;
  boost::shared_ptr<View> view;

  Stage() {
    hwnd = tavix::os::CreateWindow(kWidth, kHeight, "pick bench");
    dc = tavix::os::GetDC(hwnd);
    rc = tavix::os::CreateGLContext(dc);
    if (!rc || !tavix::os::MakeCurrent(dc, rc)) {
      std::fprintf(stderr, "no GL context\n");
      std::exit(1);
    }
    view = NewView();
    const double w = static_cast<double>(kWidth) / kColumns,
                 h = static_cast<double>(kHeight) / (kScenes / kColumns);
    for (int i = 0; i < kScenes; ++i) {
      const double x = (i % kColumns) * w, y = (i / kColumns) * h;
      view->GetScenes()->push_back(
          boost::shared_ptr<Scene>(new RectScene(x + 1, -(y + 1), x + w - 1, -(y + h - 1))));
    }
  }
};

Stage& GetStage() {
  static Stage s_stage;
  return s_stage;
}

const Box2<int> kWholeWindow(Point2<int>(0, 0), Point2<int>(kWidth, kHeight));

void Render(Stage& stage) {
  stage.view->Render(stage.dc);
  glFinish();
}

std::size_t PickAll(View& view, tavix::os::HDC dc) {
  std::vector<Scene*> hits;
  view.PickArea(kWholeWindow, 0, dc, hits);
  return hits.size();
}

// An area pick that hits every scene, against rendering them.
void BM_PickArea(benchmark::State& state) {
  Stage& stage = GetStage();
  std::size_t hits = 0;
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state)
    timer.Time([&] { hits = PickAll(*stage.view, stage.dc); }, [&] { Render(stage); });
  timer.Report();
  if (hits != static_cast<std::size_t>(kScenes))
    state.SkipWithError("PickArea missed scenes");
  state.counters["records"] = static_cast<double>(hits);
}
BENCHMARK(BM_PickArea)->Unit(benchmark::kMillisecond);

// The same pick on a new view of the same scenes, against the view that has picked before.
void BM_ColdPickArea(benchmark::State& state) {
  Stage& stage = GetStage();
  std::size_t cold_hits = 0, warm_hits = 0;
  PickAll(*stage.view, stage.dc);
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    const boost::shared_ptr<View> cold = NewView();
    *cold->GetScenes() = *stage.view->GetScenes();
    timer.Time([&] { cold_hits = PickAll(*cold, stage.dc); },
               [&] { warm_hits = PickAll(*stage.view, stage.dc); });
  }
  timer.Report();
  if (cold_hits != static_cast<std::size_t>(kScenes) || warm_hits != cold_hits)
    state.SkipWithError("PickArea missed scenes");
}
BENCHMARK(BM_ColdPickArea)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A pick of a few pixels, against rendering every scene.
void BM_Pick(benchmark::State& state) {
  Stage& stage = GetStage();
  Scene* hit = nullptr;
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state)
    timer.Time([&] { hit = stage.view->Pick(Point2<int>(kWidth / 2 + 2, kHeight / 2 + 3), 1, stage.dc); },
               [&] { Render(stage); });
  timer.Report();
  if (!hit)
    state.SkipWithError("Pick missed");
}
BENCHMARK(BM_Pick)->Unit(benchmark::kMillisecond);

}  // namespace

TAVIX_BENCH_MAIN();
