// The merge of "input_diff.txt" (ten changes: value changes and key renames of user memories and output
// bits) into "input.txt" and 100 stored programs of 50 parts each that name those inputs: ours parses
// the list, loads every program, applies the changes to every part, saves every program and rewrites
// "input.txt"; the baseline opens and saves the same 100 programs through the document API alone. Both
// run back to back in every iteration (BenchRatio.h); each merge's list renames back what the one before
// renamed, so every iteration changes the same parts.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "BenchRatio.h"
#include "fixtures/PartSamples.h"
#include "fixtures/ProgramScratch.h"
#include "gui/MergeInput.h"
#include "tavix/apl/Document.h"
#include "tavix/apl/DocumentManager.h"
#include "tavix/apl/InputCache.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/apl/io/BitOutputInfo.h"
#include "tavix/apl/operation/PlusInfo.h"
#include "tavix/base/FileInfo.h"
#include "tavix/core/Repository.h"
#include "tavix/os/File.h"

namespace {

namespace apl = tavix::apl;

constexpr int kPrograms = 100;
constexpr int kParts = 50;
constexpr int kChanges = 10;
const char kArrow[] = "\xE2\x86\x92";

std::string Key(const char* format, int n) {
  char key[32];
  std::snprintf(key, sizeof key, format, n);
  return key;
}

// Parts naming user memories 1-5 and output bits 0-4 of one port, in turn.
boost::shared_ptr<apl::PartInfo> PartInfo(int i) {
  if (i % 2 == 0) {
    boost::shared_ptr<apl::io::BitOutputInfo> info = boost::dynamic_pointer_cast<apl::io::BitOutputInfo>(
        tavix::test::SampleInfo(apl::ImageType::IT_PROCESS));
    info->m_bit =
        apl::IniValue{"IO_1_1", Key("out_bit%02dName", i / 2 % 5), "Bit " + std::to_string(i / 2 % 5)};
    return info;
  }
  boost::shared_ptr<apl::operation::PlusInfo> info = boost::make_shared<apl::operation::PlusInfo>();
  info->m_ptype = apl::PartType::PT_OPERATION_PLUS;
  info->m_itype = apl::ImageType::IT_PROCESS;
  info->m_tag = "Plus";
  const int um = i / 2 % 5 + 1;
  info->m_um = apl::IniValue{"UM", Key("um%05dName", um), Key("[%07d]", um) + "Memory " + std::to_string(um)};
  return info;
}

// Five value changes of the user memories and five renames of the output bits, one way or back.
std::string ChangeList(bool back) {
  std::string list;
  for (int um = 1; um <= kChanges / 2; ++um) {
    const std::string a = "Memory " + std::to_string(um), b = "Renamed " + std::to_string(um);
    list += "A UM " + Key("um%05dName", um) + "=\"" + (back ? b : a) + "\" " + kArrow + " \"" +
            (back ? a : b) + "\"\r\n";
  }
  for (int bit = 0; bit < kChanges / 2; ++bit) {
    const std::string a = Key("out_bit%02dName", bit), b = Key("out_bit%02dName", bit + 10);
    list += "000 IO_1_1 " + (back ? b : a) + " " + kArrow + " " + (back ? a : b) + "=\"Bit " +
            std::to_string(bit) + "\"\r\n";
  }
  return list;
}

void Write(const std::string& path, const std::string& text) {
  if (tavix::os::SaveFileAtomically(path, text) != 0)
    std::abort();
}

class Project {
 public:
  Project() : m_dir(tavix::test::ProgramScratch("tavix-input-merge-bench-")) {
    apl::SetDefaultFontname("DejaVu Sans");
    apl::DocumentManager::Instance()->SetDirectory(m_dir);
    std::string ini = "[IO_1_1]\r\nportName=Port\r\n";
    for (int bit = 0; bit < 5; ++bit)
      ini += Key("out_bit%02dName", bit) + "=Bit " + std::to_string(bit) + "\r\n";
    ini += "[UM]\r\n";
    for (int um = 1; um <= 5; ++um)
      ini += Key("um%05dName", um) + "=Memory " + std::to_string(um) + "\r\n";
    Write(m_dir + "/input.txt", ini);
    for (int p = 0; p < kPrograms; ++p) {
      const std::string path = m_dir + "/" + Key("program%03d", p) + ".design";
      const boost::shared_ptr<apl::Document> document = apl::Document::New();
      if (!document->Open(path, nullptr))
        std::abort();
      apl::TaskInfo info;
      info.m_ttype = apl::TaskInfo::TT_NORMAL;
      document->SetTaskInfo(info);
      for (int i = 0; i < kParts; ++i) {
        const boost::shared_ptr<apl::Part> part =
            apl::Part::New(PartInfo(i), tavix::test::SampleDesign(), nullptr);
        part->SetOrigin(tavix::base::Point2<int>(100, 100 + 80 * i));
        document->GetRepository()->Add(part);
      }
      if (!document->Save())
        std::abort();
      m_paths.push_back(path);
    }
  }
  ~Project() {
    apl::InputCache::Destroy();
    apl::DocumentManager::Destroy();
  }

  // The next list of changes, one way or back; written before the merge is timed.
  void WriteList() {
    Write(m_dir + "/input_diff.txt", ChangeList(m_back));
    m_back = !m_back;
  }

  void Merge() {
    gui::MergeInput();
    // A merge that failed kept its list aside.
    if (tavix::base::FileExists((m_dir + "/input_diff.txt.failed").c_str()))
      std::abort();
  }

  void OpenAndSave() {
    for (const std::string& path : m_paths) {
      const boost::shared_ptr<apl::Document> document = apl::Document::New();
      if (!document->Open(path, nullptr) || !document->Save())
        std::abort();
    }
  }

 private:
  std::string m_dir;
  std::vector<std::string> m_paths;
  bool m_back = false;
};

void BM_InputMerge(benchmark::State& state) {
  Project project;
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    project.WriteList();
    timer.Time([&] { project.Merge(); }, [&] { project.OpenAndSave(); });
  }
  timer.Report();
}
BENCHMARK(BM_InputMerge)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

TAVIX_BENCH_MAIN();
