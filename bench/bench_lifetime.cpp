// Every step that reads or removes a lifetime of darts, at 1,000,000 darts,
// timed three ways in one run on one file: Literal (the statements read as
// written: counts per ring type and target, every dart for the distances,
// the four deletes with the correlated "exists"), Before (the way this
// program did it before it kept sums: the whole practice record read and
// added up, the whole record read for the profile) and After (the sums the
// file keeps). The steps that remove rows work on a fresh copy of the file
// for every iteration; the literal deletes run on a copy without the sums,
// as an older file would be.
//
//   build/bench/bench_lifetime --benchmark_repetitions=3 --benchmark_report_aggregates_only
//
// The run ends with a table of the steps: literal, before and after side
// by side (medians when repeated) and the ratios literal / after and
// before / after, and below it what the window waited for and the memory
// held while a purge ran (Background/PracticeDuringPurge). TAVLO_BENCH_DB and TAVLO_BENCH_KEEP_DB (lifetimedb.h)
// spare later runs the building of the file.
//
// peak_MB is the process's peak resident memory when the benchmark ended.

#include "literalreview.h"

#include "practice/runningtotals.h"
#include "progress/matchsummary.h"
#include "progress/progresswindow.h"
#include "review/coachpanel.h"
#include "review/coaching.h"
#include "store/backgroundwork.h"
#include "review/areaplot.h"
#include "review/reviewfigures.h"
#include "store/hitrule.h"
#include "store/playerrecord.h"
#include "store/plotdarts.h"
#include "store/playerstore.h"
#include "store/practicestore.h"
#include "opponent/skillprofile.h"
#include "store/profilestore.h"
#include "store/schemasteps.h"
#include "store/trainingstore.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QThread>

#include <cstdio>
#include <malloc.h>
#include <thread>

using namespace tavlo;
using namespace tavlo::bench;

namespace {

Database& lifetime()
{
    return LifetimeDatabase::shared()->db();
}

// The running totals as the statements of the figures read: whether the
// player has a target, then per ring type and for this target the count of
// darts and of hits, then every dart with its target for the distances.
std::optional<RunningTotals> literalRunningTotals(int playerId, int targetValue, TargetRing targetRing)
{
    auto any = single(QStringLiteral("select count(*) as ntargets from statstargets where players_id = ?"),
                      {playerId}, QStringLiteral("ntargets"));
    if (!any)
        return std::nullopt;
    const QString na = QStringLiteral("N/A");
    if (any->toInt() == 0)
        return RunningTotals{na, na, na, na, na, na, na};
    // Hits by the rule the file's own statements count them with.
    const QString hit = QStringLiteral(TAVLO_SQL_PRACTICE_HIT("d.ring", "d.score", "t.targetValue", "t.targetRing"));
    const QString from = QStringLiteral(" from statsthrows d join statstargets t on t.id = d.statstargets_id"
                                        " and t.players_id = d.players_id where t.players_id = ?");
    long long throws[4] = {};
    long long hits[4] = {};
    for (int k = 0; k <= 3; ++k) {
        const QString which = k == 0 ? QStringLiteral(" and t.targetRing = ? and t.targetValue = ?")
                                     : QStringLiteral(" and t.targetRing = ?");
        QVariantList values{playerId, k == 0 ? targetRingNumber(targetRing) : k};
        if (k == 0)
            values << targetValue;
        auto n = single(QStringLiteral("select count(*) as nThrows") + from + which, values, QStringLiteral("nThrows"));
        if (!n)
            return std::nullopt;
        throws[k] = n->toLongLong();
        if (throws[k] > 0) {
            auto h = single(QStringLiteral("select count(*) as nHits") + from + which + QStringLiteral(" and ") + hit,
                            values, QStringLiteral("nHits"));
            if (!h)
                return std::nullopt;
            hits[k] = h->toLongLong();
        }
    }
    auto darts = statement(QStringLiteral("select t.targetValue as v, t.targetRing as r, d.x as x, d.y as y") + from,
                           {playerId});
    if (!darts)
        return std::nullopt;
    double all = 0.0;
    double mine = 0.0;
    long long allCount = 0;
    long long mineCount = 0;
    while (darts->next()) {
        const int v = column(*darts, QStringLiteral("v")).toInt();
        const int r = column(*darts, QStringLiteral("r")).toInt();
        const std::optional<TargetRing> ring = stored::targetRingOfNumber(r);
        const BoardPoint aim = v == bullNumber || !ring ? BoardPoint{} : aimPoint(*ring, v);
        const double d = std::hypot(column(*darts, QStringLiteral("x")).toDouble() - aim.x,
                                    column(*darts, QStringLiteral("y")).toDouble() - aim.y);
        all += d;
        ++allCount;
        if (v == targetValue && ring == targetRing) {
            mine += d;
            ++mineCount;
        }
    }
    auto average = [](double sum, long long n) {
        return n == 0 ? QStringLiteral("N/A") : formatDistance(sum / double(n), false);
    };
    return RunningTotals{hitPercentText(hits[1] + hits[2] + hits[3], throws[1] + throws[2] + throws[3], true),
                         hitPercentText(hits[1], throws[1], true),
                         hitPercentText(hits[2], throws[2], true),
                         hitPercentText(hits[3], throws[3], true),
                         hitPercentText(hits[0], throws[0], false),
                         average(all, allCount),
                         average(mine, mineCount)};
}

template<typename Totals>
void runningTotals(benchmark::State& state, Totals totals)
{
    for (auto _ : state) {
        const std::optional<RunningTotals> t = totals();
        if (!t) {
            state.SkipWithError("a statement failed");
            return;
        }
        benchmark::DoNotOptimize(t);
    }
    countPeak(state);
}

void literalTotals(benchmark::State& state)
{
    runningTotals(state, [] { return literalRunningTotals(lifetimePlayer, 20, TargetRing::Triple); });
}
BENCHMARK(literalTotals)->Name("Literal/RunningTotals")->Unit(benchmark::kMillisecond)->Iterations(2);

void beforeTotals(benchmark::State& state)
{
    PracticeStore store(lifetime());
    runningTotals(state, [&] { return recomputeRunningTotals(store, lifetimePlayer, 20, TargetRing::Triple, false); });
}
BENCHMARK(beforeTotals)->Name("Before/RunningTotals")->Unit(benchmark::kMillisecond)->Iterations(2);

void afterTotals(benchmark::State& state)
{
    PracticeStore store(lifetime());
    runningTotals(state, [&] { return computeRunningTotals(store, lifetimePlayer, 20, TargetRing::Triple, false); });
}
BENCHMARK(afterTotals)->Name("After/RunningTotals")->Unit(benchmark::kMillisecond);

// A whole practice set as the drill stores it: the target at "Go", the
// totals, three darts at "Confirm Darts", the totals again.
bool practiceSet(PracticeStore& store, int playerId)
{
    static const QList<PracticeDart> darts{{{3.0, 115.0}, 3.2, {Ring::Triple, 20}},
                                           {{-10.0, 140.0}, 24.0, {Ring::Single, 20}},
                                           {{30.0, 60.0}, 66.0, {Ring::Single, 1}}};
    const std::optional<int> target = store.insertTarget(playerId, 20, TargetRing::Triple);
    auto first = target ? computeRunningTotals(store, playerId, 20, TargetRing::Triple, false) : std::nullopt;
    const bool stored = first && store.insertDarts(playerId, *target, darts);
    auto second = stored ? computeRunningTotals(store, playerId, 20, TargetRing::Triple, false) : std::nullopt;
    benchmark::DoNotOptimize(second);
    return second.has_value();
}

void afterPracticeSet(benchmark::State& state)
{
    PracticeStore store(lifetime());
    for (auto _ : state) {
        if (!practiceSet(store, lifetimePlayer)) {
            state.SkipWithError("a statement failed");
            return;
        }
    }
    countPeak(state);
}
BENCHMARK(afterPracticeSet)->Name("After/PracticeSet")->Unit(benchmark::kMillisecond);

void literalAreaCountsStep(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(literalAreaCounts(lifetimePlayer));
    countPeak(state);
}
BENCHMARK(literalAreaCountsStep)->Name("Literal/AreaCounts")->Unit(benchmark::kMillisecond)->Iterations(2);

void beforeAreaCounts(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReviewStore(lifetime()).areaCounts(lifetimePlayer));
    countPeak(state);
}
BENCHMARK(beforeAreaCounts)->Name("Before/AreaCounts")->Unit(benchmark::kMillisecond)->Iterations(2);

