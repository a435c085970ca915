// How long Review mode and the skill profile take, done statement by
// statement, for a player with a million recorded darts: entering Review
// mode (126 counts and the profile), plotting a busy and a quiet area, and
// the profile alone. bench_review_fast.cpp times the program's own path
// (its PlayerRecord, kept up to date) on the same file, in the same run.
//
//   build/bench/bench_review --benchmark_repetitions=5 --benchmark_report_aggregates_only
//
// peak_MB is the process's peak resident memory when the benchmark ended, so
// it only grows along a run; for one benchmark's own peak, run it alone with
// --benchmark_filter.

#include "literalreview.h"

using namespace tavlo;
using namespace tavlo::bench;

namespace {

void literalEnterReview(benchmark::State& state)
{
    for (auto _ : state) {
        auto counts = literalAreaCounts(lifetimePlayer);
        auto profile = literalProfile(lifetimePlayer);
        if (!counts || !profile) {
            state.SkipWithError("a statement failed");
            return;
        }
        benchmark::DoNotOptimize(counts);
        benchmark::DoNotOptimize(profile);
    }
    countPeak(state);
}
BENCHMARK(literalEnterReview)->Name("Literal/EnterReview")->Unit(benchmark::kMillisecond);

void literalAreaCountsOnly(benchmark::State& state)
{
    for (auto _ : state) {
        auto counts = literalAreaCounts(lifetimePlayer);
        if (!counts) {
            state.SkipWithError("a statement failed");
            return;
        }
        benchmark::DoNotOptimize(counts);
    }
    countPeak(state);
}
BENCHMARK(literalAreaCountsOnly)->Name("Literal/AreaCounts")->Unit(benchmark::kMillisecond);

void literalPlot(benchmark::State& state, ReviewArea area)
{
    qsizetype darts = 0;
    for (auto _ : state) {
        auto record = literalAreaRecord(lifetimePlayer, area);
        if (!record) {
            state.SkipWithError("a statement failed");
            return;
        }
        const PlotFigures figures = plotFigures(*record, area);
        benchmark::DoNotOptimize(figures);
        darts = record->practice.size() + record->game.size();
    }
    state.counters["darts"] = double(darts);
    countPeak(state);
}
BENCHMARK_CAPTURE(literalPlot, triple20, busyArea)->Name("Literal/PlotTriple20")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(literalPlot, double7, quietArea)->Name("Literal/PlotDouble7")->Unit(benchmark::kMillisecond);

void literalProfileOnly(benchmark::State& state)
{
    int samples = 0;
    for (auto _ : state) {
        auto profile = literalProfile(lifetimePlayer);
        if (!profile) {
            state.SkipWithError("a statement failed");
            return;
        }
        samples = profile->samples;
        benchmark::DoNotOptimize(profile);
    }
    state.counters["samples"] = samples;
    countPeak(state);
}
BENCHMARK(literalProfileOnly)->Name("Literal/Profile")->Unit(benchmark::kMillisecond);

} // namespace
