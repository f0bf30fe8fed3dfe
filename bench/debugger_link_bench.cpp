// "DebugStart" as the editor receives it from the debugger: a WM_COPYDATA message raised on the event hub,
// answered with "DebugStartRes [OK]" and then one "B" text for every marked part of every stored program
// (100 programs of 20 parts, the first 10 of each with a breakpoint: 1,000 texts), each sent over the
// copy-data link to an endpoint of this process that stands in for the debugger (served by this process
// while the send waits). Against loading the same 100 programs alone (each design file opened, locked and
// read into a document, then released), timed as BenchRatio.h describes. Debug mode is ended directly
// after each start.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "BenchRatio.h"
#include "fixtures/EditorProject.h"
#include "fixtures/ProgramScratch.h"
#include "hst/Message.h"
#include "ldr/EventManager.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/os/CopyData.h"
#include "tavix/os/Message.h"

namespace {

constexpr int kPrograms = 100;
constexpr int kParts = 20;
constexpr int kMarks = 10;
const char* const kDebugger = "bench_debugger";

// The editor on its project, with the stand-in debugger's endpoint; made once for every run of the
// benchmark and kept until the process ends.
struct Stage {
  Stage() {
    const std::string& scratch = tavix::test::ProgramScratch("tavix-debugger-link-bench-");
    if (tavix::os::SetCopyDataDirectory(scratch + "/link") != 0 ||
        tavix::os::RegisterCopyDataEndpoint(kDebugger, [this](const tavix::os::CopyDataMessage&) {
          ++m_received;
          return std::intptr_t(0);
        }) != 0)
      std::abort();
    m_editor.reset(new tavix::test::EditorProject(scratch, kDebugger));
    for (int i = 0; i < kPrograms; ++i)
      m_paths.push_back(m_editor->MakeProgram("program" + std::to_string(i), kParts, kMarks));
    m_message.Msg = tavix::os::WM_COPYDATA;
    m_message.HasCopyData = true;
    m_message.CopyData = hst::CopyData::FromUtf16(u"DebugStart");
    m_message.Sender = kDebugger;
  }

  std::unique_ptr<tavix::test::EditorProject> m_editor;
  std::vector<std::string> m_paths;
  hst::Message m_message;
  int m_received = 0;
};

void BM_DebugStart(benchmark::State& state) {
  static Stage* const s_stage = new Stage();
  Stage& stage = *s_stage;
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    stage.m_received = 0;
    timer.Time(
        [&] {
          ldr::EventManager::Instance().MainWndProc(stage.m_message);
          tavix::apl::DocumentManager::Instance()->SetDebugging(false);
        },
        [&] {
          for (const std::string& path : stage.m_paths) {
            const boost::shared_ptr<tavix::apl::Document> document = tavix::apl::Document::New();
            tavix::apl::Document::ErrorCode code;
            benchmark::DoNotOptimize(document->Open(path, &code));
          }
        });
    if (stage.m_received != 1 + kPrograms * kMarks) {
      state.SkipWithError("the debugger did not receive every text");
      break;
    }
  }
  timer.Report();
  // The editor stops at exit, before what its first debug start made (the link's connections) is gone.
  static const int s_stop = std::atexit([] { delete s_stage; });
  (void)s_stop;
}
BENCHMARK(BM_DebugStart)->Unit(benchmark::kMillisecond)->MinTime(8.0);

}  // namespace

TAVIX_BENCH_MAIN()