void afterAreaCounts(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReviewStore(lifetime()).keptAreaCounts(lifetimePlayer));
    countPeak(state);
}
BENCHMARK(afterAreaCounts)->Name("After/AreaCounts")->Unit(benchmark::kMillisecond);

void literalProfileStep(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(literalProfile(lifetimePlayer));
    countPeak(state);
}
BENCHMARK(literalProfileStep)->Name("Literal/Profile")->Unit(benchmark::kMillisecond)->Iterations(2);

// The profile as the window built it before: its whole record read afresh,
// as at start-up.
void beforeProfile(benchmark::State& state)
{
    for (auto _ : state) {
        PlayerRecord record;
        record.refresh(lifetime(), lifetimePlayer);
        benchmark::DoNotOptimize(profileFromDistances(record.distances()));
    }
    countPeak(state);
}
BENCHMARK(beforeProfile)->Name("Before/Profile")->Unit(benchmark::kMillisecond)->Iterations(2);

void afterProfile(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readSkillProfile(lifetime(), lifetimePlayer));
    countPeak(state);
}
BENCHMARK(afterProfile)->Name("After/Profile")->Unit(benchmark::kMillisecond);

// Entering Review mode: the area counts and the profile.
void afterEnterReview(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReviewStore(lifetime()).keptAreaCounts(lifetimePlayer));
        benchmark::DoNotOptimize(readSkillProfile(lifetime(), lifetimePlayer));
    }
    countPeak(state);
}
BENCHMARK(afterEnterReview)->Name("After/EnterReview")->Unit(benchmark::kMillisecond);

// A Review plot. Literal: the darts aimed at the area read and their
// figures added up (no drawing).
void plot(benchmark::State& state, ReviewArea area)
{
    qsizetype darts = 0;
    for (auto _ : state) {
        const std::optional<AreaRecord> record = literalAreaRecord(lifetimePlayer, area);
        if (!record) {
            state.SkipWithError("a statement failed");
            return;
        }
        benchmark::DoNotOptimize(plotFigures(*record, area));
        darts = record->practice.size() + record->game.size();
    }
    state.counters["darts"] = double(darts);
    countPeak(state);
}

// The figures of the three columns as the panels show them, from the sums
// the file keeps, while the click waits.
void plotFiguresKept(benchmark::State& state, ReviewArea area)
{
    for (auto _ : state) {
        const std::optional<KeptAreaFigures> kept = ReviewStore(lifetime()).keptAreaFigures(lifetimePlayer, area);
        if (!kept) {
            state.SkipWithError("a statement failed");
            return;
        }
        benchmark::DoNotOptimize(areaFigureTexts(areaFigures(kept->practice), false));
        benchmark::DoNotOptimize(areaFigureTexts(areaFigures(kept->game), false));
        benchmark::DoNotOptimize(areaFigureTexts(areaFigures(kept->practice) + areaFigures(kept->game), false));
    }
    countPeak(state);
}

// Every plot of the player as Review draws them on a worker on entering the
// mode: the darts read into memory, then each area drawn and packed.
const DrawnPlots* drawnPlots()
{
    static const std::optional<DrawnPlots> drawn = [] {
        const std::optional<PlotDarts> darts = PlotDarts::read(lifetime(), lifetimePlayer);
        return darts ? DrawnPlots::draw(*darts, QSize(boardPictureSize, boardPictureSize))
                     : std::optional<DrawnPlots>();
    }();
    return drawn ? &*drawn : nullptr;
}

void readPlotDarts(benchmark::State& state)
{
    std::size_t darts = 0;
    for (auto _ : state) {
        const std::optional<PlotDarts> read = PlotDarts::read(lifetime(), lifetimePlayer);
        if (!read) {
            state.SkipWithError("a statement failed");
            return;
        }
        darts = 0;
        for (int number = 1; number <= 21; ++number)
            for (const TargetRing ring : {TargetRing::Single, TargetRing::Double, TargetRing::Triple}) {
                const AreaSpots& spots = read->area({ring, number == 21 ? bullNumber : number});
                darts += spots.practice.size() + spots.game.size();
            }
    }
    state.counters["darts"] = double(darts);
    state.counters["copy_MB"] = double(darts * sizeof(BoardPoint)) / (1024.0 * 1024.0);
    countPeak(state);
}
BENCHMARK(readPlotDarts)->Name("Background/ReadPlotDarts")->Unit(benchmark::kMillisecond)->Iterations(2);

void drawPlots(benchmark::State& state)
{
    const std::optional<PlotDarts> darts = PlotDarts::read(lifetime(), lifetimePlayer);
    if (!darts) {
        state.SkipWithError("a statement failed");
        return;
    }
    std::size_t held = 0;
    for (auto _ : state) {
        const std::optional<DrawnPlots> drawn = DrawnPlots::draw(*darts, QSize(boardPictureSize, boardPictureSize));
        held = drawn ? drawn->heldBytes() : 0;
    }
    state.counters["held_MB"] = double(held) / (1024.0 * 1024.0);
    countPeak(state);
}
BENCHMARK(drawPlots)->Name("Background/DrawPlots")->Unit(benchmark::kMillisecond)->Iterations(2);

// The whole plot as a click shows it once every plot has been drawn: the
// figures from the sums the file keeps and the plot drawn in advance,
// unpacked, on the window's thread.
void plotWhole(benchmark::State& state, ReviewArea area)
{
    // Drawn afresh: steps before this one may have added darts.
    const std::optional<PlotDarts> darts = PlotDarts::read(lifetime(), lifetimePlayer);
    const std::optional<DrawnPlots> drawn =
        darts ? DrawnPlots::draw(*darts, QSize(boardPictureSize, boardPictureSize)) : std::nullopt;
    if (!drawn) {
        state.SkipWithError("the plots cannot be drawn");
        return;
    }
    for (auto _ : state) {
        const std::optional<KeptAreaFigures> kept = ReviewStore(lifetime()).keptAreaFigures(lifetimePlayer, area);
        if (!kept) {
            state.SkipWithError("a statement failed");
            return;
        }
        benchmark::DoNotOptimize(areaFigureTexts(areaFigures(kept->practice), false));
        benchmark::DoNotOptimize(areaFigureTexts(areaFigures(kept->game), false));
        benchmark::DoNotOptimize(areaFigureTexts(areaFigures(kept->practice) + areaFigures(kept->game), false));
        const std::optional<AreaPlot> plot = drawn->plot(area, *kept, QSize(boardPictureSize, boardPictureSize));
        if (!plot) {
            state.SkipWithError("the plot was drawn from other darts");
            return;
        }
        benchmark::DoNotOptimize(plot->layer.constBits());
    }
    countPeak(state);
}

