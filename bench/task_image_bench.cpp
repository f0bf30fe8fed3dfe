// Task images of a program of three pages (30 parts on each, in one row of pages) written from its task
// view: the old images and entry dropped, each page rendered off screen, its bitmap file written,
// converted to JPEG and removed, the index entry saved. Against the least that any writer of those
// images does: reading back three page-sized pixel areas of a rendered framebuffer and JPEG-encoding
// each into its file. Timed as BenchRatio.h describes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "BenchRatio.h"
#include "fixtures/PartSamples.h"
#include "tavix/apl/BitmapView.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/SaveTaskImage.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/apl/WinView.h"
#include "tavix/apl/other/StartInfo.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/GlContext.h"
#include "tavix/os/Window.h"

namespace {

using tavix::base::Point2;
using tavix::base::Size2;

constexpr int kPages = 3;
constexpr int kPartsPerPage = 30;
constexpr int kPageW = 840;   // A4 portrait at scale 1
constexpr int kPageH = 1188;

const std::string& Scratch() {
  static const std::string s_dir = [] {
    char pattern[] = "/tmp/tavix-task-image-bench-XXXXXX";
    if (!mkdtemp(pattern))
      std::abort();
    tavix::base::SetTempDirectory(pattern);
    return std::string(pattern);
  }();
  return s_dir;
}

boost::shared_ptr<tavix::apl::PartInfo> StartOnly(tavix::apl::PartType::Value type) {
  if (type != tavix::apl::PartType::PT_OTHER_START)
    return boost::shared_ptr<tavix::apl::PartInfo>();
  return tavix::test::StartPartInfo();
}

// A task view of a program whose parts fill kPages pages side by side, 6 rows of 5 on each.
struct Chart {
  Chart() {
    tavix::apl::SetDefaultFontname("DejaVu Sans");
    tavix::apl::SetGeneratePartInfoFunction(&StartOnly);
    hwnd = tavix::os::CreateWindow(800, 600, "task");
    view = tavix::apl::WinView::New(hwnd, Scratch() + "/prog.design");
    Size2<int> stored(-1, -1);
    if (!view->Initialize(Size2<int>(800, 600), stored, nullptr))
      std::abort();
    view->OnSize(800, 600);
    boost::shared_ptr<tavix::core::Repository> repository = view->GetDocument()->GetRepository();
    for (int page = 0; page < kPages; ++page)
      for (int k = 0; k < kPartsPerPage; ++k) {
        boost::shared_ptr<tavix::apl::Part> part =
            tavix::apl::Part::New(tavix::test::SampleInfo(tavix::apl::ImageType::IT_PROCESS, "Out " + std::to_string(k)),
                                  tavix::test::SampleDesign(), view->GetSketchPlane());
        part->SetOrigin(Point2<int>(page * kPageW + 60 + (k % 5) * 150, 100 + (k / 5) * 170));
        part->SetZOrder(repository->Add(part));
        view->GetVEScenes()->Add(part);
      }
  }
  ~Chart() {
    view.reset();
    tavix::os::DestroyWindow(hwnd);
    tavix::apl::SetGeneratePartInfoFunction(nullptr);
  }

  tavix::os::HWND hwnd = 0;
  boost::shared_ptr<tavix::apl::WinView> view;
};

// A page-sized framebuffer of its own, rendered once.
struct Framebuffer {
  Framebuffer() {
    hwnd = tavix::os::CreateWindow(kPageW, kPageH, "baseline page");
    dc = tavix::os::GetDC(hwnd);
    rc = tavix::os::CreateGLContext(dc);
    if (!rc || !tavix::os::MakeCurrent(dc, rc))
      std::abort();
    glViewport(0, 0, kPageW, kPageH);
    glClearColor(0.9f, 0.92f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    tavix::os::MakeCurrent(nullptr, nullptr);
  }
  ~Framebuffer() {
    tavix::os::DeleteGLContext(rc);
    tavix::os::DestroyWindow(hwnd);
  }

  // Reads the page back and writes it as a JPEG file, top row first.
  void Encode(const std::string& path) {
    tavix::os::Bitmap bitmap;
    if (!tavix::os::ReadBitmap(bitmap))
      std::abort();
    const cv::Mat bottom_up(bitmap.height, bitmap.width, CV_8UC3, bitmap.bits.data(),
                            tavix::apl::BitmapView::Stride(bitmap.width));
    cv::Mat image;
    cv::flip(bottom_up, image, 0);
    if (!cv::imwrite(path, image))
      std::abort();
  }

  tavix::os::HWND hwnd = 0;
  tavix::os::HDC dc = nullptr;
  tavix::os::HGLRC rc = nullptr;
};

void BM_TaskImagesOfThreePages(benchmark::State& state) {
  Chart chart;
  Framebuffer framebuffer;
  const std::string design = Scratch() + "/prog.design";
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time([&] { tavix::apl::SaveTaskImage(chart.view.get(), design); },
               [&] {
                 if (!tavix::os::MakeCurrent(framebuffer.dc, framebuffer.rc))
                   std::abort();
                 for (int page = 0; page < kPages; ++page)
                   framebuffer.Encode(Scratch() + "/base_0_" + std::to_string(page) + ".jpg");
                 tavix::os::MakeCurrent(nullptr, nullptr);
               });
  }
  timer.Report();
}
BENCHMARK(BM_TaskImagesOfThreePages)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

TAVIX_BENCH_MAIN();
