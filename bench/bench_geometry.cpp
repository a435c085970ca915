/*
 * Times scoring a board point, naming it and formatting a distance, one call per item. The two
 * point benchmarks walk the same grid, built before their timed loops so that the conversion from
 * picture to board stays out of the figures.
 */
#include "board/geometry.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace tavlo;

namespace {

// Every fourth picture pixel, from corner to corner of the board picture.
std::vector<BoardPoint> boardGrid()
{
    std::vector<BoardPoint> points;
    for (int py = 0; py < boardPictureSize; py += 4)
        for (int px = 0; px < boardPictureSize; px += 4)
            points.push_back(pictureToBoard(QPointF(px + 0.25, py + 0.25)));
    return points;
}

void pointScoreOverTheBoard(benchmark::State& state)
{
    const std::vector<BoardPoint> points = boardGrid();
    for (auto _ : state) {
        for (const BoardPoint& p : points)
            benchmark::DoNotOptimize(pointScore(p.x, p.y));
    }
    // One iteration is a whole pass over the grid, so multiplying by its size makes the reported
    // rate one per point.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(pointScoreOverTheBoard);

void pointTextOverTheBoard(benchmark::State& state)
{
    const std::vector<BoardPoint> points = boardGrid();
    for (auto _ : state) {
        for (const BoardPoint& p : points)
            benchmark::DoNotOptimize(pointText(p.x, p.y));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(pointTextOverTheBoard);

void formatDistanceInBothUnits(benchmark::State& state)
{
    double d = 0.0;
    bool cm = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatDistance(d, cm));
        d += 0.37;
        // The sweep takes 811 values, 0 to 299.7, before it restarts. As 811 is odd, the
        // alternating unit swaps on the next sweep, and each distance gets formatted in both.
        if (d > 300.0)
            d = 0.0;
        cm = !cm;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(formatDistanceInBothUnits);

} // namespace

BENCHMARK_MAIN();