// One plot drawn from the darts in memory, as the worker draws each.
void plotDrawn(benchmark::State& state, ReviewArea area)
{
    const std::optional<PlotDarts> darts = PlotDarts::read(lifetime(), lifetimePlayer);
    if (!darts) {
        state.SkipWithError("a statement failed");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(drawAreaPlot(area, darts->area(area), QSize(boardPictureSize, boardPictureSize)));
    countPeak(state);
}

// The shared file's log moved into the file itself, so that a copy of the
// file alone holds everything written to it.
void settleShared()
{
    lifetime().run(QStringLiteral("pragma wal_checkpoint(truncate)"));
}

// The file as an older version left it: the same darts, no sums.
QString olderCopy()
{
    static QString name;
    if (!name.isEmpty())
        return name;
    name = LifetimeDatabase::shared()->fileName() + QStringLiteral(".v2");
    settleShared();
    QFile::remove(name);
    QFile::copy(LifetimeDatabase::shared()->fileName(), name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
    db.setDatabaseName(name);
    db.open();
    QSqlQuery q(db);
    for (const char* sql : {"drop view gamedartfigures", "drop table gameareatotals",
                            "drop trigger statsthrows_added", "drop trigger statsthrows_removed",
                            "drop trigger statstargets_added", "drop trigger statstargets_removed",
                            "drop trigger statstargets_removed_darts", "drop trigger gamesdarts_added",
                            "drop trigger gamesdarts_removed", "drop view practicedartfigures",
                            "drop index statsthrows_player_dist", "drop index gamesdarts_player_dist",
                            "drop table distcounts", "drop table practicetotals",
                            "drop table aimpoints", "drop table summarypause", "pragma user_version = 2",
                            "vacuum"})
        q.exec(QString::fromLatin1(sql));
    q.finish();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("older"));
    return name;
}

// Runs work on a fresh copy of `from` for every iteration, timing only the
// work.
template<typename Work>
void onCopy(benchmark::State& state, const QString& from, Work work)
{
    const QString copy = from + QStringLiteral(".copy");
    for (auto _ : state) {
        state.PauseTiming();
        settleShared();
        QFile::remove(copy);
        QFile::copy(from, copy);
        state.ResumeTiming();
        if (!work(copy)) {
            state.SkipWithError("the work failed");
            return;
        }
    }
    QFile::remove(copy);
    countPeak(state);
}

bool literalDeletes(const QString& fileName, bool deletePlayer)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("literal"));
    db.setDatabaseName(fileName);
    bool ok = db.open();
    {
        QSqlQuery q(db);
        const QString id = QString::number(lifetimePlayer);
        QStringList sql{QStringLiteral("delete from statstargets where players_id = ") + id,
                        QStringLiteral("delete from statsthrows where players_id = ") + id,
                        QStringLiteral("delete from gamesdarts where exists (select 1 from games where games.id ="
                                       " gamesdarts.games_id and games.players_id = ")
                            + id + QStringLiteral(")"),
                        QStringLiteral("delete from games where players_id = ") + id};
        if (deletePlayer)
            sql << QStringLiteral("delete from players where id = ") + id;
        for (const QString& s : sql)
            ok = ok && q.exec(s);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("literal"));
    return ok;
}

// The process's resident memory from /proc/self/status: the peak since
// the last resetPeakMemory() (VmHWM) or the present (VmRSS), in megabytes.
double statusMegabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

// Memory freed earlier handed back, and the peak set to the present.
void resetPeakMemory()
{
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// What the window saw during the last purge, for the rows under the table.
struct PurgeFigures {
    bool measured = false;
    int sets = 0;
    double setMedianMs = 0.0;
    double setP99Ms = 0.0;
    double setLongestMs = 0.0;
    double longestTransactionMs = 0.0;
    int transactions = 0;
    double startMB = 0.0;
    double peakMB = 0.0;
    // The peak of the purge alone (Background/PurgeDeletedPlayer), with no
    // one else writing.
    double alonePeakMB = 0.0;
};

PurgeFigures& purgeFigures()
{
    static PurgeFigures figures;
    return figures;
}

// Rows each dart writes, counted by the engine (every row a statement or a
// trigger inserts, updates or deletes), in a small file of the schema of
// `version` as its steps write it: 300 practice darts at the treble 20 and
// 300 game darts aimed at it, spread as a player's would be.
struct RowsPerDart {
    double practice = 0;
    double game = 0;
};

std::optional<RowsPerDart> rowsPerDart(int version)
{
    static QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("rows%1.db").arg(version));
    QFile::remove(file);
    const QString name = QStringLiteral("rows%1").arg(version);
    std::optional<RowsPerDart> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            int reached = 0;
            writeSchemaStepByStep(q, [&](int v) {
                reached = v;
                return v < version;
            });
            const auto changes = [&q] {
                return q.exec(QStringLiteral("select total_changes()")) && q.next() ? q.value(0).toLongLong() : -1;
            };
            std::mt19937 random(7);
            std::normal_distribution<double> scatter(0.0, 12.0);
            const BoardPoint aim = aimPoint(TargetRing::Triple, 20);
            bool ok = reached == version
                && q.exec(QStringLiteral("insert into players (id, creationdate, name) values (1, '2026-01-01', 'A')"))
                && q.exec(QStringLiteral("insert into games (creationdate, players_id, gametype, skill, opponent)"
                                         " values ('2026-01-01', 1, 3, 3, 'Computer')"));
            long long practiceRows = 0;
            long long gameRows = 0;
            constexpr int darts = 300;
            for (int i = 0; ok && i < darts; ++i) {
                if (i % 3 == 0)
                    ok = q.exec(QStringLiteral("insert into statstargets (creationdate, players_id, targetValue,"
                                               " targetRing) values ('2026-01-05', 1, 20, 3)"));
                const BoardPoint at{aim.x + scatter(random), aim.y + scatter(random)};
                const DartScore score = pointScore(at.x, at.y);
                const double dist = std::hypot(at.x - aim.x, at.y - aim.y);
                const long long before = changes();
                ok = ok && q.prepare(QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y,"
                                                    " dist, score, ring) values (1, (select max(id) from statstargets),"
                                                    " ?, ?, ?, ?, ?, ?)"));
                q.addBindValue(i % 3);
                q.addBindValue(at.x);
                q.addBindValue(at.y);
                q.addBindValue(dist);
                q.addBindValue(score.number);
                q.addBindValue(score.multiplier);
                ok = ok && q.exec();
                practiceRows += changes() - before;
                const long long beforeGame = changes();
                ok = ok && q.prepare(QStringLiteral("insert into gamesdarts (creationDate, games_id, players_id,"
                                                    " setseq, dartseq, x, y, dist, score, ring, targetscore,"
                                                    " targetring) values ('2026-01-05', 1, 1, ?, ?, ?, ?, ?, ?, ?,"
                                                    " 20, 3)"));
                q.addBindValue(i / 3);
                q.addBindValue(i % 3);
                q.addBindValue(at.x);
                q.addBindValue(at.y);
                q.addBindValue(dist);
                q.addBindValue(score.number);
                q.addBindValue(score.multiplier);
                ok = ok && q.exec();
                gameRows += changes() - beforeGame;
            }
            if (ok)
                rows = RowsPerDart{double(practiceRows) / darts, double(gameRows) / darts};
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// The file's size at 1,000,000 darts and the rows each dart writes, in a
// file of version 8 (which kept the plots' pictures) and of this version.
void printFileFigures()
{
    const auto v8 = rowsPerDart(8);
    const auto now = rowsPerDart(Database::schemaVersion);
    settleShared();
    const QString file = LifetimeDatabase::shared()->fileName();
    const double mb = double(QFileInfo(file).size()) / (1024.0 * 1024.0);
    // The same file without the pages earlier versions' tables left free.
    const QString compact = file + QStringLiteral(".compact");
    QFile::remove(compact);
    lifetime().run(QStringLiteral("vacuum into ?"), {compact});
    const double compactMb = double(QFileInfo(compact).size()) / (1024.0 * 1024.0);
    QFile::remove(compact);
    std::printf("\n%-44s %12s %12s\n", "the file", "version 8", "version 9");
    if (v8 && now) {
        std::printf("%-44s %12.2f %12.2f\n", "rows written per practice dart", v8->practice, now->practice);
        std::printf("%-44s %12.2f %12.2f\n", "rows written per game dart", v8->game, now->game);
    }
    std::printf("%-44s %12s %12.1f\n", "file of this run, MB", "-", mb);
    std::printf("%-44s %12s %12.1f\n", "the same, its free pages dropped, MB", "-", compactMb);
}

