// The design file of a chart of N parts in a column, each joined to the next by a connector (every
// fifth one bends through two nodes and is a branch with its caption): saved through the document's
// design-file step (the archive into a string, text-mode line ends, the file replaced atomically and
// flushed to the device) and opened through Document::Open (read through tavix_os, the checked input
// archive, both files locked), against Boost.Serialization writing the same repository straight into
// a std::ofstream followed by fsync, and reading it back with Boost's own input archive from a
// std::ifstream. Both on files of one scratch directory, timed as BenchRatio.h describes; "us_per_part"
// is our median time divided by N, for 1,000, 5,000 and 10,000 parts.
//
// BM_OpenDesignInView opens the file as a user does, in a task view of a new window (the view's context,
// the file step, the parts and connectors attached to the sheet and routed, the first render shown),
// against the file step alone: Document::Open of a copy of the same file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/make_shared.hpp>

#include "BenchRatio.h"
#include "DocumentDetail.h"
#include "PlainRepository.h"
#include "fixtures/PartSamples.h"
#include "fixtures/ProgramScratch.h"
#include "tavix/apl/ConnectorImpl.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/WinView.h"
#include "tavix/apl/other/StartInfo.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/os/Window.h"

namespace {

using tavix::apl::Connector;
using tavix::apl::ConnectorTerminal;
using tavix::base::Point2;

const std::string& Scratch() {
  return tavix::test::ProgramScratch("tavix-design-bench-");
}

boost::shared_ptr<tavix::apl::ConnectorDesign> NewDesign(bool branch) {
  const boost::shared_ptr<tavix::apl::ConnectorDesign> design =
      boost::make_shared<tavix::apl::ConnectorDesign>();
  design->m_stroke = tavix::glps::Stroke(tavix::test::Rgba(150, 150, 255, 230), 5);
  design->m_src_text_box.m_font_name = "MS Gothic";
  design->m_src_text_box.m_font_size = 8;
  design->m_src_text_box.m_text_color = tavix::test::Rgba(10, 10, 10, 255);
  design->m_src_text_box.m_bg = tavix::glps::Fill(tavix::test::Rgba(150, 150, 255, 230));
  design->m_src_text_box.m_text = branch ? "Yes" : "";
  return design;
}

// Part i at (100, 80 i); connector i - 1 from the bottom of part i - 1 to the top of part i, added after
// part i.
boost::shared_ptr<tavix::apl::detail::LoadableDocument> Chart(int parts) {
  tavix::apl::SetDefaultFontname("MS Gothic");
  const boost::shared_ptr<tavix::apl::detail::LoadableDocument> document =
      tavix::apl::detail::NewLoadableDocument();
  tavix::apl::TaskInfo info;
  info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
  document->SetTaskInfo(info);
  boost::shared_ptr<tavix::apl::Part> previous;
  for (int i = 0; i < parts; ++i) {
    const boost::shared_ptr<tavix::apl::Part> part = tavix::apl::Part::New(
        tavix::test::SampleInfo(tavix::apl::ImageType::IT_PROCESS, "Bit output " + std::to_string(i), "step"),
        tavix::test::SampleDesign(), nullptr);
    part->SetOrigin(Point2<int>(100, 80 * i));
    document->GetRepository()->Add(part);
    if (previous) {
      const bool bent = i % 5 == 0;
      const boost::shared_ptr<Connector> connector = Connector::New(
          bent ? Connector::TYPE_TRUE : Connector::TYPE_NORMAL,
          ConnectorTerminal(ConnectorTerminal::JOINT_CENTER_BOTTOM, previous),
          ConnectorTerminal(ConnectorTerminal::JOINT_CENTER_TOP, part), NewDesign(bent), nullptr);
      if (bent)
        connector->SetNodes({Point2<int>(140, 80 * i - 30), Point2<int>(140, 80 * i - 10)});
      document->GetRepository()->Add(connector);
    }
    previous = part;
  }
  return document;
}

void SavePlain(const boost::shared_ptr<tavix::core::Repository>& repository, const std::string& path) {
  tavix::bench::SavePlainRepository(repository, path);
  tavix::bench::SyncFile(path);
}

// Enough samples of each size for a median against the noise of flushing: 10 to 15 seconds a size.
#define TAVIX_DESIGN_SIZES(bm)                                             \
  BENCHMARK(bm)->Arg(1000)->Iterations(40)->Unit(benchmark::kMillisecond); \
  BENCHMARK(bm)->Arg(5000)->Iterations(15)->Unit(benchmark::kMillisecond); \
  BENCHMARK(bm)->Arg(10000)->Iterations(9)->Unit(benchmark::kMillisecond)

std::string Name(const char* function, int parts) {
  return std::string(function) + "/" + std::to_string(parts);
}

void PerPart(benchmark::State& state, int parts) {
  state.counters["us_per_part"] = state.counters["ours_ms"] * 1e3 / parts;
}

void BM_SaveDesign(benchmark::State& state) {
  const int parts = static_cast<int>(state.range(0));
  const boost::shared_ptr<tavix::apl::detail::LoadableDocument> document = Chart(parts);
  const std::string ours = Scratch() + "/saved.design", plain = Scratch() + "/saved-plain.xml";
  tavix::bench::RatioTimer timer(state, Name(__func__, parts));
  for (auto _ : state)
    timer.Time([&] { document->SaveDesign(ours); }, [&] { SavePlain(document->GetRepository(), plain); });
  timer.Report();
  PerPart(state, parts);
}
TAVIX_DESIGN_SIZES(BM_SaveDesign);

void BM_OpenDesign(benchmark::State& state) {
  const int parts = static_cast<int>(state.range(0));
  const std::string ours = Scratch() + "/opened.design", plain = Scratch() + "/opened-plain.xml";
  {
    const boost::shared_ptr<tavix::apl::detail::LoadableDocument> document = Chart(parts);
    document->SaveDesign(ours);
    SavePlain(document->GetRepository(), plain);
  }
  tavix::bench::RatioTimer timer(state, Name(__func__, parts));
  for (auto _ : state) {
    timer.Time(
        [&] {
          const boost::shared_ptr<tavix::apl::Document> document = tavix::apl::Document::New();
          if (!document->Open(ours, nullptr) || !document->GetRepository()->Get(2 * parts - 2))
            std::abort();
        },
        [&] { tavix::bench::LoadPlainRepository(plain); });
  }
  timer.Report();
  PerPart(state, parts);
}
TAVIX_DESIGN_SIZES(BM_OpenDesign);

// The start part that a view supplies to a chart without one.
void BM_OpenDesignInView(benchmark::State& state) {
  constexpr int kWidth = 1600, kHeight = 1000;
  const int parts = static_cast<int>(state.range(0));
  tavix::apl::SetGeneratePartInfoFunction(&tavix::test::GenerateStartOnly);
  const std::string ours = Scratch() + "/viewed.design", file_step = Scratch() + "/viewed-file-step.design";
  {
    const boost::shared_ptr<tavix::apl::detail::LoadableDocument> document = Chart(parts);
    document->SaveDesign(ours);
    document->SaveDesign(file_step);
  }
  tavix::bench::RatioTimer timer(state, Name(__func__, parts));
  for (auto _ : state) {
    tavix::os::HWND hwnd = 0;
    boost::shared_ptr<tavix::apl::WinView> view;
    timer.Time(
        [&] {
          hwnd = tavix::os::CreateWindow(kWidth, kHeight, "design bench");
          view = tavix::apl::WinView::New(hwnd, ours);
          tavix::base::Size2<int> stored(-1, -1);
          if (!view->Initialize(tavix::base::Size2<int>(kWidth, kHeight), stored, nullptr))
            std::abort();
          view->OnSize(kWidth, kHeight);
          view->Render();
        },
        [&] {
          const boost::shared_ptr<tavix::apl::Document> document = tavix::apl::Document::New();
          if (!document->Open(file_step, nullptr) || !document->GetRepository()->Get(2 * parts - 2))
            std::abort();
        });
    // Closing is not part of the open.
    view.reset();
    tavix::os::DestroyWindow(hwnd);
  }
  timer.Report();
  PerPart(state, parts);
}
BENCHMARK(BM_OpenDesignInView)->Arg(1000)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDesignInView)->Arg(10000)->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace

TAVIX_BENCH_MAIN();
