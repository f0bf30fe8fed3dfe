// Off-screen task-image tiles: BitmapView (one shared window and context, resized per tile) against a
// window and context made and destroyed for every tile, each rendering the same view and reading the
// same rows. Both run back to back in every iteration; "median_ratio" is ours over the baseline.
//
// The task-image index: saving and parsing an index of 200 programs with 4 tiles of 30 parts each,
// against Boost's own XML archives over the same entries (no checks, no name conversion).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>

#include "BackToBack.h"
#include "tavix/apl/BitmapView.h"
#include "tavix/apl/TiiManager.h"
#include "tavix/core/View.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/GlContext.h"
#include "tavix/os/Window.h"

namespace {

using tavix::bench::Clock;
using tavix::bench::Median;
using tavix::bench::Seconds;
using tavix::apl::TaskImageInfo;

constexpr int kTileWidth = 1000;
constexpr int kTileHeight = 700;

// A view that clears to a colour (no scenes: what differs is the context's cost).
boost::shared_ptr<tavix::core::View> TileView() {
  boost::shared_ptr<tavix::core::View> view = tavix::core::View::New();
  view->SetClearColor(0.9f, 0.9f, 1.0f);
  return view;
}

void RenderWithOwnContext(tavix::core::View* view, tavix::os::Bitmap& out) {
  const tavix::os::HWND hwnd = tavix::os::CreateWindow(kTileWidth, kTileHeight, "baseline tile");
  const tavix::os::HDC dc = tavix::os::GetDC(hwnd);
  const tavix::os::HGLRC rc = tavix::os::CreateGLContext(dc);
  if (!rc || !tavix::os::MakeCurrent(dc, rc))
    std::abort();
  view->Resize(tavix::base::Size2<int>(kTileWidth, kTileHeight));
  view->Render(dc);
  tavix::os::ReadBitmap(out);
  tavix::os::MakeCurrent(nullptr, nullptr);
  tavix::os::DeleteGLContext(rc);
  tavix::os::DestroyWindow(hwnd);
}

void BM_BitmapTiles(benchmark::State& state) {
  boost::shared_ptr<tavix::core::View> ours = TileView(), baseline = TileView();
  std::vector<double> ratios;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    {
      tavix::apl::BitmapView bitmap(ours.get());
      bitmap.Create(tavix::base::Size2<int>(kTileWidth, kTileHeight));
      bitmap.Render();
      benchmark::DoNotOptimize(bitmap.GetBits().data());
    }
    const double own = Seconds(start);
    start = Clock::now();
    tavix::os::Bitmap bitmap;
    RenderWithOwnContext(baseline.get(), bitmap);
    benchmark::DoNotOptimize(bitmap.bits.data());
    ratios.push_back(own / Seconds(start));
    state.SetIterationTime(own);
  }
  state.counters["median_ratio"] = Median(ratios);
}
BENCHMARK(BM_BitmapTiles)->UseManualTime()->Unit(benchmark::kMillisecond);

std::vector<TaskImageInfo> Entries() {
  std::vector<TaskImageInfo> infos(200);
  for (std::size_t i = 0; i < infos.size(); ++i) {
    infos[i].m_design_filename = "program" + std::to_string(i) + ".design";
    infos[i].m_image_datas.resize(4);
    for (std::size_t t = 0; t < 4; ++t) {
      TaskImageInfo::ImageData& image = infos[i].m_image_datas[t];
      image.m_image_name = "program" + std::to_string(i) + "_0_" + std::to_string(t) + ".jpg";
      image.m_part_datas.resize(30);
      for (int p = 0; p < 30; ++p) {
        image.m_part_datas[p].m_step_id = p;
        image.m_part_datas[p].m_box = tavix::base::Box2<int>(tavix::base::Point2<int>(10 * p, 20),
                                                             tavix::base::Point2<int>(10 * p + 80, 60));
      }
    }
  }
  return infos;
}

// Boost's archives over the same element tree.
struct PlainRoot {
  std::vector<TaskImageInfo>* m_image_infos;
  template <class Archive>
  void serialize(Archive& ar, const unsigned int) {
    ar& boost::serialization::make_nvp("m_image_infos", *m_image_infos);
  }
};

std::string PlainSave(std::vector<TaskImageInfo>& infos) {
  std::ostringstream out;
  {
    boost::archive::xml_oarchive ar(out);
    const PlainRoot root{&infos};
    ar << boost::serialization::make_nvp("TiiManager", root);
  }
  return out.str();
}

void PlainLoad(const std::string& xml, std::vector<TaskImageInfo>& infos) {
  std::istringstream in(xml);
  boost::archive::xml_iarchive ar(in);
  PlainRoot root{&infos};
  ar >> boost::serialization::make_nvp("TiiManager", root);
}

void BM_IndexSaveAndParse(benchmark::State& state) {
  std::vector<TaskImageInfo> infos = Entries();
  std::vector<double> ratios;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    const std::vector<TaskImageInfo> loaded =
        tavix::apl::TiiManager::Parse(tavix::apl::TiiManager::Serialize(infos));
    const double own = Seconds(start);
    start = Clock::now();
    std::vector<TaskImageInfo> plain;
    PlainLoad(PlainSave(infos), plain);
    ratios.push_back(own / Seconds(start));
    if (loaded.size() != plain.size())
      std::abort();
    state.SetIterationTime(own);
  }
  state.counters["median_ratio"] = Median(ratios);
}
BENCHMARK(BM_IndexSaveAndParse)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