void printPurgeFigures()
{
    const PurgeFigures& f = purgeFigures();
    if (!f.measured && f.alonePeakMB == 0.0)
        return;
    std::printf("\n%-40s %10s\n", "during a purge of 1,000,000 darts", "after");
    if (f.measured) {
        std::printf("%-40s %10.3f\n", "practice set, median ms", f.setMedianMs);
        std::printf("%-40s %10.3f\n", "practice set, 99th percentile ms", f.setP99Ms);
        std::printf("%-40s %10.3f\n", "practice set, longest ms", f.setLongestMs);
        std::printf("%-40s %10.3f\n", "purge transaction, longest ms", f.longestTransactionMs);
        std::printf("%-40s %10.1f\n", "peak memory, sets stored meanwhile MB", f.peakMB);
        std::printf("%-40s %10.1f\n", "memory when the purge began MB", f.startMB);
    }
    if (f.alonePeakMB > 0.0)
        std::printf("%-40s %10.1f\n", "peak memory, purge alone MB", f.alonePeakMB);
    if (f.measured)
        std::printf("(%d practice sets, %d purge transactions)\n", f.sets, f.transactions);
}

// What the player waits for: the player's rows retired, every figure
// without them. Their rows are removed afterwards in the background; with
// thenPurge that is timed too, as the background connection does it.
bool keptDeletes(const QString& fileName, bool deletePlayer, bool thenPurge = false)
{
    Database db;
    QString reason;
    if (!db.open(fileName, &reason))
        return false;
    PlayerStore players(db);
    players.setPurgeStarter([] {});
    const bool cleared = deletePlayer ? players.deletePlayer(lifetimePlayer)
                                      : players.resetStats(lifetimePlayer).has_value();
    if (!cleared || !thenPurge)
        return cleared;
    resetPeakMemory();
    setUpPurgeConnection(db);
    // The longest transaction is how long a statement of the window's may
    // have to wait for the file.
    PurgeTimes times;
    const PurgeOutcome outcome = purgeRetiredPlayers(db, 4000, {}, &times);
    purgeFigures().alonePeakMB = statusMegabytes("VmHWM");
    if (outcome == PurgeOutcome::Finished) {
        std::fprintf(stderr, "purge: %d transactions, the longest %.1f ms\n", times.transactions, times.longestMs);
        return true;
    }
    std::fprintf(stderr, "the purge failed: %s\n", qPrintable(db.lastFailureText()));
    return false;
}

void literalReset(benchmark::State& state)
{
    onCopy(state, olderCopy(), [](const QString& f) { return literalDeletes(f, false); });
}
BENCHMARK(literalReset)->Name("Literal/ResetStats")->Unit(benchmark::kMillisecond)->Iterations(2);

void afterReset(benchmark::State& state)
{
    onCopy(state, LifetimeDatabase::shared()->fileName(), [](const QString& f) { return keptDeletes(f, false); });
}
BENCHMARK(afterReset)->Name("After/ResetStats")->Unit(benchmark::kMillisecond)->Iterations(3);

void literalDelete(benchmark::State& state)
{
    onCopy(state, olderCopy(), [](const QString& f) { return literalDeletes(f, true); });
}
BENCHMARK(literalDelete)->Name("Literal/DeletePlayer")->Unit(benchmark::kMillisecond)->Iterations(2);

void afterDelete(benchmark::State& state)
{
    onCopy(state, LifetimeDatabase::shared()->fileName(), [](const QString& f) { return keptDeletes(f, true); });
}
BENCHMARK(afterDelete)->Name("After/DeletePlayer")->Unit(benchmark::kMillisecond)->Iterations(3);

// Not waited for: Delete Player's rows removed in the background,
// at most 4,000 rows and a few milliseconds per transaction, with no one
// else writing. The peak memory of the purge alone (VmHWM, reset as below)
// goes under the table.
void backgroundPurge(benchmark::State& state)
{
    onCopy(state, LifetimeDatabase::shared()->fileName(), [](const QString& f) { return keptDeletes(f, true, true); });
}
BENCHMARK(backgroundPurge)->Name("Background/PurgeDeletedPlayer")->Unit(benchmark::kMillisecond)->Iterations(1);

// What the window waits for while a purge runs: the other player's
// practice sets stored and totalled on the window's connection, one every
// 10 ms, while Delete Player's rows are removed on a connection of its own
// in a thread, set up and paced as RetiredRowsPurge does it. The time is
// the whole purge; set_ms is the median set, set_p99_ms the 99th
// percentile, set_max_ms the longest one, purge_tx_max_ms the longest
// purge transaction. purge_peak_MB is the process's peak resident memory
// during the purge (VmHWM, reset with /proc/self/clear_refs when the purge
// starts, after memory freed earlier was handed back), start_MB the
// resident memory at that moment.
void practiceDuringPurge(benchmark::State& state)
{
    const QString copy = LifetimeDatabase::shared()->fileName() + QStringLiteral(".copy");
    std::vector<double> sets;
    PurgeTimes times;
    double startMB = 0.0;
    double peakMB = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        settleShared();
        QFile::remove(copy);
        QFile::copy(LifetimeDatabase::shared()->fileName(), copy);
        Database window;
        QString reason;
        PlayerStore players(window);
        players.setPurgeStarter([] {});
        if (!window.open(copy, &reason) || !players.deletePlayer(lifetimePlayer)) {
            state.SkipWithError("the player could not be deleted");
            return;
        }
        resetPeakMemory();
        startMB = statusMegabytes("VmRSS");
        state.ResumeTiming();
        std::atomic_bool purged = false;
        std::atomic_bool failed = false;
        std::thread purge([&] {
            {
                Database db;
                QString why;
                bool ok = db.open(copy, &why);
                if (ok) {
                    setUpPurgeConnection(db);
                    // At most 4,000 rows a transaction, as RetiredRowsPurge.
                    ok = purgeRetiredPlayers(db, 4000, {}, &times) == PurgeOutcome::Finished;
                }
                failed = !ok;
            }
            purged = true;
        });
        PracticeStore store(window);
        while (!purged) {
            const auto started = std::chrono::steady_clock::now();
            if (!practiceSet(store, otherPlayer))
                failed = true;
            sets.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
            QThread::msleep(10);
        }
        purge.join();
        peakMB = statusMegabytes("VmHWM");
        if (failed) {
            state.SkipWithError("a statement failed");
            return;
        }
    }
    QFile::remove(copy);
    std::sort(sets.begin(), sets.end());
    PurgeFigures& f = purgeFigures();
    f.measured = !sets.empty();
    f.sets = int(sets.size());
    f.setMedianMs = sets.empty() ? 0.0 : sets[sets.size() / 2];
    f.setP99Ms = sets.empty() ? 0.0 : sets[sets.size() * 99 / 100];
    f.setLongestMs = sets.empty() ? 0.0 : sets.back();
    f.longestTransactionMs = times.longestMs;
    f.transactions = times.transactions;
    f.startMB = startMB;
    f.peakMB = peakMB;
    state.counters["sets"] = double(f.sets);
    state.counters["set_ms"] = f.setMedianMs;
    state.counters["set_p99_ms"] = f.setP99Ms;
    state.counters["set_max_ms"] = f.setLongestMs;
    state.counters["purge_tx_max_ms"] = f.longestTransactionMs;
    state.counters["purge_peak_MB"] = peakMB;
    state.counters["start_MB"] = startMB;
    countPeak(state);
}
BENCHMARK(practiceDuringPurge)->Name("Background/PracticeDuringPurge")->Unit(benchmark::kMillisecond)->Iterations(1);

