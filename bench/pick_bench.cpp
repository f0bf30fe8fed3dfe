// Picking an area over many scenes against rendering them once.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "tavix/core/View.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/GlContext.h"
#include "tavix/os/Window.h"

namespace {

using tavix::base::Box2;
using tavix::base::Point2;
using tavix::base::Point3;
using tavix::base::Size2;
using tavix::core::Scene;
using tavix::core::View;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kScenes = 5000;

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

// One window, context and view of kScenes rectangles in a 100 x 50 grid filling the window.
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
    view = View::New();
    View::Setting setting(Size2<int>(kWidth, kHeight), kHeight * 0.5);          // a world unit a pixel
    setting.viewing_pos.m_o = Point3<double>(kWidth * 0.5, -kHeight * 0.5, 0);  // pixel (x, y) = (x, -y)
    view->SetSetting(setting);
    view->Resize(Size2<int>(kWidth, kHeight));
    const int columns = 100;
    const double w = static_cast<double>(kWidth) / columns,
                 h = static_cast<double>(kHeight) / (kScenes / columns);
    for (int i = 0; i < kScenes; ++i) {
      const double x = (i % columns) * w, y = (i / columns) * h;
      view->GetScenes()->push_back(
          boost::shared_ptr<Scene>(new RectScene(x + 1, -(y + 1), x + w - 1, -(y + h - 1))));
    }
  }
};

Stage& GetStage() {
  static Stage s_stage;
  return s_stage;
}

void BM_Render(benchmark::State& state) {
  Stage& stage = GetStage();
  for (auto _ : state) {
    stage.view->Render(stage.dc);
    glFinish();
  }
}
BENCHMARK(BM_Render)->Unit(benchmark::kMillisecond);

void BM_PickArea(benchmark::State& state) {
  Stage& stage = GetStage();
  std::vector<Scene*> hits;
  for (auto _ : state) {
    hits.clear();
    stage.view->PickArea(Box2<int>(Point2<int>(0, 0), Point2<int>(kWidth, kHeight)), 0, stage.dc, hits);
  }
  if (hits.size() != static_cast<std::size_t>(kScenes))
    state.SkipWithError("PickArea missed scenes");
  state.counters["records"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_PickArea)->Unit(benchmark::kMillisecond);

void BM_Pick(benchmark::State& state) {
  Stage& stage = GetStage();
  for (auto _ : state)
    benchmark::DoNotOptimize(stage.view->Pick(Point2<int>(kWidth / 2 + 4, kHeight / 2 + 6), 3, stage.dc));
}
BENCHMARK(BM_Pick)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
