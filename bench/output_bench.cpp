// The controller program lines of 5,000 part records (every class in turn, with texts and step numbers),
// written to a file: ours builds each part's block through the category tables and writes the text, the
// baseline writes the same lines, already split into keys and values, through a plain file stream. Both
// run back to back in every iteration (BenchRatio.h).
//
// BM_WriteChart saves the controller program of a whole chart of 5,000 such parts joined by normal, true
// and false connectors as a document's save does: the writer's whole Write (numbering the parts,
// following the connectors, the header and the blocks) and its text saved atomically (a temporary file
// beside the program, flushed to the device, renamed into place). The baseline streams the same lines
// into the file and flushes it to the device: the same bytes made durable, without the temporary name.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>
#include <boost/make_shared.hpp>

#include "BenchRatio.h"
#include "PlainRepository.h"
#include "fixtures/EveryPartInfo.h"
#include "fixtures/ProgramScratch.h"
#include "tavix/apl/Connector.h"
#include "tavix/apl/OutputBlock.h"
#include "tavix/apl/OutputGenerator.h"
#include "tavix/apl/Part.h"
#include "tavix/apl/PartInfoHooks.h"
#include "tavix/core/Repository.h"
#include "tavix/os/File.h"

namespace {

namespace apl = tavix::apl;

constexpr int kParts = 5000;

// The category of a class from its namespace.
apl::CategoryType::Value CategoryOf(const std::string& name) {
  static const char* const s_namespaces[] = {
      "::io::",      "::other::",     "::axis::", "::ad::",    "::da::",
      "::counter::", "::operation::", "::sci::",  "::string::"};
  for (int i = 0; i < 9; ++i)
    if (name.find(s_namespaces[i]) != std::string::npos)
      return static_cast<apl::CategoryType::Value>(i);
  return apl::CategoryType::CT_UNKNOWN;
}

std::vector<boost::shared_ptr<apl::PartInfo>> Parts() {
  std::vector<std::pair<std::string, boost::shared_ptr<apl::PartInfo>>> kinds;
#define TAVIX_BENCH_KIND(T) kinds.emplace_back(#T, boost::make_shared<T>());
  TAVIX_EVERY_PART_INFO(TAVIX_BENCH_KIND)
#undef TAVIX_BENCH_KIND
  std::vector<boost::shared_ptr<apl::PartInfo>> parts;
  for (int i = 0; i < kParts; ++i) {
    const auto& kind = kinds[i % kinds.size()];
    boost::shared_ptr<apl::PartInfo> part = kind.second->Clone();
    part->m_ctype = CategoryOf(kind.first);
    part->m_ptype = static_cast<apl::PartType::Value>(i % 160);
    part->m_tag = "Part type " + std::to_string(i % 160);
    if (i % 3 == 0)
      part->m_comment = "comment of step " + std::to_string(i) + "\r\nsecond line";
    part->m_export_data = {i, i + 1, i % 5 == 0 ? i + 2 : -1};
    parts.push_back(part);
  }
  return parts;
}

// The lines of the parts as key and value pairs.
std::vector<std::pair<std::string, std::string>> Split(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> lines;
  std::string::size_type at = 0;
  while (at < text.size()) {
    const std::string::size_type eq = text.find('=', at), end = text.find("\r\n", at);
    lines.emplace_back(text.substr(at, eq - at), text.substr(eq + 1, end - eq - 1));
    at = end + 2;
  }
  return lines;
}

std::string ScratchFile(const char* name) {
  static const std::string s_dir = tavix::test::ProgramScratch("tavix-output-bench-");
  mkdir(s_dir.c_str(), 0700);  // again after an earlier benchmark removed it
  return s_dir + "/" + name;
}

// Ours: the text, written at once. The baseline: the lines through a plain file stream.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}
void WriteLines(const std::string& path, const std::vector<std::pair<std::string, std::string>>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const auto& line : lines)
    out << line.first << '=' << line.second << "\r\n";
}

// Times ours (the text that make builds, written at once) against the lines through a plain stream, in
// every iteration, then removes both files and the scratch directory.
template <class Make>
void TimeWrites(benchmark::State& state, const char* name, const std::string& ours_path,
                const std::string& base_path, const std::vector<std::pair<std::string, std::string>>& lines,
                Make make) {
  tavix::bench::RatioTimer timer(state, name);
  for (auto _ : state)
    timer.Time([&] { WriteText(ours_path, make()); }, [&] { WriteLines(base_path, lines); });
  std::remove(ours_path.c_str());
  std::remove(base_path.c_str());
  rmdir(ScratchFile("").c_str());
  timer.Report();
}

