// One step of a move in the selection mode as a user makes it: a mouse move through the view's
// WindowProc to the selection handler while 500 selected parts of a chart of 1,000 are dragged, with snap
// lines and the grid switched on. The step is the handler's whole work: the snap of the 500 boxes against
// the other 500 parts, the preview shift of the 500, the routing of the connectors attached to them, and
// the render of the view that ends it. Against one render of the same chart, timed as BenchRatio.h
// describes.
//
// The chart has 25 rows of 40 parts of 80 x 40 units, 120 units apart across and 80 down, every part
// joined to the one below it by a connector (960 connectors); the selected parts are every other one of
// each row and column (a checkerboard). The view shows the whole chart in a window of 800 x 600 pixels.
// The press is on a selected part; the steps go 30 pixels right and back, so that every step moves the
// selection.
//
// BM_SelectionDragStepWithoutRender: the same steps given to the drag procedure directly (no message, no
// render), against the same render: the share of the step that is not drawing.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "BenchRatio.h"
#include "ProgramView.h"
#include "fixtures/PartSamples.h"
#include "gui/vpc/Operation3.h"
#include "gui/vpc/TranslationProc.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/apl/WinView.h"
#include "tavix/core/Repository.h"
#include "tavix/os/Message.h"

namespace {

namespace apl = tavix::apl;
using tavix::base::Point2;
using tavix::base::Vector2;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kColumns = 40;
constexpr int kRows = 25;

struct Stage {
  Stage() : m_program("tavix-selection-drag-bench", kWidth, kHeight, "MS Gothic"), m_view(m_program.View()) {
    const boost::shared_ptr<apl::ConnectorDesign> design = boost::make_shared<apl::ConnectorDesign>();
    design->m_src_text_box.m_font_name = "MS Gothic";
    tavix::core::Repository& repository = *m_view->GetDocument()->GetRepository();
    apl::Selector& selector = *apl::DocumentManager::Instance()->GetSelector();
    for (int i = 0; i < kRows * kColumns; ++i) {
      const int row = i / kColumns, column = i % kColumns;
      const boost::shared_ptr<apl::Part> part =
          apl::Part::New(tavix::test::SampleInfo(apl::ImageType::IT_PROCESS, "Part " + std::to_string(i)),
                         tavix::test::SampleDesign(80, 40, 2), m_view->GetSketchPlane());
      part->SetOrigin(Point2<int>(column * 120, 200 + row * 80));
      part->SetZOrder(repository.Add(part));
      m_view->GetVEScenes()->Add(part);
      if ((row + column) % 2 == 1) {
        selector.Add(part, m_view.get());
        m_selected.push_back(part);
      }
      m_parts.push_back(part);
    }
    for (int i = 0; i + kColumns < kRows * kColumns; ++i) {
      const boost::shared_ptr<apl::Connector> connector = apl::Connector::New(
          apl::Connector::TYPE_NORMAL,
          apl::ConnectorTerminal(apl::ConnectorTerminal::JOINT_CENTER_BOTTOM, m_parts[i]),
          apl::ConnectorTerminal(apl::ConnectorTerminal::JOINT_CENTER_TOP, m_parts[i + kColumns]), design,
          m_view->GetSketchPlane());
      repository.Add(connector);
      m_view->GetVEScenes()->Add(connector);
    }
    if (m_selected.size() != 500)
      std::abort();
    m_view->Fit();
    m_view->Render();
    apl::WinView::EnableGrid(true);
    apl::WinView::EnableSnapLines(true);
  }
  ~Stage() {
    apl::WinView::EnableGrid(false);
    apl::DocumentManager::Instance()->GetSelector()->Clear(false);
    m_selected.clear();
    m_parts.clear();
  }

  // The window pixel of the middle of a selected part near the middle of the chart.
  Point2<int> Grip() const {
    const boost::shared_ptr<apl::Part>& part = m_parts[12 * kColumns + 21];
    return m_view->GetSketchPlane()->ToScreen(part->GetBox().center());
  }

  bool Send(unsigned int message, const Point2<int>& pixel) {
    apl::WinView::MouseEventArg arg;
    arg.m_point = pixel;
    return m_view->WindowProc(message, arg) == 0;
  }

  tavix::bench::ProgramView m_program;
  boost::shared_ptr<apl::WinView> m_view;
  std::vector<boost::shared_ptr<apl::Part> > m_parts;
  std::vector<boost::shared_ptr<apl::Part> > m_selected;
};

void BM_SelectionDragStep(benchmark::State& state) {
  Stage stage;
  gui::vpc::Operation3& handler = gui::vpc::Operation3::Instance();
  apl::WinView::PushHandler(&handler);
  const Point2<int> grip = stage.Grip();
  const Point2<int> away(grip.x + 30, grip.y);
  const Point2<int> origin = stage.m_selected.front()->GetOrigin();
  // The press and a first step start the move (the procedure takes the selection and its targets).
  if (!stage.Send(tavix::os::WM_LBUTTONDOWN, grip) || !stage.Send(tavix::os::WM_MOUSEMOVE, away) ||
      stage.m_selected.front()->GetOrigin() == origin) {
    state.SkipWithError("the press did not start a move of the selection");
    apl::WinView::PopHandler();
    return;
  }
  bool there = true;
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time([&] { stage.Send(tavix::os::WM_MOUSEMOVE, there ? grip : away); },
               [&] { stage.m_view->Render(); });
    there = !there;
  }
  timer.Report();
  // Escape takes the preview back.
  apl::WinView::PopHandler();
  if (stage.m_selected.front()->GetOrigin() != origin)
    std::abort();
}
BENCHMARK(BM_SelectionDragStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SelectionDragStepWithoutRender(benchmark::State& state) {
  Stage stage;
  const apl::SketchPlane& plane = *stage.m_view->GetSketchPlane();
  const Point2<int> grip = plane.ToPlane(stage.Grip());
  const Point2<int> away = plane.ToPlane(stage.Grip() + Vector2<int>(30, 0));
  gui::vpc::TranslationProc proc(stage.m_view.get());
  const boost::shared_ptr<apl::Part> target = stage.m_parts[12 * kColumns + 21];
  proc.OnMouseMove(target, grip, away);
  bool there = true;
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time([&] { proc.OnMouseMove(target, there ? away : grip, there ? grip : away); },
               [&] { stage.m_view->Render(); });
    there = !there;
  }
  timer.Report();
}
BENCHMARK(BM_SelectionDragStepWithoutRender)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

TAVIX_BENCH_MAIN()
