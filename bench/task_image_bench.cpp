// Task images of a program whose parts fill N pages in one row (30 labelled process parts on each, in 6
// rows of 5), written from its task view by SaveTaskImage: the index read, each page rendered off screen,
// read back, flipped and JPEG-encoded into a new image file, the index saved (replaced atomically and
// flushed to the device), the images put in place. Against the same job done plainly: the plain GL and
// glyph-font program of PlainParts.h drawing each page's picture into a page-sized window of its own,
// read back, flipped, JPEG-encoded with the same encoder and written to its file as ours are (neither
// flushes an image); it writes no index. "identical_pages" counts our images whose bytes equal the plain
// program's, so both draw the same pictures. At 3 and 30 pages.
//
// BM_SaveWithTaskImages saves a program of 1,000 or 10,000 parts (56 on a page, in 7 rows of 8) from its
// task view as the editor does (Document::Save: the task images, the controller program and the design
// file), against the plain program writing as many pages; "ms_per_page" is our median time divided by
// the pages.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "BenchRatio.h"
#include "GridParts.h"
#include "PlainParts.h"
#include "fixtures/PartSamples.h"
#include "fixtures/ProgramScratch.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/SaveTaskImage.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/WinView.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/GlContext.h"
#include "tavix/os/Window.h"

namespace {

using tavix::base::Size2;
using tavix::base::Vector2;

constexpr int kPageW = 840;  // A4 portrait at scale 1
constexpr int kPageH = 1188;

const std::string& Scratch() {
  return tavix::test::ProgramScratch("tavix-task-image-bench-");
}

// The parts of one page: square corners, in cells of the given size.
tavix::bench::PartGrid PageGrid(int columns, int rows, int cell) {
  tavix::bench::PartGrid grid;
  grid.columns = columns;
  grid.rows = rows;
  grid.cell = cell;
  grid.radius = 0;
  return grid;
}
constexpr int kLabelFrame = 1;  // a text box's default frame

// A task view of the program name whose parts fill pages pages side by side, the page grid on each
// (parts pages * grid.Count() at most). The start part that the view supplies is dropped unless kept.
struct Program {
  Program(const std::string& name, const tavix::bench::PartGrid& grid, int pages, int parts,
          bool keep_start) {
    tavix::apl::SetDefaultFontname(grid.font);
    tavix::apl::SetGeneratePartInfoFunction(&tavix::test::GenerateStartOnly);
    design = Scratch() + "/" + name + ".design";
    hwnd = tavix::os::CreateWindow(800, 600, "task");
    view = tavix::apl::WinView::New(hwnd, design);
    Size2<int> stored(-1, -1);
    if (!view->Initialize(Size2<int>(800, 600), stored, nullptr))
      std::abort();
    view->OnSize(800, 600);
    tavix::apl::TaskInfo info;
    info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
    view->GetDocument()->SetTaskInfo(info);
    if (!keep_start)
      tavix::bench::RemoveSuppliedParts(*view, true);
    for (int page = 0; page < pages && parts > 0; ++page) {
      tavix::bench::PartGrid on_page = grid;
      on_page.rows = std::min(grid.rows, (parts + grid.columns - 1) / grid.columns);
      tavix::bench::AddGridParts(*view, on_page, Vector2<int>(page * kPageW, 0));
      parts -= on_page.Count();
    }
  }
  ~Program() {
    view.reset();
    tavix::os::DestroyWindow(hwnd);
    tavix::apl::SetGeneratePartInfoFunction(nullptr);
  }

  std::string design;
  tavix::os::HWND hwnd = 0;
  boost::shared_ptr<tavix::apl::WinView> view;
};

// The plain program: a page-sized window with a context of its own, which draws a page of the grid,
// reads it back (bottom-up rows of BGR), flips it and writes it as a JPEG file.
class PlainPages {
 public:
  explicit PlainPages(const tavix::bench::PartGrid& grid)
      : m_hwnd(tavix::os::CreateWindow(kPageW, kPageH, "plain pages")),
        m_dc(tavix::os::GetDC(m_hwnd)),
        m_rc(tavix::os::CreateGLContext(m_dc)),
        m_plain(grid, kPageW, kPageH),
        m_bottom_up(static_cast<std::size_t>(kPageW) * kPageH * 3) {
    if (!m_rc)
      std::abort();
    m_plain.CentreLabels(kLabelFrame);
    m_plain.SetClearColor(tavix::apl::Setting::Instance()->GetViewBackgroundColor(true).rgba);
  }
  ~PlainPages() {
    tavix::os::DeleteGLContext(m_rc);
    tavix::os::DestroyWindow(m_hwnd);
  }