// The first open of an older file by this version: the sums built.
void migration(benchmark::State& state)
{
    onCopy(state, olderCopy(), [](const QString& f) {
        Database db;
        QString reason;
        return db.open(f, &reason);
    });
}
BENCHMARK(migration)->Name("After/MigrateOlderFile")->Unit(benchmark::kMillisecond)->Iterations(2);

// The first open of a file of version 7, whose sums of hits counted darts
// that score nothing: those sums built afresh from the darts.
void hitMigration(benchmark::State& state)
{
    static QString name;
    if (name.isEmpty()) {
        name = LifetimeDatabase::shared()->fileName() + QStringLiteral(".v7");
        settleShared();
        QFile::remove(name);
        QFile::copy(LifetimeDatabase::shared()->fileName(), name);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version7"));
        db.setDatabaseName(name);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("pragma user_version = 7"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("version7"));
    }
    onCopy(state, name, [](const QString& f) {
        Database db;
        QString reason;
        return db.open(f, &reason);
    });
}
BENCHMARK(hitMigration)->Name("After/MigrateVersion7File")->Unit(benchmark::kMillisecond)->Iterations(2);

// The first open of a file of version 8 as that version wrote it, with the
// plots' squares, cells and tiles of its 1,000,000 darts, which step 9
// drops: TAVLO_BENCH_VERSION8_DB names one (a file that bench_lifetime of
// version 8 kept). (The file of version 7 above is the current file marked
// older, which lacks the plots' triggers version 7 had: steps 5 to 9 build
// them and drop them again.)
void pictureMigration(benchmark::State& state)
{
    const QString from = qEnvironmentVariable("TAVLO_BENCH_VERSION8_DB");
    if (from.isEmpty()) {
        state.SkipWithError("TAVLO_BENCH_VERSION8_DB names no file");
        return;
    }
    const QString copy = LifetimeDatabase::shared()->fileName() + QStringLiteral(".v8");
    QFile::remove(copy);
    QFile::copy(from, copy);
    double mb = 0;
    onCopy(state, copy, [&mb](const QString& f) {
        Database db;
        QString reason;
        const bool opened = db.open(f, &reason);
        db.close();
        mb = double(QFileInfo(f).size()) / (1024.0 * 1024.0);
        return opened;
    });
    QFile::remove(copy);
    state.counters["before_MB"] = double(QFileInfo(from).size()) / (1024.0 * 1024.0);
    state.counters["after_MB"] = mb;
}
BENCHMARK(pictureMigration)->Name("After/MigrateVersion8File")->Unit(benchmark::kMillisecond)->Iterations(2);

// Before timing: the kept figures equal those worked out afresh.
bool agrees()
{
    PracticeStore store(lifetime());
    bool ok = true;
    for (const auto& [value, ring] : {std::pair{20, TargetRing::Triple}, std::pair{25, TargetRing::Single},
                                      std::pair{16, TargetRing::Double}, std::pair{7, TargetRing::Single}}) {
        const auto kept = computeRunningTotals(store, lifetimePlayer, value, ring, false);
        const auto afresh = recomputeRunningTotals(store, lifetimePlayer, value, ring, false);
        const auto literal = literalRunningTotals(lifetimePlayer, value, ring);
        if (!kept || !afresh || !literal || !(*kept == *afresh) || !(*kept == *literal)) {
            std::fprintf(stderr, "running totals differ for %d/%d\n", value, targetRingNumber(ring));
            ok = false;
        }
    }
    // Every area's figures as the panels show them, kept and read afresh;
    // the busiest and a quiet area drawn from the darts in memory and with
    // every dart's disc painted, pixel by pixel.
    const std::optional<PlotDarts> darts = PlotDarts::read(lifetime(), lifetimePlayer);
    const DrawnPlots* drawnPlotsHeld = drawnPlots();
    if (!darts || !drawnPlotsHeld) {
        std::fprintf(stderr, "the darts cannot be read into memory\n");
        return false;
    }
    for (int number = 1; number <= 21; ++number) {
        for (const TargetRing ring : {TargetRing::Single, TargetRing::Double, TargetRing::Triple}) {
            if (number == 21 && ring != TargetRing::Single)
                continue;
            const ReviewArea area{ring, number == 21 ? bullNumber : number};
            const auto kept = ReviewStore(lifetime()).keptAreaFigures(lifetimePlayer, area);
            const auto record = ReviewStore(lifetime()).areaRecord(lifetimePlayer, area);
            if (!kept || !record || !darts->holds(area, *kept)) {
                std::fprintf(stderr, "the darts of %s are not all there\n", qPrintable(reviewAreaName(area)));
                ok = false;
                continue;
            }
            for (const bool cm : {false, true}) {
                const AreaFigures practice = areaFigures(area, record->practice);
                const AreaFigures game = areaFigures(area, record->game);
                if (areaFigureTexts(areaFigures(kept->practice), cm) != areaFigureTexts(practice, cm)
                    || areaFigureTexts(areaFigures(kept->game), cm) != areaFigureTexts(game, cm)
                    || areaFigureTexts(areaFigures(kept->practice) + areaFigures(kept->game), cm)
                           != areaFigureTexts(practice + game, cm)) {
                    std::fprintf(stderr, "plot figures differ for %s\n", qPrintable(reviewAreaName(area)));
                    ok = false;
                }
            }
            if (area != busyArea && area != quietArea)
                continue;
            QImage every(boardPictureSize, boardPictureSize, QImage::Format_ARGB32_Premultiplied);
            every.fill(Qt::transparent);
            {
                QPainter painter(&every);
                painter.setPen(Qt::NoPen);
                for (const auto& [column, colour] : {std::pair{&record->practice, QColor(Qt::black)},
                                                     std::pair{&record->game, QColor(240, 0, 0)}}) {
                    painter.setBrush(colour);
                    for (const RecordedDart& d : *column)
                        painter.drawEllipse(boardToPicture(d.at), 2.0, 2.0);
                }
            }
            QImage drawn = every;
            drawn.fill(Qt::transparent);
            paintAreaDots(drawn, darts->area(area).practice, Qt::black);
            paintAreaDots(drawn, darts->area(area).game, QColor(240, 0, 0));
            // Drawn in advance with its drift, unpacked, it is the plot
            // drawn at the click.
            const std::optional<AreaPlot> held = drawnPlotsHeld->plot(area, *kept, drawn.size());
            if (!held || held->layer != drawAreaPlot(area, darts->area(area), drawn.size()).layer) {
                std::fprintf(stderr, "the plot of %s drawn in advance differs\n", qPrintable(reviewAreaName(area)));
                ok = false;
            }
            long long differ = 0;
            long long painted = 0;
            for (int y = 0; y < boardPictureSize; ++y) {
                for (int x = 0; x < boardPictureSize; ++x) {
                    differ += every.pixel(x, y) != drawn.pixel(x, y);
                    painted += qAlpha(every.pixel(x, y)) != 0;
                }
            }
            std::fprintf(stderr, "%s: %lld of %d pixels differ between every dot painted and the plot drawn"
                                 " (%lld pixels painted for %lld darts)\n",
                         qPrintable(reviewAreaName(area)), differ, boardPictureSize * boardPictureSize, painted,
                         (long long)(record->practice.size() + record->game.size()));
            if (differ != 0)
                ok = false;
        }
    }
    const auto keptCounts = ReviewStore(lifetime()).keptAreaCounts(lifetimePlayer);
    const auto counts = ReviewStore(lifetime()).areaCounts(lifetimePlayer);
    if (!keptCounts || !counts || *keptCounts != *counts) {
        std::fprintf(stderr, "area counts differ\n");
        ok = false;
    }
    const auto kept = readSkillProfile(lifetime(), lifetimePlayer);
    const auto distances = ProfileStore(lifetime()).distances(lifetimePlayer);
    if (!kept || !distances) {
        std::fprintf(stderr, "no profile\n");
        return false;
    }
    const SkillProfile afresh = profileFromDistances(*distances);
    if (kept->samples != afresh.samples || !kept->model || !afresh.model) {
        std::fprintf(stderr, "profile samples differ: %d / %d\n", kept->samples, afresh.samples);
        return false;
    }
    for (int k = 0; k < 4; ++k) {
        std::fprintf(stderr, "band %d: %.9f-%.9f | %.9f-%.9f\n", k, kept->model->bands[k].inner,
                     kept->model->bands[k].outer, afresh.model->bands[k].inner, afresh.model->bands[k].outer);
        if (kept->model->bands[k].inner != afresh.model->bands[k].inner
            || std::abs(kept->model->bands[k].outer - afresh.model->bands[k].outer) > 1e-9)
            ok = false;
    }
    std::fprintf(stderr, "wildness: %.9f | %.9f\n", kept->model->wildness, afresh.model->wildness);
    if (kept->model->wildness != afresh.model->wildness)
        ok = false;
    if (!ok)
        std::fprintf(stderr, "the kept figures differ from those worked out afresh\n");
    return ok;
}

