#pragma once

// Review mode and the skill profile done statement by statement, as a
// straightforward reading of what they show would do it: 126 counting
// statements on entering Review mode, one statement per practice target of
// a plotted area, and six aggregate statements over the distinct distances
// for the profile. Kept here as the yardstick the program's own statements
// are measured against; plain QSqlQuery, prepared afresh for every
// statement as Database::run() does.

#include "lifetimedb.h"
#include "opponent/skillprofile.h"
#include "store/reviewstore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tavlo::bench {

inline std::optional<QSqlQuery> statement(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(LifetimeDatabase::shared()->db().connection());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return std::nullopt;
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return std::nullopt;
    return query;
}

inline std::optional<QVariant> single(const QString& sql, const QVariantList& values, const QString& name)
{
    auto query = statement(sql, values);
    if (!query || !query->next())
        return std::nullopt;
    return column(*query, name);
}

inline int areaNumber(int numberIndex) { return numberIndex == 0 ? bullNumber : 21 - numberIndex; }

// Two counts per target: practice darts through their target rows, game
// darts by their own target columns.
inline std::optional<AreaCounts> literalAreaCounts(int playerId)
{
    const QString practice = QStringLiteral("select count(*) as nthrows from statsthrows d"
                                            " inner join statstargets t on d.statstargets_id = t.id"
                                            " where t.players_id = ? and t.targetring = ? and t.targetvalue = ?");
    const QString game = QStringLiteral("select count(*) as nthrows from gamesdarts"
                                        " where players_id = ? and targetring = ? and targetscore = ?");
    AreaCounts counts{};
    for (int ring = 1; ring <= 3; ++ring) {
        for (int i = 0; i <= 20; ++i) {
            const QVariantList values{playerId, ring, areaNumber(i)};
            const auto p = single(practice, values, QStringLiteral("nthrows"));
            const auto g = single(game, values, QStringLiteral("nthrows"));
            if (!p || !g)
                return std::nullopt;
            counts[i][ring - 1] = p->toInt() + g->toInt();
        }
    }
    return counts;
}

// A practice dart as the practice store reads it back: score 50 is the inner
// bull, 25 the outer; a ring below 0 is off the board.
inline DartScore practiceScore(int ring, int score)
{
    if (score == 50)
        return {2, bullNumber};
    if (score == bullNumber)
        return {1, bullNumber};
    return {std::max(ring, 0), score};
}

// The targets of the area, then each target's darts, then the game darts.
inline std::optional<AreaRecord> literalAreaRecord(int playerId, ReviewArea area)
{
    const int ring = targetRingNumber(area.ring);
    auto targets = statement(QStringLiteral("select id from statstargets"
                                            " where players_id = ? and targetValue = ? and targetRing = ?"),
                             {playerId, area.number, ring});
    if (!targets)
        return std::nullopt;
    AreaRecord record;
    const QString darts = QStringLiteral("select x, y, score, ring from statsthrows where statstargets_id = ?");
    while (targets->next()) {
        auto query = statement(darts, {targets->value(0)});
        if (!query)
            return std::nullopt;
        while (query->next())
            record.practice.append({{query->value(0).toDouble(), query->value(1).toDouble()},
                                    practiceScore(query->value(3).toInt(), query->value(2).toInt())});
    }
    auto game = statement(QStringLiteral("select x, y, score, ring from gamesdarts"
                                         " where players_id = ? and targetscore = ? and targetring = ?"),
                          {playerId, area.number, ring});
    if (!game)
        return std::nullopt;
    while (game->next())
        record.game.append({{game->value(0).toDouble(), game->value(1).toDouble()},
                            DartScore{game->value(3).toInt(), game->value(2).toInt()}});
    return record;
}

// The distinct distances of the player's game and practice darts.
inline QString distinctDistances()
{
    return QStringLiteral("(select dist from gamesdarts where players_id = ?"
                          " union select dist from statsthrows where players_id = ?)");
}

inline QString aggregates(const QString& suffix)
{
    return QStringLiteral("select count(dist) as nsamp%1, min(dist) as dmin%1, max(dist) as dmax%1,"
                          " avg(dist) as davg%1 from ")
        .arg(suffix);
}

// The first quarter or half of n ordered values, a part row counted whole.
inline int share(int n, int percent) { return (n * percent + 99) / 100; }

