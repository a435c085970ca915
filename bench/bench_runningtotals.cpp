// How long the "Running Totals" take for a long practice record: they are
// recomputed from the whole record twice per practice set.

#include "board/geometry.h"
#include "practice/runningtotals.h"
#include "store/database.h"
#include "store/practicestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

using namespace tavlo;

namespace {

constexpr int targetsPerPlayer = 2000;
constexpr int player = 1;
constexpr int otherPlayer = 2;

// Targets drawn like random practice sets, three darts scattered around each
// aim point and recorded where they land, as a practice set records them.
bool recordPractice(Database& db, int playerId, std::mt19937& random)
{
    std::uniform_int_distribution<int> number(1, 21);
    std::uniform_int_distribution<int> ringType(0, 2);
    std::normal_distribution<double> scatter(0.0, 25.0);
    constexpr TargetRing rings[] = {TargetRing::Single, TargetRing::Double, TargetRing::Triple};
    PracticeStore store(db);
    for (int t = 0; t < targetsPerPlayer; ++t) {
        const int n = number(random);
        const int value = n == 21 ? bullNumber : n;
        const TargetRing ring = n == 21 ? TargetRing::Single : rings[ringType(random)];
        const std::optional<int> targetId = store.insertTarget(playerId, value, ring);
        if (!targetId)
            return false;
        const BoardPoint aim = value == bullNumber ? BoardPoint{} : aimPoint(ring, value);
        QList<PracticeDart> darts;
        for (int seq = 0; seq < 3; ++seq) {
            const double x = aim.x + scatter(random);
            const double y = aim.y + scatter(random);
            darts.append({BoardPoint{x, y}, std::hypot(x - aim.x, y - aim.y),
                          ringAndNumber(pointRadius(x, y), pointAngle(x, y))});
        }
        if (!store.insertDarts(playerId, *targetId, darts))
            return false;
    }
    return true;
}

void runningTotalsOfALongRecord(benchmark::State& state)
{
    QTemporaryDir folder;
    Database db;
    QString reason;
    if (!folder.isValid() || !db.open(QDir(folder.path()).filePath(QStringLiteral("tavlo.db")), &reason)) {
        state.SkipWithError(qPrintable(QStringLiteral("cannot create the database: ") + reason));
        return;
    }
    std::mt19937 random(20240501);
    if (!recordPractice(db, player, random) || !recordPractice(db, otherPlayer, random)) {
        state.SkipWithError("cannot record the practice darts");
        return;
    }
    PracticeStore store(db);
    for (auto _ : state) {
        auto totals = computeRunningTotals(store, player, 20, TargetRing::Triple, false);
        if (!totals) {
            state.SkipWithError("the totals failed");
            return;
        }
        benchmark::DoNotOptimize(totals);
    }
    state.SetItemsProcessed(state.iterations() * targetsPerPlayer * 3);
}
BENCHMARK(runningTotalsOfALongRecord)->Unit(benchmark::kMillisecond);

} // namespace

// The SQLite driver is a Qt plugin, which wants an application object.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