// Opening the Coach view and the Progress window, as the window's thread
// lives it: Before, everything on that thread (the misses read, the fit and
// the map, the map painted; the figures summed and every chart drawn);
// After, the thread only starts the job and shows what it hands back, while
// the reading runs on a worker. The time is the window's thread's own, from
// the request until the result is shown: the sum of its steps, a step being
// the request itself or one event handled (StepTimingApplication). The
// *Step rows give the longest single step, which is what the user feels as
// a stall.
class WindowThreadSteps {
public:
    static WindowThreadSteps*& current()
    {
        static WindowThreadSteps* steps = nullptr;
        return steps;
    }
    WindowThreadSteps() { current() = this; }
    ~WindowThreadSteps() { current() = nullptr; }
    WindowThreadSteps(const WindowThreadSteps&) = delete;
    WindowThreadSteps& operator=(const WindowThreadSteps&) = delete;

    void step(qint64 nanoseconds)
    {
        m_busy += nanoseconds;
        m_longest = std::max(m_longest, nanoseconds);
    }
    // The request: the first step.
    void request(const std::function<void()>& what)
    {
        QElapsedTimer clock;
        clock.start();
        what();
        step(clock.nsecsElapsed());
    }
    static void runUntil(const std::function<bool()>& done)
    {
        while (!done())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    double busyMs() const { return double(m_busy) / 1e6; }
    double longestMs() const { return double(m_longest) / 1e6; }

private:
    qint64 m_busy = 0;
    qint64 m_longest = 0;
};

// Times every event the window's thread handles while steps are counted.
class StepTimingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        WindowThreadSteps* steps = m_depth == 0 && QThread::currentThread() == thread()
            ? WindowThreadSteps::current()
            : nullptr;
        QElapsedTimer clock;
        clock.start();
        ++m_depth;
        const bool handled = QApplication::notify(receiver, event);
        --m_depth;
        if (steps)
            steps->step(clock.nsecsElapsed());
        return handled;
    }

private:
    int m_depth = 0;
};

// Two players of their own, with 10,000 and 20,000 darts, in a small file
// beside the lifetime one.
constexpr int coachedPlayer10k = 1;
constexpr int coachedPlayer20k = 2;

