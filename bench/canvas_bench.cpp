// A canvas of 1,000 labelled parts rendered through the view, against the minimal program of
// PlainParts.h that draws the same picture (counter "differing_pixels") with plain GL batched across all
// parts and the glyph-font library at one fixed size, its outlines computed once. Sub-benchmarks split
// the time between shapes and labels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tavix/core/View.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/GlContext.h"
#include "tavix/os/Window.h"
#include "tavix/zere/Shapes.h"

#include "BenchRatio.h"
#include "PlainParts.h"

namespace {

using tavix::base::Point2;
using tavix::base::Point3;
using tavix::base::Size2;
namespace zere = tavix::zere;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

// 1,000 parts of 36 x 24 with corners of radius 4 in cells of 40.
const tavix::bench::PartGrid& Grid() {
  static const tavix::bench::PartGrid s_grid;
  return s_grid;
}

// One window, context and view; the view's camera shows world (x, -y) at pixel (x, y).
struct Stage {
  tavix::os::HWND hwnd = 0;
  tavix::os::HDC dc = nullptr;
  tavix::os::HGLRC rc = nullptr;
  boost::shared_ptr<tavix::core::View> view;

  Stage() {
    hwnd = tavix::os::CreateWindow(kWidth, kHeight, "canvas bench");
    dc = tavix::os::GetDC(hwnd);
    rc = tavix::os::CreateGLContext(dc);
    if (!rc || !tavix::os::MakeCurrent(dc, rc)) {
      std::fprintf(stderr, "no GL context\n");
      std::exit(1);
    }
    view = tavix::core::View::New();
    tavix::core::View::Setting setting(Size2<int>(kWidth, kHeight), kHeight * 0.5);
    setting.viewing_pos.m_o = Point3<double>(kWidth * 0.5, -kHeight * 0.5, 0);
    view->SetSetting(setting);
    view->Resize(Size2<int>(kWidth, kHeight));
    view->SetClearColor(1, 1, 1);
  }
};

Stage& GetStage() {
  static Stage stage;
  return stage;
}

// The canvas: per part a rounded rectangle with a stroke and, optionally, a text box label.
boost::shared_ptr<zere::Canvas> MakeCanvas(bool shapes, bool labels) {
  boost::shared_ptr<zere::Canvas> canvas = zere::Canvas::New(Point2<int>(0, 0));
  const tavix::bench::PartGrid& grid = Grid();
  for (int i = 0; i < grid.Count(); ++i) {
    const boost::shared_ptr<zere::Panel> part = zere::Panel::New();
    part->SetPosition(grid.Origin(i));
    if (shapes) {
      const boost::shared_ptr<zere::Rectangle> body = zere::Rectangle::New();
      body->SetWidth(grid.part_width);
      body->SetHeight(grid.part_height);
      body->SetRadius(grid.radius);
      body->SetFill(zere::Fill(zere::Color(grid.fill)));
      body->SetStroke(zere::Stroke(zere::Color(grid.stroke), grid.stroke_width));
      part->Add(body);
    }
    if (labels) {
      const boost::shared_ptr<zere::TextBox> label = zere::TextBox::New(grid.font);
      label->SetFontSize(grid.font_size);
      label->SetStroke(zere::Stroke(zere::Color(), 0));
      label->SetTextColor(zere::Color(grid.text));
      label->SetText(tavix::bench::PartLabel(i));
      label->SetPosition(Point2<int>(3, 5));
      part->Add(label);
    }
    canvas->GetPanel().Add(part);
  }
  return canvas;
}

// The minimal program, its labels' text boxes at (3, 5) without a frame.
tavix::bench::PlainParts& GetPlain() {
  static tavix::bench::PlainParts s_plain = [] {
    tavix::bench::PlainParts plain(Grid(), kWidth, kHeight);
    plain.PlaceLabelsAt(Point2<int>(3, 5));
    return plain;
  }();
  return s_plain;
}

std::vector<unsigned char> ReadFrame() {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// The canvas through the view against the plain program, both finished before the clock stops. The
// counter "differing_pixels" tells whether both draw the same picture.
void CanvasAgainstPlain(benchmark::State& state, const char* name, bool shapes, bool labels) {
  Stage& stage = GetStage();
  tavix::bench::PlainParts& plain = GetPlain();
  stage.view->GetScenes()->clear();
  stage.view->GetScenes()->push_back(MakeCanvas(shapes, labels));
  stage.view->Render(stage.dc);
  const std::vector<unsigned char> ours = ReadFrame();
  plain.Draw(shapes, labels);
  const std::vector<unsigned char> base = ReadFrame();
  std::size_t differing = 0;
  for (std::size_t i = 0; i < ours.size(); i += 4)
    differing += std::equal(&ours[i], &ours[i] + 4, &base[i]) ? 0 : 1;
  state.counters["differing_pixels"] = static_cast<double>(differing);
  tavix::bench::RatioTimer timer(state, name);
  for (auto _ : state) {
    timer.Time(
        [&] {
          stage.view->Render(stage.dc);
          glFinish();
        },
        [&] {
          plain.Draw(shapes, labels);
          glFinish();
        });
  }
  timer.Report();
  stage.view->GetScenes()->clear();
}

void BM_Canvas(benchmark::State& state) {
  CanvasAgainstPlain(state, __func__, true, true);
}
void BM_CanvasShapesOnly(benchmark::State& state) {
  CanvasAgainstPlain(state, __func__, true, false);
}
void BM_CanvasLabelsOnly(benchmark::State& state) {
  CanvasAgainstPlain(state, __func__, false, true);
}

// The canvas walk without GL work: the same tree drawn in feedback mode into a buffer that is too
// small, so that GL discards the vertices early.
void BM_CanvasWalkFeedback(benchmark::State& state) {
  Stage& stage = GetStage();
  const boost::shared_ptr<zere::Canvas> canvas = MakeCanvas(true, true);
  tavix::core::Scene::Context context{stage.view.get(), stage.dc};
  GLfloat buffer[4];
  for (auto _ : state) {
    glFeedbackBuffer(4, GL_2D, buffer);
    glRenderMode(GL_FEEDBACK);
    canvas->Draw(context);
    glRenderMode(GL_RENDER);
  }
}

}  // namespace

BENCHMARK(BM_Canvas)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CanvasShapesOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CanvasLabelsOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CanvasWalkFeedback)->Unit(benchmark::kMillisecond);

TAVIX_BENCH_MAIN();
