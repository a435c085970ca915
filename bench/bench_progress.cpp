// The Progress window and the dart export at a million recorded darts over
// ten years: the figures of all five charts as the store sums them, the
// practice charts narrowed to one area, the whole window with its charts
// built (what opening it costs; the target is a median under 200 ms), and
// the export of every dart to a CSV file (the target is under 5 s).
//
// Run: build/bench/bench_progress --benchmark_repetitions=5
//      --benchmark_report_aggregates_only=true
// (QT_QPA_PLATFORM=offscreen where there is no display.)

#include "lifetimebench.h"

#include "progress/dartcsv.h"
#include "progress/progresswindow.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace tavlo;
using namespace tavlo::bench;

namespace {

void figures(benchmark::State& state)
{
    Database& db = LifetimeDatabase::shared()->db();
    for (auto _ : state) {
        ProgressData data;
        if (!loadProgress(db, lifetimePlayer, std::nullopt, false, &data)) {
            state.SkipWithError("a statement failed");
            return;
        }
        benchmark::DoNotOptimize(data.x01Average.line.values.size());
    }
}
BENCHMARK(figures)->Name("Progress/Figures")->Unit(benchmark::kMillisecond);

void figuresOfOneArea(benchmark::State& state)
{
    Database& db = LifetimeDatabase::shared()->db();
    for (auto _ : state) {
        ProgressData data;
        if (!loadProgress(db, lifetimePlayer, PracticeArea{16, TargetRing::Double}, false, &data)) {
            state.SkipWithError("a statement failed");
            return;
        }
        benchmark::DoNotOptimize(data.hits.line.values.size());
    }
}
BENCHMARK(figuresOfOneArea)->Name("Progress/FiguresOfDouble16")->Unit(benchmark::kMillisecond);

void openWindow(benchmark::State& state)
{
    Database& db = LifetimeDatabase::shared()->db();
    for (auto _ : state) {
        ProgressWindow window(db, lifetimePlayer, QStringLiteral("Regular"), false);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.showsChart(0));
    }
}
BENCHMARK(openWindow)->Name("Progress/OpenWindow")->Unit(benchmark::kMillisecond)->UseRealTime();

void exportAll(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString target = QDir(folder.path()).filePath(QStringLiteral("darts.csv"));
    const QString file = LifetimeDatabase::shared()->fileName();
    qint64 darts = 0;
    for (auto _ : state) {
        const DartExportOutcome outcome =
            exportDarts(file, lifetimePlayer, QStringLiteral("Regular"), false, target, [](qint64, qint64) {
                return true;
            });
        if (outcome.kind != DartExportOutcome::Written) {
            state.SkipWithError(qPrintable(outcome.reason));
            return;
        }
        darts = outcome.darts;
    }
    state.counters["darts"] = double(darts);
    state.counters["MB"] = double(QFileInfo(target).size()) / (1024.0 * 1024.0);
}
BENCHMARK(exportAll)->Name("Export/AllDarts")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    return runOnLifetimeDatabase();
}
