// Renaming a subroutine program that 100 other programs call, through the editor's RenameDocument
// (every program loaded first, the files moved and rewritten, each copy's references renamed and saved),
// against the same work done directly: the program's files renamed, then each program of the directory
// listing opened, its references renamed and saved. Each program has a start part, ten bit outputs and
// the call. Timed as BenchRatio.h describes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "BenchRatio.h"
#include "fixtures/PartSamples.h"
#include "fixtures/ProgramScratch.h"
#include "gui/DocumentIterator.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/other/SubroutineInfo.h"
#include "tavix/os/Directory.h"

namespace {

using tavix::apl::Document;

constexpr int kCallers = 100;
constexpr int kOutputs = 10;

const std::string& Scratch() {
  return tavix::test::ProgramScratch("tavix-rename-bench-");
}

std::string DesignPath(const std::string& name) {
  return Scratch() + "/" + name + ".design";
}

void AddPart(Document& document, const boost::shared_ptr<tavix::apl::PartInfo>& info, int y) {
  const boost::shared_ptr<tavix::apl::Part> part =
      tavix::apl::Part::New(info, tavix::test::SampleDesign(), nullptr);
  part->SetOrigin(tavix::base::Point2<int>(100, y));
  part->SetZOrder(document.GetRepository()->Add(part));
}

// A saved normal program calling callee (none when empty).
void SaveProgram(const std::string& name, const std::string& callee) {
  const boost::shared_ptr<Document> document = Document::New();
  if (!document->Open(DesignPath(name), nullptr))
    std::abort();
  tavix::apl::TaskInfo info;
  info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
  info.m_sstate = tavix::apl::TaskInfo::SU_STOP;
  info.m_estate = tavix::apl::TaskInfo::EY_STOP;
  document->SetTaskInfo(info);
  AddPart(*document, tavix::test::StartPartInfo(), 0);
  for (int i = 0; i < kOutputs; ++i)
    AddPart(*document, tavix::test::SampleInfo(tavix::apl::ImageType::IT_PROCESS), 60 * (i + 1));
  if (!callee.empty()) {
    const boost::shared_ptr<tavix::apl::other::SubroutineInfo> call =
        boost::make_shared<tavix::apl::other::SubroutineInfo>();
    call->m_ptype = tavix::apl::PartType::PT_OTHER_SUBROUTINE;
    call->m_ctype = tavix::apl::CategoryType::CT_OTHER;
    call->m_itype = tavix::apl::ImageType::IT_PROCESS;
    call->m_tag = "Subroutine";
    call->m_name = callee;
    AddPart(*document, call, 60 * (kOutputs + 1));
  }
  if (!document->Save())
    std::abort();
}

// The files renamed, then every program of the listing opened, its references renamed and saved.
void RenameDirectly(const std::string& from, const std::string& to) {
  if (!Document::Rename(DesignPath(from), DesignPath(to)))
    std::abort();
  tavix::apl::PartInfo::RenameDocumentArg arg;
  arg.m_old_name = from;
  arg.m_new_name = to;
  std::vector<std::string> files;
  if (tavix::os::ListDirectory(Scratch(), "*.design", files) != 0)
    std::abort();
  for (const std::string& file : files) {
    const boost::shared_ptr<Document> document = Document::New();
    if (!document->Open(Scratch() + "/" + file, nullptr))
      std::abort();
    std::vector<boost::shared_ptr<tavix::core::Entity> > entities;
    document->GetRepository()->GetAll(entities);
    for (const boost::shared_ptr<tavix::core::Entity>& entity : entities)
      if (tavix::apl::Part* part = dynamic_cast<tavix::apl::Part*>(entity.get())) {
        const boost::shared_ptr<tavix::apl::PartInfo> info = part->GetPartInfo()->Clone();
        info->OnRenameDocument(arg);
        part->SetPartInfo(info);
      }
    if (!document->Save())
      std::abort();
  }
}

void BM_RenameCalledProgram(benchmark::State& state) {
  tavix::apl::DocumentManager::Instance()->SetDirectory(Scratch());
  tavix::apl::SetDefaultFontname("DejaVu Sans");
  SaveProgram("sub", std::string());
  for (int i = 0; i < kCallers; ++i)
    SaveProgram("caller" + std::to_string(i), "sub");
  // Each rename moves the program between the two names, whichever side runs.
  std::string current = "sub";
  const auto other = [&current] { return current == "sub" ? std::string("renamed") : std::string("sub"); };
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time(
        [&] {
          const std::string to = other();
          if (!gui::RenameDocument(DesignPath(current), DesignPath(to), true))
            std::abort();
          current = to;
        },
        [&] {
          const std::string to = other();
          RenameDirectly(current, to);
          current = to;
        });
  }
  timer.Report();
}
BENCHMARK(BM_RenameCalledProgram)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

TAVIX_BENCH_MAIN();
