// The worker's whole job of the personal checkout advice for a player with
// a million recorded darts: the kept sums that tell whether the advice
// kept still holds, the reading of every miss, the fit of the scatter and
// the exact solution for 2 to 501; and the same job when the kept advice
// still holds (only the sums and the won legs are read).
//
//   TAVLO_BENCH_DB=lifetime-1m.db build/bench/bench_playeradvice
//       --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// and read the median lines. Without TAVLO_BENCH_DB the file is built first
// (about a minute); with it, a copy of the file is used and the file itself
// left as it is.

#include "lifetimebench.h"

#include "match/checkoutchart.h"
#include "review/advicekeeper.h"
#include "store/reviewstore.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace tavlo;
using namespace tavlo::bench;

namespace {

ChartRoutes standardRoutes()
{
    ChartRoutes routes(171);
    for (int s = 2; s <= 170; ++s)
        routes[std::size_t(s)] = standardCheckout(s);
    return routes;
}

void WholeJob(benchmark::State& state)
{
    Database& db = LifetimeDatabase::shared()->db();
    const ChartRoutes routes = standardRoutes();
    for (auto _ : state) {
        const std::optional<PlayerAdvice> made = makePlayerAdvice(db, lifetimePlayer, routes, nullptr, {});
        if (!made || !made->advice) {
            state.SkipWithError("no advice");
            return;
        }
        benchmark::DoNotOptimize(made->advice->at(501).expectedTurns);
    }
}
BENCHMARK(WholeJob)->Unit(benchmark::kMillisecond);

// The job's steps one by one: the reading, the fit, the solution.
void ReadMisses(benchmark::State& state)
{
    Database& db = LifetimeDatabase::shared()->db();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReviewStore(db).misses(lifetimePlayer));
}
BENCHMARK(ReadMisses)->Unit(benchmark::kMillisecond);

void FitAndSolve(benchmark::State& state)
{
    const std::vector<BoardPoint> misses = *ReviewStore(LifetimeDatabase::shared()->db()).misses(lifetimePlayer);
    const CheckoutAdviceOptions options = chartOptions(standardRoutes());
    for (auto _ : state) {
        const std::optional<tavlo::Scatter> fit = fitScatter(misses);
        benchmark::DoNotOptimize(checkoutAdvice(*fit, options));
    }
}
BENCHMARK(FitAndSolve)->Unit(benchmark::kMillisecond);

void AdviceStillHolds(benchmark::State& state)
{
    Database& db = LifetimeDatabase::shared()->db();
    const ChartRoutes routes = standardRoutes();
    const std::optional<PlayerAdvice> known = makePlayerAdvice(db, lifetimePlayer, routes, nullptr, {});
    if (!known) {
        state.SkipWithError("no advice");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(makePlayerAdvice(db, lifetimePlayer, routes, &*known, {}));
}
BENCHMARK(AdviceStillHolds)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    return runOnLifetimeDatabase();
}
