// Saving and opening a program of 5,000 small entities as a document (controller program and design
// file replaced together, each flushed to the device, text-mode line ends, both files locked afterwards;
// opened through the checked input archive into a fresh state), against Boost.Serialization writing the
// same repository into one file through the plain output archive and std::ofstream, flushed to the
// device as ours are, and reading it back with Boost's own input archive from std::ifstream, timed as
// BenchRatio.h describes.
#include "fixtures/ProbeEntity.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/make_shared.hpp>

#include "BenchRatio.h"
#include "PlainRepository.h"
#include "fixtures/ProgramScratch.h"
#include "tavix/apl/Document.h"
#include "tavix/base/TempDirectory.h"
#include "tavix/base/XmlIArchive.h"

BOOST_CLASS_EXPORT_IMPLEMENT(tavix::test::ProbeEntity)

namespace {

using tavix::apl::Document;

constexpr int kEntities = 5000;

const std::string& Scratch() {
  return tavix::test::ProgramScratch("tavix-document-bench-");
}

boost::shared_ptr<Document> Program(const std::string& path) {
  boost::shared_ptr<Document> document = Document::New();
  if (!document->Open(path, nullptr))
    std::abort();
  tavix::apl::TaskInfo info;
  info.m_ttype = tavix::apl::TaskInfo::TT_NORMAL;
  document->SetTaskInfo(info);
  for (int i = 0; i < kEntities; ++i)
    document->GetRepository()->Add(boost::make_shared<tavix::test::ProbeEntity>(i));
  return document;
}

void BM_SaveDocument(benchmark::State& state) {
  const boost::shared_ptr<Document> document = Program(Scratch() + "/saved.design");
  const std::string plain = Scratch() + "/plain.xml";
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time(
        [&] {
          document->SetModifiedCount(1);
          if (!document->Save())
            std::abort();
        },
        [&] {
          tavix::bench::SavePlainRepository(document->GetRepository(), plain);
          tavix::bench::SyncFile(plain);
        });
  }
  timer.Report();
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_OpenDocument(benchmark::State& state) {
  const std::string path = Scratch() + "/opened.design";
  const std::string plain = Scratch() + "/plain.xml";
  {
    const boost::shared_ptr<Document> document = Program(path);
    if (!document->Save())
      std::abort();
    tavix::bench::SavePlainRepository(document->GetRepository(), plain);
  }
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time(
        [&] {
          const boost::shared_ptr<Document> document = Document::New();
          if (!document->Open(path, nullptr))
            std::abort();
          benchmark::DoNotOptimize(document.get());
        },
        [&] { tavix::bench::LoadPlainRepository(plain); });
  }
  timer.Report();
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

}  // namespace

TAVIX_BENCH_MAIN();
