// A task view of 1,000 labelled process parts on its sheet (its page lines and an empty foreground layer)
// drawn and shown by WinView::Render, against the minimal program of PlainParts.h drawing the same page
// lines, fills, outlines and glyphs into the same window with a context of its own and showing its
// picture too.
//
// BM_PanZoom renders, as after a pan or a zoom, a chart of 10,000 such parts (100 rows of 100) of which
// the window shows the 1,000 of its first 25 rows and 40 columns, the rest off screen; against the plain
// program drawing only those 1,000 visible parts: only what is visible may cost.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>

#include "BenchRatio.h"
#include "GridParts.h"
#include "PlainParts.h"
#include "fixtures/PartSamples.h"
#include "fixtures/TempDir.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartDesign.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/apl/WinView.h"
#include "tavix/apl/other/EndInfo.h"
#include "tavix/apl/other/StartInfo.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/core/Repository.h"
#include "tavix/os/GlContext.h"
#include "tavix/os/Window.h"

namespace {

using tavix::base::Point2;
using tavix::base::Point3;
using tavix::base::Size2;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

// 1,000 parts of 36 x 24 with square corners in cells of 40; the text boxes have their default frame of 1.
const tavix::bench::PartGrid& Grid() {
  static const tavix::bench::PartGrid s_grid = [] {
    tavix::bench::PartGrid grid;
    grid.radius = 0;
    return grid;
  }();
  return s_grid;
}
constexpr int kLabelFrame = 1;

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::exit(1);
}

// The window, its task view with the parts (the view's start part taken out of its scene list), and a
// context of the plain program's on the same window; the view shows sheet point (x, y) at pixel (x, y).
struct Stage {
  const tavix::test::TempDir scratch{"tavix-view-bench-"};
  tavix::os::HWND hwnd = 0;
  tavix::os::HDC dc = nullptr;
  tavix::os::HGLRC rc = nullptr;
  boost::shared_ptr<tavix::apl::WinView> view;

  explicit Stage(const tavix::bench::PartGrid& grid) {
    tavix::base::SetTempDirectory(scratch.path());
    tavix::apl::SetDefaultFontname(Grid().font);
    tavix::apl::SetGeneratePartInfoFunction(&tavix::test::GenerateStartOnly);
    hwnd = tavix::os::CreateWindow(kWidth, kHeight, "view bench");
    view = tavix::apl::WinView::New(hwnd, scratch / "bench.design");
    Size2<int> stored(-1, -1);
    if (!view->Initialize(Size2<int>(kWidth, kHeight), stored, nullptr))
      Fail("the view does not open");
    view->OnSize(kWidth, kHeight);
    tavix::core::View::Setting setting(Size2<int>(kWidth, kHeight), kHeight * 0.5);
    setting.viewing_pos.m_o = Point3<double>(kWidth * 0.5, -kHeight * 0.5, 0);
    view->GetCore()->SetSetting(setting);
    const tavix::apl::SketchPlane* plane = view->GetSketchPlane();
    if (!(plane->ToScreen(Point2<int>(0, 0)) == Point2<int>(0, 0)) ||
        !(plane->ToScreen(Point2<int>(300, 200)) == Point2<int>(300, 200)))
      Fail("the sheet is not at the pixels");

    tavix::bench::RemoveSuppliedParts(*view, false);
    tavix::bench::AddGridParts(*view, grid);

    dc = tavix::os::GetDC(hwnd);
    rc = tavix::os::CreateGLContext(dc);
    if (!rc || !tavix::os::MakeCurrent(dc, rc))
      Fail("no GL context");
  }
};

Stage& GetStage() {
  static Stage s_stage(Grid());
  return s_stage;
}

// 10,000 parts as those of Grid(), in 100 rows of 100.
const tavix::bench::PartGrid& LargeGrid() {
  static const tavix::bench::PartGrid s_grid = [] {
    tavix::bench::PartGrid grid = Grid();
    grid.columns = grid.rows = 100;
    return grid;
  }();
  return s_grid;
}

