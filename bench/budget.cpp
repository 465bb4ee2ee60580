/*
 * Times work with Google Benchmark and prints figures in aligned columns. Each measure()
 * registers, runs and clears a single benchmark, whose median its own reporter picks out.
 */
#include "bench/budget.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace quarn::bench {
namespace {

class MedianReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean. Only the
            // median is kept, in the milliseconds set at registration.
            if (run.aggregate_name == "median")
                median = run.GetAdjustedRealTime();
        }
    }

    double median = 0;
};

} // namespace

double measure(const std::string& name, const std::function<void()>& work) {
    const auto loop = [&](benchmark::State& state) {
        for ([[maybe_unused]] const auto iteration : state)
            work();
    };
    benchmark::RegisterBenchmark(name.c_str(), loop)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.1)
        ->Repetitions(5);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The registered loop refers to `work` by reference, so it must not be left for the next
    // measure() to run.
    benchmark::ClearRegisteredBenchmarks();
    std::printf("time    %-72s %10.3f ms\n", name.c_str(), reporter.median);
    return reporter.median;
}

void reportBudget(const std::string& what, double figure, double budget, const std::string& unit) {
    // A figure equal to the budget is met: 8 against 8 passes, 8.1 does not.
    std::printf("budget  %-72s %10.3f %-2s at most %-6g %s\n", what.c_str(), figure, unit.c_str(),
                budget, figure <= budget ? "met" : "MISSED");
}

} // namespace quarn::bench
