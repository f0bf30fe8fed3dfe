#pragma once

// The one way a benchmark program here measures ours against a baseline. Separate runs of the same code
// differ by up to 2x on a shared machine, so both are timed back to back inside every iteration, taking
// turns at going first, and the median of the per-iteration ratios is reported: as the counters "ratio"
// (ours / baseline), "ours_ms" and "base_ms" (medians), and as a line of the summary that
// TAVIX_BENCH_MAIN prints after the run.
//
//   void BM_Load(benchmark::State& state) {
//     tavix::bench::RatioTimer timer(state, __func__);
//     for (auto _ : state)
//       timer.Time([&] { LoadOurs(); }, [&] { LoadBaseline(); });
//     timer.Report();
//   }

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tavix {
namespace bench {

struct RatioResult {
  double ratio = 0;
  double ours_ms = 0;
  double base_ms = 0;
  std::size_t samples = 0;
};

// The last result of every benchmark that reported one, by benchmark name.
inline std::map<std::string, RatioResult>& Results() {
  static std::map<std::string, RatioResult> s_results;
  return s_results;
}

class RatioTimer {
 public:
  // name: the benchmark's, for the summary.
  RatioTimer(benchmark::State& state, std::string name) : m_state(state), m_name(std::move(name)) {}

  // Runs ours and base once each, in turn order, and records their times.
  template <class Ours, class Base>
  void Time(Ours&& ours, Base&& base) {
    double t_ours = 0, t_base = 0;
    if (m_ours_first) {
      t_ours = Seconds(ours);
      t_base = Seconds(base);
    } else {
      t_base = Seconds(base);
      t_ours = Seconds(ours);
    }
    m_ours_first = !m_ours_first;
    m_ours.push_back(t_ours);
    m_base.push_back(t_base);
    m_ratios.push_back(t_base > 0 ? t_ours / t_base : 0);
  }

  // Sets the counters and keeps the result for the summary.
  void Report() {
    if (m_ratios.empty())
      return;
    RatioResult result;
    result.ratio = Median(m_ratios);
    result.ours_ms = Median(m_ours) * 1e3;
    result.base_ms = Median(m_base) * 1e3;
    result.samples = m_ratios.size();
    m_state.counters["ratio"] = result.ratio;
    m_state.counters["ours_ms"] = result.ours_ms;
    m_state.counters["base_ms"] = result.base_ms;
    Results()[m_name] = result;
  }

 private:
  template <class F>
  static double Seconds(F& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  static double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
  }

  benchmark::State& m_state;
  std::string m_name;
  bool m_ours_first = true;
  std::vector<double> m_ours, m_base, m_ratios;
};

// The summary: one line a benchmark, its median ratio and median times.
inline void PrintRatios() {
  if (Results().empty())
    return;
  std::printf("\n%-40s %8s %10s %10s %8s\n", "ratio (median, ours / baseline)", "ratio", "ours ms", "base ms",
              "samples");
  for (const auto& entry : Results())
    std::printf("%-40s %8.3f %10.3f %10.3f %8zu\n", entry.first.c_str(), entry.second.ratio,
                entry.second.ours_ms, entry.second.base_ms, entry.second.samples);
  std::fflush(stdout);
}

}  // namespace bench
}  // namespace tavix

#define TAVIX_BENCH_MAIN()                                             \
  int main(int argc, char** argv) {                                    \
    benchmark::Initialize(&argc, argv);                                \
    if (benchmark::ReportUnrecognizedArguments(argc, argv))            \
      return 1;                                                        \
    benchmark::RunSpecifiedBenchmarks();                               \
    benchmark::Shutdown();                                             \
    tavix::bench::PrintRatios();                                       \
    return 0;                                                          \
  }
