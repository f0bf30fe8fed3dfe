#pragma once

// The one way a benchmark program here measures ours against a baseline. Separate runs of the same code
// differ by up to 2x on a shared machine, so both are timed back to back inside every iteration, taking
// turns at going first, and the median of the per-iteration ratios is reported with their spread: as the
// counters "ratio" (ours / baseline), "ratio_p25" and "ratio_p75" (quartiles), "ours_ms" and "base_ms"
// (medians), and as a line of the summary that TAVIX_BENCH_MAIN prints after the run, beside the
// benchmark's goal from Goals.h.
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

#include "Goals.h"

namespace tavix {
namespace bench {

struct RatioResult {
  double ratio = 0;
  double p25 = 0, p75 = 0;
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
    result.p25 = Quantile(m_ratios, 0.25);
    result.p75 = Quantile(m_ratios, 0.75);
    result.ours_ms = Median(m_ours) * 1e3;
    result.base_ms = Median(m_base) * 1e3;
    result.samples = m_ratios.size();
    m_state.counters["ratio"] = result.ratio;
    m_state.counters["ratio_p25"] = result.p25;
    m_state.counters["ratio_p75"] = result.p75;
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

  static double Median(std::vector<double> values) { return Quantile(std::move(values), 0.5); }
  // Linear between the closest ranks.
  static double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const std::size_t below = static_cast<std::size_t>(at);
    if (below + 1 >= values.size())
      return values.back();
    return values[below] + (at - static_cast<double>(below)) * (values[below + 1] - values[below]);
  }

  benchmark::State& m_state;
  std::string m_name;
  bool m_ours_first = true;
  std::vector<double> m_ours, m_base, m_ratios;
};

// The summary: one line a benchmark, its median ratio with the quartiles, its goal (and whether the median
// meets it), median times, and the figure the goal bounds.
inline void PrintRatios() {
  if (Results().empty())
    return;
  std::printf("\n%-44s %7s %13s %6s %4s %10s %10s %7s  %s\n", "ratio (median, ours / baseline)", "ratio",
              "p25-p75", "goal", "met", "ours ms", "base ms", "samples", "goal bounds");
  for (const auto& entry : Results()) {
    const RatioResult& r = entry.second;
    const Goal* goal = FindGoal(entry.first);
    char spread[32], bound[16];
    std::snprintf(spread, sizeof spread, "%.3f-%.3f", r.p25, r.p75);
    std::snprintf(bound, sizeof bound, goal ? "%.2f" : "-", goal ? goal->ratio : 0.0);
    std::printf("%-44s %7.3f %13s %6s %4s %10.3f %10.3f %7zu  %s\n", entry.first.c_str(), r.ratio, spread,
                bound, goal ? (r.ratio <= goal->ratio ? "yes" : "NO") : "", r.ours_ms, r.base_ms, r.samples,
                goal ? goal->figure : "");
  }
  std::fflush(stdout);
}

}  // namespace bench
}  // namespace tavix

#define TAVIX_BENCH_MAIN()                                  \
  int main(int argc, char** argv) {                         \
    benchmark::Initialize(&argc, argv);                     \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) \
      return 1;                                             \
    benchmark::RunSpecifiedBenchmarks();                    \
    benchmark::Shutdown();                                  \
    tavix::bench::PrintRatios();                            \
    return 0;                                               \
  }