void BM_WriteOutputFile(benchmark::State& state) {
  const std::vector<boost::shared_ptr<apl::PartInfo>> parts = Parts();
  std::string all;
  for (const auto& part : parts)
    apl::AppendPartBlock(*part, all);
  const std::vector<std::pair<std::string, std::string>> lines = Split(all);
  const std::string ours_path = ScratchFile("ours.output"), base_path = ScratchFile("base.output");
  TimeWrites(state, __func__, ours_path, base_path, lines, [&] {
    std::string text;
    for (const auto& part : parts)
      apl::AppendPartBlock(*part, text);
    return text;
  });
}
BENCHMARK(BM_WriteOutputFile)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The parts of Parts() on a sheet, each joined to the next by a normal connector, every fifth one to the
// next two by a true and a false connector.
boost::shared_ptr<tavix::core::Repository> Chart() {
  apl::SetDefaultFontname("DejaVu Sans");
  const boost::shared_ptr<apl::PartDesign> part_design = boost::make_shared<apl::PartDesign>();
  part_design->m_panel_size = tavix::base::Size2<int>(100, 40);
  part_design->m_text_box.m_font_name = "DejaVu Sans";
  part_design->m_text_box.m_font_size = 10;
  const boost::shared_ptr<apl::ConnectorDesign> line_design = boost::make_shared<apl::ConnectorDesign>();
  line_design->m_src_text_box.m_font_name = "DejaVu Sans";
  line_design->m_src_text_box.m_font_size = 10;

  const boost::shared_ptr<tavix::core::Repository> repository = tavix::core::Repository::New();
  std::vector<boost::shared_ptr<apl::Part>> parts;
  for (const boost::shared_ptr<apl::PartInfo>& info : Parts()) {
    info->m_itype = apl::ImageType::IT_PROCESS;
    info->m_export_data = apl::PartInfo::ExportData();
    parts.push_back(apl::Part::New(info, part_design, nullptr));
    parts.back()->SetOrigin(tavix::base::Point2<int>(0, 60 * static_cast<int>(parts.size())));
    repository->Add(parts.back());
  }
  auto link = [&](apl::Connector::Type type, std::size_t from, std::size_t to) {
    typedef apl::ConnectorTerminal Terminal;
    repository->Add(apl::Connector::New(type, Terminal(Terminal::JOINT_CENTER_BOTTOM, parts[from]),
                                        Terminal(Terminal::JOINT_CENTER_TOP, parts[to]), line_design,
                                        nullptr));
  };
  for (std::size_t i = 0; i + 2 < parts.size(); ++i) {
    if (i % 5 == 0) {
      link(apl::Connector::TYPE_TRUE, i, i + 1);
      link(apl::Connector::TYPE_FALSE, i, i + 2);
    } else {
      link(apl::Connector::TYPE_NORMAL, i, i + 1);
    }
  }
  return repository;
}

void BM_WriteChart(benchmark::State& state) {
  const boost::shared_ptr<tavix::core::Repository> repository = Chart();
  apl::TaskInfo task;
  task.m_ttype = apl::TaskInfo::TT_NORMAL;
  const std::string ours_path = ScratchFile("chart.output"), base_path = ScratchFile("chart_base.output");
  std::string first;
  if (!apl::OutputGenerator(ours_path, repository.get()).Write("task", task, first))
    std::abort();
  const std::vector<std::pair<std::string, std::string>> lines = Split(first);
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time(
        [&] {
          std::string text;
          apl::OutputGenerator generator(ours_path, repository.get());
          if (!generator.Write("task", task, text) || tavix::os::SaveFileAtomically(ours_path, text) != 0)
            std::abort();
        },
        [&] {
          WriteLines(base_path, lines);
          tavix::bench::SyncFile(base_path);
        });
  }
  std::remove(ours_path.c_str());
  std::remove(base_path.c_str());
  rmdir(ScratchFile("").c_str());
  timer.Report();
}
BENCHMARK(BM_WriteChart)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

TAVIX_BENCH_MAIN()
