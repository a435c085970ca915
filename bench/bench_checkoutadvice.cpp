// Personal checkout advice for a typical player (a round spread of 15
// pixels, 2% wild darts): the outcome lists of every candidate aim, the
// exact solution for 2 to 501 over them, and both together as a worker will
// run them.
//
// Run: build/bench/bench_checkoutadvice --benchmark_repetitions=5
//      --benchmark_report_aggregates_only=true
// and read the median lines. The first run also fills the board's raster
// of scores, made once per program.

#include "review/aimoutcomes.h"
#include "review/checkoutadvice.h"

#include <benchmark/benchmark.h>

using namespace tavlo;

namespace {

Scatter typicalPlayer()
{
    Scatter s;
    s.darts = 5000;
    s.bias = {2.0, -3.0};
    s.xx = 15.0 * 15.0;
    s.yy = 15.0 * 15.0;
    s.wildShare = 0.02;
    return s;
}

void BM_OutcomeLists(benchmark::State& state)
{
    const Scatter scatter = typicalPlayer();
    for (auto _ : state)
        benchmark::DoNotOptimize(aimOutcomes(scatter));
}
BENCHMARK(BM_OutcomeLists)->Unit(benchmark::kMillisecond);

void BM_Solve(benchmark::State& state)
{
    const std::vector<AimOutcomes> lists = aimOutcomes(typicalPlayer());
    for (auto _ : state)
        benchmark::DoNotOptimize(solveCheckoutAdvice(lists));
}
BENCHMARK(BM_Solve)->Unit(benchmark::kMillisecond);

void BM_WholeAdvice(benchmark::State& state)
{
    const Scatter scatter = typicalPlayer();
    for (auto _ : state)
        benchmark::DoNotOptimize(checkoutAdvice(scatter));
}
BENCHMARK(BM_WholeAdvice)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
