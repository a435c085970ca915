// How long painting the dartboard takes: it is painted once per run, while
// the program starts.

#include "board/boardimage.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void renderTheBoard(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tavlo::renderBoardImage());
}
BENCHMARK(renderTheBoard)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