// The six statements of the profile and the model they make.
inline std::optional<SkillProfile> literalProfile(int playerId)
{
    const QString d = distinctDistances();
    auto totals = statement(aggregates(QStringLiteral("Tot")) + d, {playerId, playerId});
    if (!totals || !totals->next())
        return std::nullopt;
    SkillProfile profile;
    profile.samples = column(*totals, QStringLiteral("nsampTot")).toInt();
    const double mean = column(*totals, QStringLiteral("davgTot")).toDouble();
    if (profile.samples < profileSamplesNeeded)
        return profile;
    const int quarter = share(profile.samples, 25);
    const int half = share(profile.samples, 50);

    auto top = statement(aggregates(QStringLiteral("Top25")) + QStringLiteral("(select dist from ") + d
                             + QStringLiteral(" order by dist limit ?)"),
                         {playerId, playerId, quarter});
    if (!top || !top->next())
        return std::nullopt;
    const double dmaxTop25 = column(*top, QStringLiteral("dmaxTop25")).toDouble();

    auto topMid = statement(aggregates(QStringLiteral("TopMid25")) + QStringLiteral("(select dist from ") + d
                                + QStringLiteral(" order by dist limit ?) where dist > ?"),
                            {playerId, playerId, half, dmaxTop25});
    if (!topMid || !topMid->next())
        return std::nullopt;

    auto bottom = statement(aggregates(QStringLiteral("Bot25")) + QStringLiteral("(select dist from ") + d
                                + QStringLiteral(" order by dist desc limit ?)"),
                            {playerId, playerId, quarter});
    if (!bottom || !bottom->next())
        return std::nullopt;
    const double dminBot25 = column(*bottom, QStringLiteral("dminBot25")).toDouble();

    auto bottomMid = statement(aggregates(QStringLiteral("BotMid25")) + QStringLiteral("(select dist from ") + d
                                   + QStringLiteral(" order by dist desc limit ?) where dist < ?"),
                               {playerId, playerId, half, dminBot25});
    if (!bottomMid || !bottomMid->next())
        return std::nullopt;

    auto wild = statement(QStringLiteral("select count(dist) as nwild from ") + d + QStringLiteral(" where dist > ?"),
                          {playerId, playerId, 3.0 * mean});
    if (!wild || !wild->next())
        return std::nullopt;

    SkillModel model;
    model.bands[0] = {0.0, dmaxTop25};
    model.bands[1] = {column(*topMid, QStringLiteral("dminTopMid25")).toDouble(),
                      column(*topMid, QStringLiteral("dmaxTopMid25")).toDouble()};
    model.bands[2] = {column(*bottomMid, QStringLiteral("dminBotMid25")).toDouble(),
                      column(*bottomMid, QStringLiteral("dmaxBotMid25")).toDouble()};
    model.bands[3] = {dminBot25, std::min(column(*bottom, QStringLiteral("dmaxBot25")).toDouble(), 3.0 * mean)};
    model.wildness = column(*wild, QStringLiteral("nwild")).toDouble() / profile.samples;
    profile.model = model;
    return profile;
}

// What a plot writes into its panels: darts, hits and the distance sum, for
// practice and for game darts.
struct PlotFigures {
    int darts[2] = {0, 0};
    int hits[2] = {0, 0};
    double distance[2] = {0.0, 0.0};
};

// A dart that scores nothing is no hit, whatever number it lies by.
inline bool isHit(ReviewArea area, DartScore s)
{
    if (s.points() <= 0)
        return false;
    if (area.number == bullNumber)
        return s.number == bullNumber;
    if (area.ring == TargetRing::Single)
        return s.number == area.number;
    return s.number == area.number && s.multiplier == targetRingNumber(area.ring);
}

inline PlotFigures plotFigures(const AreaRecord& record, ReviewArea area)
{
    const BoardPoint aim = area.number == bullNumber ? BoardPoint{} : aimPoint(area.ring, area.number);
    PlotFigures f;
    const QList<RecordedDart>* kinds[2] = {&record.practice, &record.game};
    for (int k = 0; k < 2; ++k) {
        for (const RecordedDart& d : *kinds[k]) {
            ++f.darts[k];
            f.hits[k] += isHit(area, d.score) ? 1 : 0;
            f.distance[k] += std::hypot(d.at.x - aim.x, d.at.y - aim.y);
        }
    }
    return f;
}

inline constexpr ReviewArea busyArea{TargetRing::Triple, 20};
inline constexpr ReviewArea quietArea{TargetRing::Double, 7};

// The process's peak resident memory so far, in megabytes.
inline double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

inline void countPeak(benchmark::State& state)
{
    state.counters["peak_MB"] = benchmark::Counter(peakMegabytes(), benchmark::Counter::kAvgThreads);
}

// The SQLite driver is a Qt plugin, which wants an application object; the
// database is built before the first benchmark and closed before the
// application object goes.
inline int runReviewBenchmarks(int argc, char** argv, bool (*check)() = nullptr,
                               benchmark::BenchmarkReporter* reporter = nullptr)
{
    // A benchmark that needs widgets makes its own application first.
    std::optional<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app.emplace(argc, argv);
    benchmark::Initialize(&argc, argv);
    const double before = peakMegabytes();
    int status = 0;
    {
        LifetimeDatabase db;
        if (!db.ok()) {
            std::fprintf(stderr, "cannot build the database: %s\n", qPrintable(db.error()));
            return 1;
        }
        LifetimeDatabase::shared() = &db;
        std::fprintf(stderr, "peak memory: %.1f MB before building, %.1f MB after\n", before, peakMegabytes());
        if (check && !check())
            status = 1;
        if (reporter)
            benchmark::RunSpecifiedBenchmarks(reporter);
        else
            benchmark::RunSpecifiedBenchmarks();
        LifetimeDatabase::shared() = nullptr;
    }
    benchmark::Shutdown();
    std::fprintf(stderr, "peak memory of the run: %.1f MB\n", peakMegabytes());
    return status;
}

} // namespace tavlo::bench
