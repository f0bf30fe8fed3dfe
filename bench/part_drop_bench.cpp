// The part lists and the drop of a part from them, as a user meets them in the editor started on the
// host model: the editor runs through the host entry with a program of 500 parts in a task window of
// 800 x 600 pixels (snap lines and the grid on), timed as BenchRatio.h describes.
//
// BM_PartDragOverStep: one step of dragging a part from the io list over the chart: the host's drag-over
// event through the event hub to the view dragger, which converts the pointer, snaps the preview's box
// against the 500 parts' alignment lines (else the grid), moves the preview and renders the view. The
// steps go 30 pixels right and back. Against one render of the same view with the preview in it.
//
// BM_FillPartLists: refilling the nine part lists (every category's records generated, ordered, an image
// drawn per item) against generating the same records alone: the share of the lists beyond the records.
//
// The chart: 20 rows of 25 parts of the default design, 120 units apart across and 80 down.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "fixtures/TempDir.h"
#include "gui/EventListener.h"
#include "gui/FrontEndHelpers.h"
#include "gui/gui_private_api.h"
#include "hst/HostEventHook.h"
#include "hst/Input.h"
#include "hst/ListView.h"
#include "hst/MainForm.h"
#include "hst/Resources.h"
#include "hst/TaskForm.h"
#include "ldr/Api.h"
#include "ldr/HostEventForwarder.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/TaskInfo.h"
#include "tavix/apl/WinView.h"
#include "tavix/os/CopyData.h"
#include "tavix/os/Module.h"

namespace {

namespace apl = tavix::apl;
using tavix::base::Point2;

constexpr int kColumns = 25;
constexpr int kRows = 20;

void Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

struct Editor {
  Editor() : m_scratch("tavix-part-drop-bench") {
    const std::string project = m_scratch.path() + "/project";
    std::filesystem::create_directory(project);
    tavix::os::SetHostDirectory(m_scratch.path());
    tavix::os::SetCopyDataDirectory(m_scratch.path());
    Write(m_scratch.path() + "/input.txt", "[IO]\nInputName1=in one\n");
    Write(m_scratch.path() + "/config.xml", "");
    hst::Resources::LoadTableText("IDS_DEFAULT_FONTNAME=DejaVu Sans\n");
    hst::SetHostEventHook(ldr::HostEventForwarder::New());
    m_main = hst::MainForm::New();
    m_main->SetText("part_drop_bench");
    m_main->Show();
    m_started = ldr::Api::Initialize(m_main->Handle(), "", "", project);
    if (!m_started)
      return;
    apl::TaskInfo info;
    info.m_ttype = apl::TaskInfo::TT_NORMAL;
    m_form = gui::EventListener::Instance().OpenTask("chart", gui::GeneratePathName("chart"), &info);
    if (!m_form)
      return;
    m_form->SetSize(
        hst::Size(800 + hst::TaskForm::s_scroll_bar_size, 600 + hst::TaskForm::s_scroll_bar_size));
    m_view = gui::EventListener::Instance().GetWinView(m_form);
    for (int i = 0; i < kRows * kColumns; ++i) {
      const boost::shared_ptr<apl::Part> part = apl::Part::New(
          apl::GeneratePartInfo(apl::PartType::PT_IO_BIT_OUTPUT),
          apl::Setting::Instance()->GetPartDesign(apl::PartType::PT_IO_BIT_OUTPUT), m_view->GetSketchPlane());
      part->SetOrigin(Point2<int>((i % kColumns) * 120, 200 + (i / kColumns) * 80));
      gui::Put(part, m_view);
    }
    apl::DocumentManager::Instance()->CommitCommand();
    m_view->Fit();
    m_view->Render();
    apl::WinView::EnableGrid(true);
    apl::WinView::EnableSnapLines(true);
  }
  ~Editor() {
    hst::Input::CancelDrag();
    if (m_started)
      ldr::Api::Terminate();
    m_main->Dispose();
    hst::SetHostEventHook(boost::shared_ptr<hst::HostEventHook>());
    tavix::os::SetHostDirectory(std::string());
  }

  bool Ready() const { return m_view != nullptr; }

  tavix::test::TempDir m_scratch;
  boost::shared_ptr<hst::MainForm> m_main;
  bool m_started = false;
  boost::shared_ptr<hst::TaskForm> m_form;
  apl::WinView* m_view = nullptr;
};

void BM_PartDragOverStep(benchmark::State& state) {
  Editor editor;
  if (!editor.Ready()) {
    state.SkipWithError("the editor did not start");
    return;
  }
  hst::Panel& panel = *editor.m_form->panel1;
  const Point2<int> middle =
      editor.m_view->GetSketchPlane()->ToScreen(Point2<int>(12 * 120 + 40, 200 + 10 * 80));
  const hst::Point here(middle.x, middle.y + 20), there(middle.x + 30, middle.y + 20);
  if (!hst::Input::BeginDrag(*editor.m_main->listView_io, 0) || !hst::Input::DragTo(panel, here)) {
    state.SkipWithError("the drag did not start");
    return;
  }
  bool away = true;
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time([&] { hst::Input::DragTo(panel, away ? there : here); }, [&] { editor.m_view->Render(); });
    away = !away;
  }
  timer.Report();
}
BENCHMARK(BM_PartDragOverStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FillPartLists(benchmark::State& state) {
  Editor editor;
  if (!editor.Ready()) {
    state.SkipWithError("the editor did not start");
    return;
  }
  std::size_t generated = 0;
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time([&] { gui::EventListener::Instance().SetPartsListView(); },
               [&] {
                 for (int category = 0; category < 9; ++category) {
                   std::vector<boost::shared_ptr<apl::PartInfo> > infos;
                   apl::GeneratePartInfos(static_cast<apl::CategoryType::Value>(category), infos);
                   generated += infos.size();
                 }
               });
  }
  benchmark::DoNotOptimize(generated);
  timer.Report();
}
BENCHMARK(BM_FillPartLists)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

TAVIX_BENCH_MAIN()
