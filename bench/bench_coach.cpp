// The coach for a player with a million recorded darts: fitting the scatter
// of their misses, and the expected-score map over every pixel of the board
// with its best point, and both together as the Coach view asks for them.
// The misses are those the PlayerRecord holds (landing less aim point); here
// they are drawn from a tilted normal spread with a few wild darts.
//
// Run: build/bench/bench_coach --benchmark_repetitions=10
//      --benchmark_report_aggregates_only=true
// and read the median lines. The first map of a run also builds the score
// grid and plans the transforms; that is timed apart (FirstMap).

#include "review/coach.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

using namespace tavlo;

namespace {

const std::vector<BoardPoint>& millionMisses()
{
    static const std::vector<BoardPoint> misses = [] {
        std::mt19937 gen(2024);
        std::normal_distribution<double> normal;
        std::uniform_real_distribution<double> anywhere(-400.0, 400.0);
        std::vector<BoardPoint> m;
        m.reserve(1'000'000);
        for (int i = 0; i < 1'000'000; ++i) {
            if (i % 50 == 0) {
                m.push_back({anywhere(gen), anywhere(gen)});
                continue;
            }
            const double u = 24.0 * normal(gen);
            const double v = 14.0 * normal(gen);
            m.push_back({3.0 + 0.8 * u - 0.6 * v, -5.0 + 0.6 * u + 0.8 * v});
        }
        return m;
    }();
    return misses;
}

void FirstMap(benchmark::State& state)
{
    const Scatter s = *fitScatter(millionMisses());
    for (auto _ : state)
        benchmark::DoNotOptimize(expectedScoreMap(s));
}
BENCHMARK(FirstMap)->Iterations(1)->Unit(benchmark::kMillisecond);

void FitScatter(benchmark::State& state)
{
    const auto& misses = millionMisses();
    for (auto _ : state)
        benchmark::DoNotOptimize(fitScatter(misses));
}
BENCHMARK(FitScatter)->Unit(benchmark::kMillisecond);

void ScoreMapOnly(benchmark::State& state)
{
    const Scatter s = *fitScatter(millionMisses());
    for (auto _ : state)
        benchmark::DoNotOptimize(expectedScoreMap(s));
}
BENCHMARK(ScoreMapOnly)->Unit(benchmark::kMillisecond);

// Everything the Coach view computes: the fit, the map and the figure at
// the centre of treble 20.
void CoachView(benchmark::State& state)
{
    const auto& misses = millionMisses();
    for (auto _ : state) {
        const Scatter s = *fitScatter(misses);
        benchmark::DoNotOptimize(expectedScoreMap(s));
        benchmark::DoNotOptimize(expectedScoreAt(s, aimPoint(TargetRing::Triple, 20)));
    }
}
BENCHMARK(CoachView)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
