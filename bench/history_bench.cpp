// Undo and redo through the document manager's command history, of a paste of 1,000 parts (joined in a
// chain by 999 connectors) from the clipboard into a task view, and of deleting those parts; each
// against the paste itself. The edit commands are the editor's own (its paste and delete); these
// stand-ins do what they do to the document: the paste takes fresh copies from the clipboard
// (Cloner::CloneInto), moves them beside the originals and adds each to the repository and the view's
// scenes; the delete takes them out of both; undo and redo reverse and repeat that.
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
#include "tavix/apl/Cloner.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/ConnectorTerminal.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/Setting.h"
#include "tavix/apl/VEScenes.h"
#include "tavix/apl/WinView.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/core/Command.h"
#include "tavix/core/Repository.h"
#include "tavix/os/Window.h"

namespace {

namespace apl = tavix::apl;
using tavix::base::Point2;
using tavix::base::Size2;

constexpr int kParts = 1000;

// Adds the objects to the view's document and scenes, or takes them out again.
void Show(apl::WinView& view, const std::vector<boost::shared_ptr<apl::PlanarObject> >& objects) {
  tavix::core::Repository& repository = *view.GetDocument()->GetRepository();
  for (const boost::shared_ptr<apl::PlanarObject>& object : objects) {
    repository.Add(object);
    if (apl::Part* part = dynamic_cast<apl::Part*>(object.get()))
      part->SetZOrder(repository.Find(part));
    view.GetVEScenes()->Add(boost::static_pointer_cast<tavix::core::VisibleEntity>(object));
  }
}
void Hide(apl::WinView& view, const std::vector<boost::shared_ptr<apl::PlanarObject> >& objects) {
  tavix::core::Repository& repository = *view.GetDocument()->GetRepository();
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    view.GetVEScenes()->Remove(it->get());
    repository.Remove(it->get());
  }
}

class PasteCommand : public tavix::core::Command {
 public:
  explicit PasteCommand(apl::WinView& view) : m_view(view) {}
  void Execute() override {
    apl::DocumentManager::Instance()->GetCloner()->CloneInto(m_objects);
    for (const boost::shared_ptr<apl::PlanarObject>& object : m_objects)
      if (apl::Part* part = dynamic_cast<apl::Part*>(object.get()))
        part->SetOrigin(part->GetOrigin() + tavix::base::Vector2<int>(400, 0));
    for (const boost::shared_ptr<apl::PlanarObject>& object : m_objects)
      if (apl::Connector* connector = dynamic_cast<apl::Connector*>(object.get()))
        connector->Update();
    Show(m_view, m_objects);
  }
  void Undo() override { Hide(m_view, m_objects); }
  void Redo() override { Show(m_view, m_objects); }
  const std::vector<boost::shared_ptr<apl::PlanarObject> >& Objects() const { return m_objects; }

 private:
  apl::WinView& m_view;
  std::vector<boost::shared_ptr<apl::PlanarObject> > m_objects;
};

class DeleteCommand : public tavix::core::Command {
 public:
  DeleteCommand(apl::WinView& view, const std::vector<boost::shared_ptr<apl::PlanarObject> >& objects)
      : m_view(view), m_objects(objects) {}
  void Execute() override { Hide(m_view, m_objects); }
  void Undo() override { Show(m_view, m_objects); }
  void Redo() override { Hide(m_view, m_objects); }

 private:
  apl::WinView& m_view;
  std::vector<boost::shared_ptr<apl::PlanarObject> > m_objects;
};

// A task view of a new program whose clipboard holds a chain of kParts parts.
struct Stage {
  Stage() : m_program("tavix-history-bench", 800, 600, "MS Gothic"), m_view(m_program.View()) {
    const boost::shared_ptr<apl::ConnectorDesign> design = boost::make_shared<apl::ConnectorDesign>();
    design->m_src_text_box.m_font_name = "MS Gothic";
    apl::Cloner& cloner = *apl::DocumentManager::Instance()->GetCloner();
    boost::shared_ptr<apl::Part> previous;
    for (int i = 0; i < kParts; ++i) {
      const boost::shared_ptr<apl::Part> part =
          apl::Part::New(tavix::test::SampleInfo(apl::ImageType::IT_PROCESS, "Part " + std::to_string(i)),
                         tavix::test::SampleDesign(80, 40, 2), m_view->GetSketchPlane());
      part->SetOrigin(Point2<int>((i % 40) * 120, 200 + (i / 40) * 80));
      cloner.Add(part);
      m_originals.push_back(part);
      if (previous) {
        const boost::shared_ptr<apl::Connector> connector =
            apl::Connector::New(apl::Connector::TYPE_NORMAL,
                                apl::ConnectorTerminal(apl::ConnectorTerminal::JOINT_CENTER_BOTTOM, previous),
                                apl::ConnectorTerminal(apl::ConnectorTerminal::JOINT_CENTER_TOP, part),
                                design, m_view->GetSketchPlane());
        cloner.Add(connector);
        m_originals.push_back(connector);
      }
      previous = part;
    }
    cloner.Snapshot();
  }
  ~Stage() {
    m_originals.clear();
    m_view.reset();
  }

  // Runs the command as one history entry.
  void Run(const boost::shared_ptr<tavix::core::Command>& command) {
    apl::DocumentManager::Instance()->ExecuteCommand(command);
    apl::DocumentManager::Instance()->CommitCommand();
  }
  int Parts() const {
    int parts = 0;
    m_view->GetDocument()->GetRepository()->Visit([&](int, const boost::shared_ptr<tavix::core::Entity>& e) {
      parts += dynamic_cast<apl::Part*>(e.get()) ? 1 : 0;
    });
    return parts;
  }

  tavix::bench::ProgramView m_program;
  boost::shared_ptr<apl::WinView> m_view;
  std::vector<boost::shared_ptr<apl::PlanarObject> > m_originals;
};

// Ours: undo and redo of the history's last entry, which `first` (or the paste before it) made. The
// baseline: a new paste run by itself, undone again outside the clock so that the document keeps its
// size and the history its last entry.
template <class First>
void TimeUndoRedo(benchmark::State& state, const char* name, First first) {
  Stage stage;
  apl::DocumentManager& manager = *apl::DocumentManager::Instance();
  const boost::shared_ptr<PasteCommand> pasted = boost::make_shared<PasteCommand>(*stage.m_view);
  stage.Run(pasted);
  first(stage, pasted);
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
    PasteCommand paste(*stage.m_view);
    timer.Time(
        [&] {
          manager.Undo();
          manager.Redo();
        },
        [&] { paste.Execute(); });
    paste.Undo();
  }
  timer.Report();
}

void BM_UndoRedoPaste(benchmark::State& state) {
  TimeUndoRedo(state, __func__, [](Stage&, const boost::shared_ptr<PasteCommand>&) {});
}
BENCHMARK(BM_UndoRedoPaste)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_UndoRedoDelete(benchmark::State& state) {
  TimeUndoRedo(state, __func__, [](Stage& stage, const boost::shared_ptr<PasteCommand>& pasted) {
    stage.Run(boost::make_shared<DeleteCommand>(*stage.m_view, pasted->Objects()));
  });
}
BENCHMARK(BM_UndoRedoDelete)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

TAVIX_BENCH_MAIN();
