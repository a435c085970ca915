#include "practice/runningtotals.h"

#include "board/geometry.h"
#include "store/practicestore.h"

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

std::optional<RunningTotals> computeRunningTotals(PracticeStore& store, int playerId, int targetValue,
                                                  int targetRing, bool useCentimeters)
{
    const std::optional<QList<PracticeRecordRow>> record = store.record(playerId);
    if (!record)
        return std::nullopt;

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

    // The darts of a target come together, so its aim point is worked out
    // once (the figures do not depend on the order).
    for (const PracticeRecordRow& row : *record) {
        anyTarget = true;
        if (row.targetId != currentTargetId) {
            currentTargetId = row.targetId;
            value = row.targetValue;
            ringType = row.targetRing;
            isThisTarget = value == targetValue && ringType == targetRing;
            aim = value == bullNumber ? BoardPoint{0.0, 0.0} : aimPoint(ringType, value);
        }
        if (!row.hasDart)
            continue;

        const bool hit = isHit(value, ringType, row.score, row.ring);
        const double d = std::hypot(row.dart.x - aim.x, row.dart.y - aim.y);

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
