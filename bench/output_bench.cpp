// The controller program lines of 5,000 part records (every class in turn, with texts and step numbers),
// written to a file: ours builds each part's block through the category tables and writes the text, the
// baseline writes the same lines, already split into keys and values, through a plain file stream. Both
// run back to back in every iteration (BenchRatio.h).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>
#include <boost/make_shared.hpp>

#include "BenchRatio.h"
#include "apl/EveryPartInfo.h"
#include "tavix/apl/OutputBlock.h"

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
  static const std::string s_dir = [] {
    char pattern[] = "/tmp/tavix-output-bench-XXXXXX";
    if (!mkdtemp(pattern))
      std::abort();
    return std::string(pattern);
  }();
  return s_dir + "/" + name;
}

void BM_WriteOutputFile(benchmark::State& state) {
  const std::vector<boost::shared_ptr<apl::PartInfo>> parts = Parts();
  std::string all;
  for (const auto& part : parts)
    apl::AppendPartBlock(*part, all);
  const std::vector<std::pair<std::string, std::string>> lines = Split(all);
  const std::string ours_path = ScratchFile("ours.output"), base_path = ScratchFile("base.output");
  tavix::bench::RatioTimer timer(state, __func__);
  for (auto _ : state) {
    timer.Time(
        [&] {
          std::string text;
          for (const auto& part : parts)
            apl::AppendPartBlock(*part, text);
          std::ofstream out(ours_path, std::ios::binary | std::ios::trunc);
          out.write(text.data(), static_cast<std::streamsize>(text.size()));
        },
        [&] {
          std::ofstream out(base_path, std::ios::binary | std::ios::trunc);
          for (const auto& line : lines)
            out << line.first << '=' << line.second << "\r\n";
        });
  }
  std::remove(ours_path.c_str());
  std::remove(base_path.c_str());
  rmdir(ScratchFile("").c_str());
  timer.Report();
}
BENCHMARK(BM_WriteOutputFile)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

TAVIX_BENCH_MAIN()
