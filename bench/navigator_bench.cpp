// One step of a drag as the task view runs it: the snap-line box search of 500 selected parts against
// the other 500 parts of a chart of 1,000 parts in rows and columns (its guide lines put into the
// foreground layer), the 500 moved by the result, and one render of the view; against one render of the
// same chart alone. Timed as BenchRatio.h describes.
//
// The chart has 25 rows of 40 parts of 80 x 40 units, 120 units apart across and 80 down; the selected
// parts are every other one of each row and column (a checkerboard, 500 of them), dragged 3 units right
// and 2 down from their places, so that each of them finds the edges of its unselected neighbours in its
// column and its row within the range of 5. The view shows the whole chart in a window of 800 x 600
// pixels.
//
// BM_DragWithConnectors: a step of a drag of 50 parts (a block of 5 rows of 10) in the same chart with
// every part joined to the one below it by a connector: the 50 moved, the 60 connectors that end at them
// routed again (a part does not route its connectors; the drag does), and one render; against one render
// of the same chart.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "BenchRatio.h"
#include "ProgramView.h"
#include "fixtures/PartSamples.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Navigator.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/SketchPlane.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/os/Window.h"

namespace {

using tavix::apl::Part;
using tavix::base::Box2;
using tavix::base::Point2;
using tavix::base::Size2;
using tavix::base::Vector2;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr int kPitchX = 120;
constexpr int kPitchY = 80;
constexpr int kTop = 200;  // below the start part
constexpr double kRange = 5.0;
const Vector2<int> kDragged(3, 2);

// A task view of a new program with the chart.
struct Chart {
  Chart() : m_program("tavix-navigator-bench", kWidth, kHeight, "MS Gothic"), m_view(m_program.View()) {
    tavix::core::Repository& repository = *m_view->GetDocument()->GetRepository();
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        boost::shared_ptr<Part> part = Part::New(
            tavix::test::SampleInfo(tavix::apl::ImageType::IT_PROCESS, "Part " + std::to_string(column)),
            tavix::test::SampleDesign(80, 40, 2), m_view->GetSketchPlane());
        Point2<int> origin(column * kPitchX, kTop + row * kPitchY);
        const bool selected = (row + column) % 2 == 1;
        if (selected)
          origin = origin + kDragged;
        part->SetOrigin(origin);
        part->SetZOrder(repository.Add(part));
        m_view->GetVEScenes()->Add(part);
        (selected ? m_selected : m_others).push_back(part);
        m_parts.push_back(part);
      }
    }
    if (m_selected.size() != 500 || m_others.size() != 500)
      std::abort();
    // The whole chart in the window: fitted (the fit's radius is bounded), then zoomed out further.
    m_view->Fit();
    const tavix::apl::SketchPlane& plane = *m_view->GetSketchPlane();
    const Point2<int> corners[2] = {Point2<int>(0, kTop),
                                    Point2<int>(kColumns * kPitchX, kTop + kRows * kPitchY)};
    auto inside = [&](const Point2<int>& point) {
      const Point2<int> pixel = plane.ToScreen(point);
      return pixel.x >= 0 && pixel.x < kWidth && pixel.y >= 0 && pixel.y < kHeight;
    };
    for (int step = 0; step < 50 && !(inside(corners[0]) && inside(corners[1])); ++step)
      m_view->GetCore()->Zoom(0.8);
    if (!inside(corners[0]) || !inside(corners[1]))
      std::abort();
  }

  ~Chart() {
    m_selected.clear();
    m_others.clear();
    m_parts.clear();
    m_connectors.clear();
    m_view.reset();
  }

  // Joins every part to the one below it, from the middle of its bottom to the middle of the other's top.
  void Connect() {
    using tavix::apl::Connector;
    using tavix::apl::ConnectorTerminal;
    const boost::shared_ptr<tavix::apl::ConnectorDesign> design =
        boost::make_shared<tavix::apl::ConnectorDesign>();
    design->m_src_text_box.m_font_name = "MS Gothic";
    tavix::core::Repository& repository = *m_view->GetDocument()->GetRepository();
    for (int row = 0; row + 1 < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const boost::shared_ptr<Connector> connector =
            Connector::New(Connector::TYPE_NORMAL,
                           ConnectorTerminal(ConnectorTerminal::JOINT_CENTER_BOTTOM, At(row, column)),
                           ConnectorTerminal(ConnectorTerminal::JOINT_CENTER_TOP, At(row + 1, column)),
                           design, m_view->GetSketchPlane());
        repository.Add(connector);
        m_view->GetVEScenes()->Add(connector);
        m_connectors.push_back(connector);
      }
    }
  }
  const boost::shared_ptr<Part>& At(int row, int column) const { return m_parts[row * kColumns + column]; }

  void Move(const Vector2<int>& v) {
    for (const boost::shared_ptr<Part>& part : m_selected)
      part->SetOrigin(part->GetOrigin() + v);
  }

  tavix::bench::ProgramView m_program;
  boost::shared_ptr<tavix::apl::WinView> m_view;
  std::vector<boost::shared_ptr<Part> > m_selected;
  std::vector<boost::shared_ptr<Part> > m_others;
  std::vector<boost::shared_ptr<Part> > m_parts;  // by row, then column
  std::vector<boost::shared_ptr<tavix::apl::Connector> >
      m_connectors;  // by the row, then column, of the upper part
};

