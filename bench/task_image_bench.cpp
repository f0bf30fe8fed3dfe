// Task images of a program of three pages (30 parts on each, in one row of pages) written from its task
// view: the index read, each page rendered off screen and JPEG-encoded from its pixels into its file,
// the index entry saved. Against the least that any writer of those images does: reading back three
// page-sized pixel areas of the same pictures and JPEG-encoding each into its file. Timed as
// BenchRatio.h describes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "BenchRatio.h"
#include "ScratchDir.h"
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
  static const tavix::bench::ScratchDir s_dir("tavix-task-image-bench");
  return s_dir.Path();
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

// A page-sized framebuffer of its own holding one page of the chart (drawn from the image file that
// the task-image writer made of it).
struct Framebuffer {
  explicit Framebuffer(const std::string& page_image) {
    hwnd = tavix::os::CreateWindow(kPageW, kPageH, "baseline page");
    dc = tavix::os::GetDC(hwnd);
    rc = tavix::os::CreateGLContext(dc);
    const cv::Mat top_down = cv::imread(page_image, cv::IMREAD_COLOR);
    if (!rc || !tavix::os::MakeCurrent(dc, rc) || top_down.cols != kPageW || top_down.rows != kPageH)
      std::abort();
    cv::Mat bottom_up;
    cv::flip(top_down, bottom_up, 0);
    glViewport(0, 0, kPageW, kPageH);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRasterPos2f(-1.0f, -1.0f);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDrawPixels(kPageW, kPageH, GL_BGR, GL_UNSIGNED_BYTE, bottom_up.data);
    glFinish();
    tavix::os::MakeCurrent(nullptr, nullptr);
  }
  ~Framebuffer() {
    tavix::os::DeleteGLContext(rc);
    tavix::os::DestroyWindow(hwnd);
  }

  // Reads the page back and writes it as a JPEG file, top row first.
  void Encode(const std::string& path) {
    if (!tavix::os::MakeCurrent(dc, rc))
      std::abort();
    tavix::os::Bitmap bitmap;
    if (!tavix::os::ReadBitmap(bitmap))
      std::abort();
    const cv::Mat bottom_up(bitmap.height, bitmap.width, CV_8UC3, bitmap.bits.data(),
                            tavix::apl::BitmapView::Stride(bitmap.width));
    cv::Mat image;
    cv::flip(bottom_up, image, 0);
    if (!cv::imwrite(path, image))
      std::abort();
    tavix::os::MakeCurrent(nullptr, nullptr);
  }

  tavix::os::HWND hwnd = 0;
  tavix::os::HDC dc = nullptr;
  tavix::os::HGLRC rc = nullptr;
};

void BM_TaskImagesOfThreePages(benchmark::State& state) {
  Chart chart;
  const std::string design = Scratch() + "/prog.design";
  tavix::apl::SaveTaskImage(chart.view.get(), design);
  std::vector<std::unique_ptr<Framebuffer> > pages;
  for (int page = 0; page < kPages; ++page)
    pages.emplace_back(new Framebuffer(Scratch() + "/prog_0_" + std::to_string(page) + ".jpg"));
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time([&] { tavix::apl::SaveTaskImage(chart.view.get(), design); },
               [&] {
                 for (int page = 0; page < kPages; ++page)
                   pages[page]->Encode(Scratch() + "/base_0_" + std::to_string(page) + ".jpg");
               });
  }
  timer.Report();
}
BENCHMARK(BM_TaskImagesOfThreePages)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

TAVIX_BENCH_MAIN();