Database* coachedFile()
{
    static QTemporaryDir folder;
    static Database db;
    static const bool built = [] {
        QString error;
        const QString file = QDir(folder.path()).filePath(QStringLiteral("coached.db"));
        {
            Database builder;
            if (!builder.open(file, &error))
                return false;
            LifetimeWriter w(builder.connection());
            std::mt19937 random(20261219);
            QDateTime clock(QDate(2024, 3, 1), QTime(19, 0));
            const QString when = clock.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            if (!w.ok() || !w.player(coachedPlayer10k, when, QStringLiteral("Ten")) ||
                !w.player(coachedPlayer20k, when, QStringLiteral("Twenty")) ||
                !recordLifetime(w, coachedPlayer10k, 10'000, 24.0, random, clock) ||
                !recordLifetime(w, coachedPlayer20k, 20'000, 24.0, random, clock))
                return false;
        }
        return db.open(file, &error);
    }();
    return built ? &db : nullptr;
}

// Before, the window did all of it in the one handler of the request: its
// longest step was all of its time.
void reportSteps(benchmark::State& state, const WindowThreadSteps& steps, bool onWorker, bool longest)
{
    const double longestMs = onWorker ? steps.longestMs() : steps.busyMs();
    state.SetIterationTime((longest ? longestMs : steps.busyMs()) / 1000.0);
    state.counters["longest_step_ms"] = longestMs;
}

void openCoach(benchmark::State& state, int player, bool onWorker, bool longest)
{
    Database* db = coachedFile();
    if (!db) {
        state.SkipWithError("cannot build the coached players' file");
        return;
    }
    CoachPanel panel;
    QImage layer(boardPictureSize, boardPictureSize, QImage::Format_ARGB32_Premultiplied);
    std::optional<ScoreMap> shownMap;
    // What the window does with the coaching once it has it.
    double showMs = 0;
    const auto show = [&](const Coaching& coaching) {
        QElapsedTimer t; t.start();
        const auto took = qScopeGuard([&] { showMs = t.nsecsElapsed() / 1e6; });
        layer.fill(Qt::transparent);
        const ScoreMap& map = shownMap.emplace(*coaching.map);
        paintScoreMap(layer, map, *coaching.scatter);
        panel.showFigures({&*coaching.scatter, &map, coaching.treble20}, false);
    };
    // The plans and the score grid are made once a run.
    benchmark::DoNotOptimize(expectedScoreMap(tavlo::Scatter{}));
    for (auto _ : state) {
        bool shown = false;
        WindowThreadSteps steps;
        steps.request([&] {
            if (!onWorker) {
                const std::optional<Coaching> coaching = makeCoaching(*db, player);
                if (coaching && coaching->map)
                    show(*coaching);
                shown = true;
                return;
            }
            panel.showReading();
            auto coaching = std::make_shared<Coaching>();
            startJob(
                *db, &panel,
                [player, coaching](Database& second, const BackgroundJob& job) {
                    std::optional<Coaching> made = makeCoaching(second, player, [&job] { return job.cancelled(); });
                    if (made)
                        *coaching = std::move(*made);
                    return made.has_value();
                },
                [&, coaching](bool done, const QString&) {
                    if (done && coaching->map)
                        show(*coaching);
                    shown = true;
                });
        });
        steps.runUntil([&] { return shown; });
        reportSteps(state, steps, onWorker, longest);
        state.counters["show_ms"] = showMs;
        if (!shownMap) {
            state.SkipWithError("no coaching");
            return;
        }
    }
    waitForBackgroundWork();
}
BENCHMARK_CAPTURE(openCoach, before10k, coachedPlayer10k, false, false)
    ->Name("Before/OpenCoach10000")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(openCoach, after10k, coachedPlayer10k, true, false)
    ->Name("After/OpenCoach10000")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(openCoach, before10kStep, coachedPlayer10k, false, true)
    ->Name("Before/OpenCoach10000Step")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(openCoach, after10kStep, coachedPlayer10k, true, true)
    ->Name("After/OpenCoach10000Step")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(openCoach, before20k, coachedPlayer20k, false, false)
    ->Name("Before/OpenCoach20000")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(openCoach, after20k, coachedPlayer20k, true, false)
    ->Name("After/OpenCoach20000")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(openCoach, before20kStep, coachedPlayer20k, false, true)
    ->Name("Before/OpenCoach20000Step")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(openCoach, after20kStep, coachedPlayer20k, true, true)
    ->Name("After/OpenCoach20000Step")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// Before: the figures and the practised areas read on the window's thread,
// then the charts; After: the window as it opens now.
void openProgress(benchmark::State& state, bool onWorker, bool longest)
{
    for (auto _ : state) {
        std::optional<ProgressWindow> window;
        bool read = true;
        WindowThreadSteps steps;
        steps.request([&] {
            if (!onWorker) {
                ProgressData data;
                read = ProgressStore(lifetime()).practisedAreas(lifetimePlayer)
                    && loadProgress(lifetime(), lifetimePlayer, std::nullopt, false, &data);
            }
            window.emplace(lifetime(), lifetimePlayer, QStringLiteral("Regular"), false);
            window->show();
        });
        steps.runUntil([&] { return !window->reading(); });
        if (!read) {
            state.SkipWithError("a statement failed");
            return;
        }
        reportSteps(state, steps, onWorker, longest);
    }
}
// A busy plot asked for before every plot has been drawn (in the first
// second or so of Review mode): the figures shown at once, the dots and the
// drift drawn by a job on a worker from the darts it reads from the file.
// The time is from the click until the plot is shown; longest_step_ms is
// the longest the window's thread was busy meanwhile.
void plotOnWorker(benchmark::State& state, ReviewArea area)
{
    QObject context;
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bool shown = false;
        QImage layer;
        {
            WindowThreadSteps steps;
            steps.request([&] {
                const std::optional<KeptAreaFigures> kept =
                    ReviewStore(lifetime()).keptAreaFigures(lifetimePlayer, area);
                if (!kept)
                    return;
                benchmark::DoNotOptimize(areaFigureTexts(areaFigures(kept->practice) + areaFigures(kept->game), false));
                auto drawn = std::make_shared<AreaPlot>();
                startJob(
                    lifetime(), &context,
                    [area, drawn](Database& db, const BackgroundJob&) {
                        const std::optional<AreaRecord> record = ReviewStore(db).areaRecord(lifetimePlayer, area);
                        if (!record)
                            return false;
                        *drawn = drawAreaPlot(area, areaSpots(*record), QSize(boardPictureSize, boardPictureSize));
                        return true;
                    },
                    [&, drawn](bool done, const QString&) {
                        if (done)
                            layer = drawn->layer;
                        shown = true;
                    });
            });
            steps.runUntil([&] { return shown; });
            longest = std::max(longest, steps.longestMs());
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (layer.isNull()) {
            state.SkipWithError("no plot");
            return;
        }
    }
    waitForBackgroundWork();
    state.counters["longest_step_ms"] = longest;
    countPeak(state);
}

BENCHMARK_CAPTURE(plot, literalDouble7, quietArea)
    ->Name("Literal/PlotDouble7")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(plotFiguresKept, double7, quietArea)->Name("After/PlotDouble7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plotWhole, double7, quietArea)->Name("After/PlotDouble7Whole")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plotDrawn, double7, quietArea)
    ->Name("Background/PlotDouble7Drawn")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(plot, literalTriple20, busyArea)
    ->Name("Literal/PlotTriple20")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(plotFiguresKept, triple20, busyArea)->Name("After/PlotTriple20")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plotWhole, triple20, busyArea)->Name("After/PlotTriple20Whole")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plotDrawn, triple20, busyArea)
    ->Name("Background/PlotTriple20Drawn")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(plotOnWorker, triple20, busyArea)
    ->Name("Background/PlotTriple20FromFile")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

BENCHMARK_CAPTURE(openProgress, before, false, false)
    ->Name("Before/OpenProgress")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(openProgress, after, true, false)
    ->Name("After/OpenProgress")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(openProgress, beforeStep, false, true)
    ->Name("Before/OpenProgressStep")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(openProgress, afterStep, true, true)
    ->Name("After/OpenProgressStep")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The Progress window opened on its Matches page, until the first page of
// the lifetime player's 20,000 matches is read and listed: the time the
// window's thread was busy meanwhile (with the charts' reading under way on
// a worker), or its longest step.
void openMatches(benchmark::State& state, bool longest)
{
    for (auto _ : state) {
        std::optional<ProgressWindow> window;
        WindowThreadSteps steps;
        steps.request([&] {
            window.emplace(lifetime(), lifetimePlayer, QStringLiteral("Regular"), false);
            window->tabs()->setCurrentIndex(window->tabs()->count() - 1);
            window->show();
        });
        steps.runUntil([&] { return window->matchList()->model()->rowCount() > 0; });
        // The rows painted.
        QCoreApplication::processEvents();
        reportSteps(state, steps, true, longest);
        state.counters["rows"] = window->matchList()->model()->rowCount();
        WindowThreadSteps::runUntil([&] { return !window->reading(); });
    }
    waitForBackgroundWork();
}
BENCHMARK_CAPTURE(openMatches, after, false)
    ->Name("After/OpenMatchesPage")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(openMatches, afterStep, true)
    ->Name("After/OpenMatchesPageStep")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The list scrolled to its end a page at a time, as far as it goes: every
// page read as the view reaches it.
void scrollMatches(benchmark::State& state, bool longest)
{
    for (auto _ : state) {
        ProgressWindow window(lifetime(), lifetimePlayer, QStringLiteral("Regular"), false);
        window.tabs()->setCurrentIndex(window.tabs()->count() - 1);
        window.show();
        QTableView* list = window.matchList();
        WindowThreadSteps::runUntil([&] { return list->model()->rowCount() > 0 && !window.reading(); });
        WindowThreadSteps steps;
        for (int turns = 0; list->model()->canFetchMore({}) && turns < 100'000; ++turns) {
            steps.request([&] { list->scrollToBottom(); });
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        reportSteps(state, steps, true, longest);
        state.counters["rows"] = list->model()->rowCount();
    }
    waitForBackgroundWork();
}
BENCHMARK_CAPTURE(scrollMatches, after, false)
    ->Name("After/ScrollMatchesToEnd")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(scrollMatches, afterStep, true)
    ->Name("After/ScrollMatchesToEndStep")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// One match of legs read and its summary built and shown.
void openMatchSummary(benchmark::State& state)
{
    int id = 0;
    if (auto newest = lifetime().run(QStringLiteral("select max(id) from matches where players_id = ? and legs = 2"),
                                     {lifetimePlayer});
        newest && newest->next())
        id = newest->value(0).toInt();
    for (auto _ : state) {
        std::unique_ptr<MatchSummaryWindow> window;
        WindowThreadSteps steps;
        steps.request([&] {
            const std::optional<StoredMatch> match = MatchStore(lifetime()).readMatch(id);
            if (match) {
                window = std::make_unique<MatchSummaryWindow>(*match, QStringLiteral("Regular"), match->entry.opponent);
                window->setAttribute(Qt::WA_DeleteOnClose, false);
                window->show();
            }
        });
        QCoreApplication::processEvents();
        if (!window || window->summary()->legs()->rowCount() < 2) {
            state.SkipWithError("no match of legs");
            return;
        }
        reportSteps(state, steps, false, false);
    }
}
BENCHMARK(openMatchSummary)->Name("After/OpenMatchSummary")->Unit(benchmark::kMillisecond)->UseManualTime()
    ->Iterations(20);

// The lifetime player's best of a training game, as the Practice panel
// reads it when a game starts and ends: the fewest darts of Around the
// Clock and the most points of Bob's 27, among 10,000 training games.
void trainingBest(benchmark::State& state)
{
    TrainingStore store(lifetime());
    for (auto _ : state) {
        const auto fewest = store.personalBest(lifetimePlayer, StoredTrainingKind{1, 0}, true);
        const auto most = store.personalBest(lifetimePlayer, StoredTrainingKind{2, 0}, false);
        if (!fewest || !*fewest || !most || !*most) {
            state.SkipWithError("no best read");
            return;
        }
        benchmark::DoNotOptimize(most);
    }
}
BENCHMARK(trainingBest)->Name("After/TrainingBest")->Unit(benchmark::kMillisecond);

// Every finished game of one training game and variant, oldest first.
void trainingGames(benchmark::State& state)
{
    TrainingStore store(lifetime());
    qsizetype games = 0;
    for (auto _ : state) {
        const auto finished = store.finishedGames(lifetimePlayer, StoredTrainingKind{2, 0});
        if (!finished || finished->isEmpty()) {
            state.SkipWithError("no games read");
            return;
        }
        games = finished->size();
    }
    state.counters["games"] = double(games);
}
BENCHMARK(trainingGames)->Name("After/TrainingFinishedGames")->Unit(benchmark::kMillisecond);

// The Progress window's Training tab, once the window has read its charts:
// from choosing another training game until its chart is shown, on the
// clock (the chart is read on a worker); longest_step_ms is the longest the
// window's thread was busy meanwhile.
void chooseTrainingChart(benchmark::State& state)
{
    ProgressWindow window(lifetime(), lifetimePlayer, QStringLiteral("Regular"), false);
    window.tabs()->setCurrentIndex(window.trainingTab());
    window.show();
    WindowThreadSteps::runUntil([&] { return !window.reading(); });
    QComboBox* games = window.trainingList();
    if (games->count() < 2) {
        state.SkipWithError("no training games listed");
        return;
    }
    double longest = 0;
    int choice = 0;
    for (auto _ : state) {
        choice = (games->currentIndex() + 1) % games->count();
        QElapsedTimer clock;
        clock.start();
        WindowThreadSteps steps;
        steps.request([&] { games->setCurrentIndex(choice); });
        steps.runUntil([&] { return !window.reading(); });
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        longest = std::max(longest, steps.longestMs());
        if (!window.showsChart(window.trainingTab())) {
            state.SkipWithError("no training chart");
            return;
        }
    }
    waitForBackgroundWork();
    state.counters["longest_step_ms"] = longest;
}
BENCHMARK(chooseTrainingChart)->Name("After/ChooseTrainingChart")->Unit(benchmark::kMillisecond)->UseManualTime()
    ->Iterations(10);

// A confirmed set of a training game stored: three darts, the first at one
// target and the two after it at the next (a hit moves Around the Clock
// on), as two target rows linked to the game, in one transaction.
void trainingSet(benchmark::State& state)
{
    TrainingStore store(lifetime());
    const std::optional<int> game = store.startTraining(lifetimePlayer, StoredTrainingKind{1, 0});
    if (!game) {
        state.SkipWithError("no game started");
        return;
    }
    const QList<StoredTrainingDart> darts{{5, TargetRing::Single, aimPoint(TargetRing::Single, 5)},
                                          {6, TargetRing::Single, {30.0, 60.0}},
                                          {6, TargetRing::Single, {3.0, 115.0}}};
    for (auto _ : state) {
        if (store.addSet(*game, lifetimePlayer, darts) != WriteResult::Stored) {
            state.SkipWithError("a statement failed");
            return;
        }
    }
    countPeak(state);
}
BENCHMARK(trainingSet)->Name("After/TrainingSet")->Unit(benchmark::kMillisecond);

// The first open of the file as version 9 left it: every finished game
// given its single-game match in one statement.
void matchMigration(benchmark::State& state)
{
    static QString name;
    if (name.isEmpty()) {
        name = LifetimeDatabase::shared()->fileName() + QStringLiteral(".v9");
        settleShared();
        QFile::remove(name);
        QFile::copy(LifetimeDatabase::shared()->fileName(), name);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version9"));
        db.setDatabaseName(name);
        db.open();
        for (const char* sql : {"drop table matchlegs", "drop table matches", "pragma user_version = 9"})
            QSqlQuery(db).exec(QString::fromLatin1(sql));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("version9"));
    }
    int matches = 0;
    onCopy(state, name, [&matches](const QString& f) {
        Database db;
        QString reason;
        const bool opened = db.open(f, &reason);
        if (auto count = db.run(QStringLiteral("select count(*) from matches")); count && count->next())
            matches = count->value(0).toInt();
        return opened;
    });
    state.counters["matches"] = matches;
}
BENCHMARK(matchMigration)->Name("After/MigrateVersion9File")->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

// Shows the runs as usual and, at the end, one line per step with its
// three times side by side: the median where the run was repeated, else
// the time of the one run.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            QString name = QString::fromStdString(run.benchmark_name());
            name = name.section(QLatin1Char('/'), 0, 1);
            const QString way = name.section(QLatin1Char('/'), 0, 0);
            QString step = name.section(QLatin1Char('/'), 1, 1);
            step.remove(QStringLiteral("_median"));
            const double ms = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond)
                / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (!m_steps.contains(step))
                m_order << step;
            m_steps[step][way] = ms;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %12s %12s %12s %10s %10s\n", "step", "literal ms", "before ms", "after ms",
                    "lit/after", "bef/after");
        for (const QString& step : std::as_const(m_order)) {
            const auto& t = m_steps[step];
            const auto cell = [&](const char* way) {
                return t.contains(QLatin1String(way)) ? QString::number(t[QLatin1String(way)], 'f', 3)
                                                      : QStringLiteral("-");
            };
            // A whole plot is set beside the literal reading of its area.
            const auto& area = step.endsWith(QLatin1String("Whole")) ? m_steps[step.chopped(5)] : t;
            const auto ratio = [&](const char* way) {
                return area.contains(QLatin1String(way)) && t.contains(QStringLiteral("After"))
                    ? QString::number(area[QLatin1String(way)] / t[QStringLiteral("After")], 'f', 1)
                    : QStringLiteral("-");
            };
            std::printf("%-22s %12s %12s %12s %10s %10s\n", qPrintable(step), qPrintable(cell("Literal")),
                        qPrintable(cell("Before")), qPrintable(cell("After")), qPrintable(ratio("Literal")),
                        qPrintable(ratio("Before")));
        }
        printPurgeFigures();
        printFileFigures();
    }

private:
    QStringList m_order;
    QHash<QString, QHash<QString, double>> m_steps;
};

int main(int argc, char** argv)
{
    // Opening the Coach and the Progress window needs their widgets: with no
    // display, Qt's offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    StepTimingApplication widgets(argc, argv);
    TableReporter table;
    return runReviewBenchmarks(argc, argv, agrees, &table);
}