  // Writes pages files named prefix_0_<page>.jpg.
  void Write(const std::string& prefix, int pages) {
    if (!tavix::os::MakeCurrent(m_dc, m_rc))
      std::abort();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (int page = 0; page < pages; ++page) {
      m_plain.Draw(true, true);
      glReadPixels(0, 0, kPageW, kPageH, GL_BGR, GL_UNSIGNED_BYTE, m_bottom_up.data());
      cv::flip(cv::Mat(kPageH, kPageW, CV_8UC3, m_bottom_up.data()), m_top_down, 0);
      if (!cv::imencode(".jpg", m_top_down, m_jpeg))
        std::abort();
      const std::string path = prefix + "_0_" + std::to_string(page) + ".jpg";
      const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0 || write(fd, m_jpeg.data(), m_jpeg.size()) != static_cast<ssize_t>(m_jpeg.size()) ||
          close(fd) != 0)
        std::abort();
    }
    tavix::os::MakeCurrent(nullptr, nullptr);
  }

 private:
  tavix::os::HWND m_hwnd;
  tavix::os::HDC m_dc;
  tavix::os::HGLRC m_rc;
  tavix::bench::PlainParts m_plain;
  std::vector<unsigned char> m_bottom_up;
  cv::Mat m_top_down;
  std::vector<unsigned char> m_jpeg;
};

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_TaskImages(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  const tavix::bench::PartGrid grid = PageGrid(5, 6, 160);
  Program program("prog" + std::to_string(pages), grid, pages, pages * grid.Count(), false);
  PlainPages plain(grid);
  const std::string ours = Scratch() + "/prog" + std::to_string(pages);
  const std::string base = Scratch() + "/plain" + std::to_string(pages);
  tavix::apl::SaveTaskImage(program.view.get(), program.design);
  plain.Write(base, pages);
  int identical = 0;
  for (int page = 0; page < pages; ++page) {
    const std::string image = Bytes(ours + "_0_" + std::to_string(page) + ".jpg");
    identical += !image.empty() && image == Bytes(base + "_0_" + std::to_string(page) + ".jpg") ? 1 : 0;
  }
  state.counters["identical_pages"] = identical;
  tavix::bench::RatioTimer timer(state, std::string(__func__) + "/" + std::to_string(pages));
  for (auto _ : state)
    timer.Time([&] { tavix::apl::SaveTaskImage(program.view.get(), program.design); },
               [&] { plain.Write(base, pages); });
  timer.Report();
}
BENCHMARK(BM_TaskImages)->Arg(3)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_TaskImages)->Arg(30)->Unit(benchmark::kMillisecond)->MinTime(6.0);

void BM_SaveWithTaskImages(benchmark::State& state) {
  const int parts = static_cast<int>(state.range(0));
  const tavix::bench::PartGrid grid = PageGrid(8, 7, 100);
  const int pages = (parts + grid.Count() - 1) / grid.Count();
  Program program("save" + std::to_string(parts), grid, pages, parts, true);
  PlainPages plain(grid);
  const std::string base = Scratch() + "/plain-save" + std::to_string(parts);
  tavix::bench::RatioTimer timer(state, std::string(__func__) + "/" + std::to_string(parts));
  for (auto _ : state) {
    timer.Time(
        [&] {
          program.view->GetDocument()->SetModifiedCount(1);
          if (!program.view->GetDocument()->Save())
            std::abort();
        },
        [&] { plain.Write(base, pages); });
  }
  timer.Report();
  state.counters["pages"] = pages;
  state.counters["ms_per_page"] = state.counters["ours_ms"] / pages;
}
BENCHMARK(BM_SaveWithTaskImages)->Arg(1000)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWithTaskImages)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

TAVIX_BENCH_MAIN();
