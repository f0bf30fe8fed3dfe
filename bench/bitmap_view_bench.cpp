// Off-screen task-image tiles: BitmapView (one shared window and context, resized per tile) against a
// window and context made and destroyed for every tile, each rendering the same view and reading the
// same rows; timed as BenchRatio.h describes.
//
// The task-image index: saving and parsing an index of 200 programs with 4 tiles of 30 parts each,
// against Boost's own XML archives over the same entries (no checks, no name conversion).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>

#include "BenchRatio.h"
#include "tavix/apl/BitmapView.h"
#include "tavix/apl/TiiManager.h"
#include "tavix/core/View.h"
#include "tavix/os/GlApi.h"
#include "tavix/os/GlContext.h"
#include "tavix/os/Window.h"

namespace {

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
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time(
        [&] {
          tavix::apl::BitmapView bitmap(ours.get());
          bitmap.Create(tavix::base::Size2<int>(kTileWidth, kTileHeight));
          bitmap.Render();
          benchmark::DoNotOptimize(bitmap.GetBits().data());
        },
        [&] {
          tavix::os::Bitmap bitmap;
          RenderWithOwnContext(baseline.get(), bitmap);
          benchmark::DoNotOptimize(bitmap.bits.data());
        });
  }
  timer.Report();
}
BENCHMARK(BM_BitmapTiles)->Unit(benchmark::kMillisecond);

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
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    std::size_t loaded = 0, plain = 0;
    timer.Time(
        [&] { loaded = tavix::apl::TiiManager::Parse(tavix::apl::TiiManager::Serialize(infos)).size(); },
        [&] {
          std::vector<TaskImageInfo> parsed;
          PlainLoad(PlainSave(infos), parsed);
          plain = parsed.size();
        });
    if (loaded != plain)
      std::abort();
  }
  timer.Report();
}
BENCHMARK(BM_IndexSaveAndParse)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

TAVIX_BENCH_MAIN();
