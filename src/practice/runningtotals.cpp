#include "practice/runningtotals.h"

#include "board/geometry.h"
#include "store/database.h"

#include <QSqlRecord>

#include <array>
#include <cmath>

namespace tavlo {

namespace {

struct Tally {
    int throws = 0;
    int hits = 0;
};

struct DistanceSum {
    double sum = 0.0;
    int count = 0;
};

bool isHit(int targetValue, int targetRing, int score, int ring)
{
    if (targetValue == bullNumber)
        return score == ring::outerBull || score == ring::innerBull;
    if (score != targetValue)
        return false;
    return targetRing == target::single || ring == targetRing;
}

QString averageText(const DistanceSum& d, bool useCentimeters)
{
    return d.count == 0 ? QStringLiteral("N/A") : formatDistance(d.sum / d.count, useCentimeters);
}

} // namespace

QString hitPercentText(int hits, int throws, bool withPercentSign)
{
    if (throws <= 0)
        return QStringLiteral("N/A");
    const long long hundredths = 10000LL * hits / throws;
    const QString text = shortestDecimal(static_cast<double>(hundredths) / 100.0, 2);
    return withPercentSign ? text + QLatin1Char('%') : text;
}

std::optional<RunningTotals> computeRunningTotals(Database& db, int playerId, int targetValue, int targetRing,
                                                  bool useCentimeters)
{
    // Every target of the player with its darts; a target without darts still
    // gives one row (with null dart columns), so an empty result means the
    // player has no target at all. SQLite keeps the left table of a left join
    // in the outer loop, so each target's darts arrive together and its aim
    // point is worked out once (the figures do not depend on the order).
    auto query = db.run(QStringLiteral("select t.id as targetId, t.targetValue as targetValue,"
                                       " t.targetRing as targetRing, d.x as x, d.y as y,"
                                       " d.score as score, d.ring as ring"
                                       " from statstargets t"
                                       " left join statsthrows d"
                                       " on d.statstargets_id = t.id and d.players_id = t.players_id"
                                       " where t.players_id = ?"),
                        {playerId});
    if (!query)
        return std::nullopt;

    const QSqlRecord record = query->record();
    const int targetIdColumn = record.indexOf(QStringLiteral("targetId"));
    const int valueColumn = record.indexOf(QStringLiteral("targetValue"));
    const int ringTypeColumn = record.indexOf(QStringLiteral("targetRing"));
    const int xColumn = record.indexOf(QStringLiteral("x"));
    const int yColumn = record.indexOf(QStringLiteral("y"));
    const int scoreColumn = record.indexOf(QStringLiteral("score"));
    const int ringColumn = record.indexOf(QStringLiteral("ring"));

    std::array<Tally, 4> byRingType{}; // index 1 to 3
    Tally thisTarget;
    DistanceSum allDistances;
    DistanceSum thisDistances;
    bool anyTarget = false;

    long long currentTargetId = -1;
    int value = 0;
    int ringType = 0;
    bool isThisTarget = false;
    BoardPoint aim;

    while (query->next()) {
        anyTarget = true;
        const long long id = query->value(targetIdColumn).toLongLong();
        if (id != currentTargetId) {
            currentTargetId = id;
            value = query->value(valueColumn).toInt();
            ringType = query->value(ringTypeColumn).toInt();
            isThisTarget = value == targetValue && ringType == targetRing;
            aim = value == bullNumber ? BoardPoint{0.0, 0.0} : aimPoint(ringType, value);
        }
        if (query->isNull(scoreColumn))
            continue; // a target without darts

        const double x = query->value(xColumn).toDouble();
        const double y = query->value(yColumn).toDouble();
        const bool hit = isHit(value, ringType, query->value(scoreColumn).toInt(), query->value(ringColumn).toInt());
        const double d = std::hypot(x - aim.x, y - aim.y);

        if (ringType >= target::single && ringType <= target::triple) {
            ++byRingType[ringType].throws;
            byRingType[ringType].hits += hit ? 1 : 0;
        }
        allDistances.sum += d;
        ++allDistances.count;
        if (isThisTarget) {
            ++thisTarget.throws;
            thisTarget.hits += hit ? 1 : 0;
            thisDistances.sum += d;
            ++thisDistances.count;
        }
    }

    if (!anyTarget) {
        const QString na = QStringLiteral("N/A");
        return RunningTotals{na, na, na, na, na, na, na};
    }

    const Tally& anys = byRingType[target::single];
    const Tally& doubles = byRingType[target::doubleRing];
    const Tally& triples = byRingType[target::triple];
    RunningTotals totals;
    totals.allHit = hitPercentText(anys.hits + doubles.hits + triples.hits,
                                   anys.throws + doubles.throws + triples.throws, true);
    totals.anysHit = hitPercentText(anys.hits, anys.throws, true);
    totals.doublesHit = hitPercentText(doubles.hits, doubles.throws, true);
    totals.triplesHit = hitPercentText(triples.hits, triples.throws, true);
    totals.thisHit = hitPercentText(thisTarget.hits, thisTarget.throws, false);
    totals.avgDistAny = averageText(allDistances, useCentimeters);
    totals.avgDistThis = averageText(thisDistances, useCentimeters);
    return totals;
}

} // namespace tavlo