// The plain program: the view's background, the sheet's dashed page lines at x = 0, x = 840 (an A4
// page's width) and y = 0 in the frame stroke of the settings, then the parts with centred labels.
tavix::bench::PlainParts MakePlain(const tavix::bench::PartGrid& grid) {
  tavix::bench::PlainParts plain(grid, kWidth, kHeight);
  plain.CentreLabels(kLabelFrame);
  plain.SetClearColor(tavix::apl::Setting::Instance()->GetViewBackgroundColor(true).rgba);
  const tavix::glps::Stroke frame = tavix::apl::Setting::Instance()->GetFrameStroke();
  for (const auto& ends : {std::make_pair(Point2<int>(0, 0), Point2<int>(kWidth, 0)),
                           std::make_pair(Point2<int>(0, 0), Point2<int>(0, kHeight)),
                           std::make_pair(Point2<int>(840, 0), Point2<int>(840, kHeight))})
    plain.Lines().push_back(
        tavix::bench::DashedLine{ends.first, ends.second, frame.color.rgba, frame.width, 4});
  return plain;
}

tavix::bench::PlainParts& GetPlain() {
  static tavix::bench::PlainParts s_plain = MakePlain(Grid());
  return s_plain;
}

std::vector<unsigned char> Picture(tavix::os::HWND hwnd) {
  tavix::os::Image image;
  tavix::os::GetFrontImage(hwnd, image);
  return image.pixels;
}

// The view against the plain program in the same window. The counter "differing_pixels" tells whether
// both draw the same picture, "fill_pixels" how much of ours is the parts' fill.
void RenderAgainstPlain(benchmark::State& state, const std::string& name, Stage& stage,
                        tavix::bench::PlainParts& plain) {
  // The plain program's context, which the view's renders restore.
  if (!tavix::os::MakeCurrent(stage.dc, stage.rc))
    Fail("no GL context");
  stage.view->Render();
  const std::vector<unsigned char> ours = Picture(stage.hwnd);
  plain.Draw(true, true);
  tavix::os::SwapBuffers(stage.dc);
  const std::vector<unsigned char> base = Picture(stage.hwnd);
  std::size_t differing = ours.size() == base.size() ? 0 : ours.size() / 4;
  for (std::size_t i = 0; i + 3 < ours.size() && i + 3 < base.size(); i += 4)
    differing += (ours[i] == base[i] && ours[i + 1] == base[i + 1] && ours[i + 2] == base[i + 2]) ? 0 : 1;
  state.counters["differing_pixels"] = static_cast<double>(differing);
  const tavix::base::Color4<unsigned char> fill = Grid().fill;
  std::size_t filled = 0;
  for (std::size_t i = 0; i + 3 < ours.size(); i += 4)
    filled += (ours[i] == fill.r() && ours[i + 1] == fill.g() && ours[i + 2] == fill.b()) ? 1 : 0;
  state.counters["fill_pixels"] = static_cast<double>(filled);
  tavix::bench::RatioTimer timer(state, name);
  for (auto _ : state) {
    timer.Time([&] { stage.view->Render(); },
               [&] {
                 plain.Draw(true, true);
                 tavix::os::SwapBuffers(stage.dc);
               });
  }
  timer.Report();
}

void BM_ViewRender(benchmark::State& state) {
  Stage& stage = GetStage();  // before the plain program, which reads the settings it makes
  RenderAgainstPlain(state, __func__, stage, GetPlain());
}

void BM_PanZoom(benchmark::State& state) {
  static Stage s_stage(LargeGrid());
  static tavix::bench::PlainParts s_plain = [] {
    tavix::bench::PlainParts plain = MakePlain(LargeGrid());
    plain.DrawOnlyCells(Grid().columns, Grid().rows);
    return plain;
  }();
  RenderAgainstPlain(state, __func__, s_stage, s_plain);
}

}  // namespace

BENCHMARK(BM_ViewRender)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PanZoom)->Unit(benchmark::kMillisecond)->MinTime(2.0);

TAVIX_BENCH_MAIN();