void BM_DragStep(benchmark::State& state) {
  Chart chart;
  // The drag's navigator, with the targets registered when the drag starts.
  boost::shared_ptr<tavix::apl::Navigator> navigator = tavix::apl::Navigator::New();
  navigator->Attach(chart.m_view.get());
  for (const boost::shared_ptr<Part>& part : chart.m_others)
    navigator->AddRectangle(part->GetBox());
  std::vector<Box2<int> > boxes;
  Vector2<int> moved(0, 0);
  bool found = false;
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time(
        [&] {
          boxes.clear();
          for (const boost::shared_ptr<Part>& part : chart.m_selected)
            boxes.push_back(part->GetBox());
          moved = navigator->SnapToLines(kRange, boxes, &found);
          if (found)
            chart.Move(moved);
          chart.m_view->Render();
        },
        [&] { chart.m_view->Render(); });
    if (!found || moved.x == 0) {
      state.SkipWithError("the dragged parts found no alignment");
      break;
    }
    // Back to the dragged position for the next step.
    chart.Move(Vector2<int>(-moved.x, -moved.y));
  }
  timer.Report();
  navigator->Reset();
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DragWithConnectors(benchmark::State& state) {
  Chart chart;
  chart.Connect();
  std::vector<boost::shared_ptr<Part> > dragged;
  for (int row = 10; row < 15; ++row)
    for (int column = 15; column < 25; ++column)
      dragged.push_back(chart.At(row, column));
  // The connectors at the dragged parts, found when the drag starts (a part does not route them itself):
  // each of the 10 columns has 4 within the block and one at either side.
  std::vector<tavix::apl::Connector*> attached;
  for (int row = 9; row < 15; ++row)
    for (int column = 15; column < 25; ++column)
      attached.push_back(chart.m_connectors[row * kColumns + column].get());
  auto move = [&](const Vector2<int>& v) {
    for (const boost::shared_ptr<Part>& part : dragged)
      part->SetOrigin(part->GetOrigin() + v);
    for (tavix::apl::Connector* connector : attached)
      connector->Update();
  };
  Vector2<int> step(7, 5);
  // The connector into the block's first part follows it.
  const tavix::apl::Connector& into = *attached.front();
  const Point2<int> end = into.GetVertex(into.VertexSize() - 1);
  move(step);
  if (into.GetVertex(into.VertexSize() - 1) == end) {
    state.SkipWithError("the connectors do not follow their parts");
    return;
  }
  move(Vector2<int>(-step.x, -step.y));
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time(
        [&] {
          move(step);
          chart.m_view->Render();
        },
        [&] { chart.m_view->Render(); });
    // There and back, a step each.
    step = Vector2<int>(-step.x, -step.y);
  }
  timer.Report();
}
BENCHMARK(BM_DragWithConnectors)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

TAVIX_BENCH_MAIN()
