// Undo and redo through the document manager's command history, of a paste of 1,000 parts (joined in a
// chain by 999 connectors) into a task view, and of deleting what was pasted; each against the paste
// itself. All three are the editor's own verbs: the copy of the selection into the clipboard, the paste
// (fresh copies from the clipboard put into the view as one command, selected, the view rendered) and
// the delete of the selection; the caller commits each as one history entry, as the editor does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "BenchRatio.h"
#include "ProgramView.h"
#include "fixtures/PartSamples.h"
#include "gui/gui_private_api.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/Selector.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/apl/WinView.h"
#include "tavix/core/Repository.h"

namespace {

namespace apl = tavix::apl;
using tavix::base::Point2;

constexpr int kParts = 1000;

// A task view of a new program with a chain of kParts parts, copied to the clipboard.
struct Stage {
  Stage() : m_program("tavix-history-bench", 800, 600, "MS Gothic"), m_view(m_program.View()) {
    const boost::shared_ptr<apl::ConnectorDesign> design = boost::make_shared<apl::ConnectorDesign>();
    design->m_src_text_box.m_font_name = "MS Gothic";
    tavix::core::Repository& repository = *m_view->GetDocument()->GetRepository();
    apl::Selector& selector = *apl::DocumentManager::Instance()->GetSelector();
    boost::shared_ptr<apl::Part> previous;
    for (int i = 0; i < kParts; ++i) {
      const boost::shared_ptr<apl::Part> part =
          apl::Part::New(tavix::test::SampleInfo(apl::ImageType::IT_PROCESS, "Part " + std::to_string(i)),
                         tavix::test::SampleDesign(80, 40, 2), m_view->GetSketchPlane());
      part->SetOrigin(Point2<int>((i % 40) * 120, 200 + (i / 40) * 80));
      part->SetZOrder(repository.Add(part));
      m_view->GetVEScenes()->Add(part);
      selector.Add(part, m_view.get());
      if (previous) {
        const boost::shared_ptr<apl::Connector> connector =
            apl::Connector::New(apl::Connector::TYPE_NORMAL,
                                apl::ConnectorTerminal(apl::ConnectorTerminal::JOINT_CENTER_BOTTOM, previous),
                                apl::ConnectorTerminal(apl::ConnectorTerminal::JOINT_CENTER_TOP, part),
                                design, m_view->GetSketchPlane());
        repository.Add(connector);
        m_view->GetVEScenes()->Add(connector);
        selector.Add(connector, m_view.get());
      }
      previous = part;
    }
    gui::CopySelected();
  }
  ~Stage() { m_view.reset(); }

  void Paste() { gui::PasteSelected(m_view.get(), nullptr); }
  int Parts() const {
    int parts = 0;
    m_view->GetDocument()->GetRepository()->Visit([&](int, const boost::shared_ptr<tavix::core::Entity>& e) {
      parts += dynamic_cast<apl::Part*>(e.get()) ? 1 : 0;
    });
    return parts;
  }

  tavix::bench::ProgramView m_program;
  boost::shared_ptr<apl::WinView> m_view;
};

// Ours: undo and redo of the history's last entry, which `first` (after a committed paste) made. The
// baseline: a new paste, cancelled again outside the clock so that the document keeps its size and the
// history its last entry.
template <class First>
void TimeUndoRedo(benchmark::State& state, const char* name, First first) {
  Stage stage;
  apl::DocumentManager& manager = *apl::DocumentManager::Instance();
  stage.Paste();
  manager.CommitCommand();
  first(stage);
  const int after = stage.Parts();
  manager.Undo();
  const int undone = stage.Parts();
  manager.Redo();
  if (undone - after != kParts && after - undone != kParts) {
    state.SkipWithError("undo does not change the document by the pasted parts");
    return;
  }
  if (stage.Parts() != after) {
    state.SkipWithError("redo does not restore the document");
    return;
  }
  tavix::bench::RatioTimer timer(state, name);
  for (auto _ : state) {
    timer.Time(
        [&] {
          manager.Undo();
          manager.Redo();
        },
        [&] { stage.Paste(); });
    manager.CancelCommand();
  }
  timer.Report();
}

void BM_UndoRedoPaste(benchmark::State& state) {
  TimeUndoRedo(state, __func__, [](Stage&) {});
}
BENCHMARK(BM_UndoRedoPaste)->Unit(benchmark::kMillisecond)->MinTime(5.0);

void BM_UndoRedoDelete(benchmark::State& state) {
  TimeUndoRedo(state, __func__, [](Stage&) {
    gui::DeleteSelected();
    apl::DocumentManager::Instance()->CommitCommand();
  });
}
BENCHMARK(BM_UndoRedoDelete)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace

TAVIX_BENCH_MAIN();
