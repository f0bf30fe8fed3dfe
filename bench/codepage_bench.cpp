// The code-page converters as the controller program writer uses them: one conversion per output line
// (short texts, 2,000 of them). Ours (one kept descriptor per direction; a validating copy when the code
// page is UTF-8) against tavix::os::ConvertText, which opens a conversion descriptor per call. Both run
// back to back in every iteration (BenchRatio.h).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchRatio.h"
#include "tavix/apl/CodePage.h"
#include "tavix/os/Text.h"

namespace {

// Lines of an output file: key, equals sign and a value with a Japanese name, in UTF-8.
std::vector<std::string> Lines() {
  std::vector<std::string> lines;
  for (int i = 0; i < 2000; ++i)
    lines.push_back("Step" + std::to_string(i) +
                    "_Comment=\xE8\xBB\xB8\xE3\x82\xAB\xE3\x82\xA6\xE3\x83\xB3\xE3\x82\xBF " +
                    std::to_string(i * 7));
  return lines;
}

template <class Ours, class Baseline>
void Compare(benchmark::State& state, const char* name, const std::vector<std::string>& lines, Ours ours,
             Baseline baseline) {
  tavix::bench::RatioTimer timer(state, name);
  for (auto _ : state) {
    timer.Time(
        [&] {
          for (const std::string& line : lines)
            benchmark::DoNotOptimize(ours(line));
        },
        [&] {
          for (const std::string& line : lines)
            benchmark::DoNotOptimize(baseline(line));
        });
  }
  std::size_t bytes = 0;
  for (const std::string& line : lines)
    bytes += line.size();
  state.SetBytesProcessed(state.iterations() * bytes);
  timer.Report();
}

void BM_Utf8CodePageToUtf8(benchmark::State& state) {
  Compare(
      state, __func__, Lines(),
      [](const std::string& s) { return tavix::apl::detail::ConvertCodePageToUtf8(s, "UTF-8"); },
      [](const std::string& s) { return tavix::os::ConvertText(s, "UTF-8", "UTF-8"); });
}
BENCHMARK(BM_Utf8CodePageToUtf8)->Unit(benchmark::kMicrosecond);

void BM_ShiftJisToUtf8(benchmark::State& state) {
  std::vector<std::string> lines;
  for (const std::string& line : Lines())
    lines.push_back(tavix::os::ConvertText(line, "UTF-8", "SHIFT_JIS"));
  Compare(
      state, __func__, lines,
      [](const std::string& s) { return tavix::apl::detail::ConvertCodePageToUtf8(s, "SHIFT_JIS"); },
      [](const std::string& s) { return tavix::os::ConvertText(s, "SHIFT_JIS", "UTF-8"); });
}
BENCHMARK(BM_ShiftJisToUtf8)->Unit(benchmark::kMicrosecond);

void BM_Utf8ToShiftJis(benchmark::State& state) {
  Compare(
      state, __func__, Lines(),
      [](const std::string& s) { return tavix::apl::detail::ConvertUtf8ToCodePage(s, "SHIFT_JIS"); },
      [](const std::string& s) { return tavix::os::ConvertText(s, "UTF-8", "SHIFT_JIS"); });
}
BENCHMARK(BM_Utf8ToShiftJis)->Unit(benchmark::kMicrosecond);

}  // namespace

TAVIX_BENCH_MAIN()
