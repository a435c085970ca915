/*
 * Turns a player's practice darts into the texts for hit percentages and average distances. There
 * are two routes to the same tallies: computeRunningTotals adds up the sums the store keeps per
 * target, while recomputeRunningTotals goes through the record dart by dart, measuring and scoring
 * each one. With at least one target on record, both end in totalsText, so the formatting cannot
 * differ between them. A failed store read comes back as an empty optional, which is distinct from
 * the "N/A" shown for a player with nothing to count.
 */
#include "practice/runningtotals.h"

#include "board/geometry.h"
#include "store/practicestore.h"

#include <array>
#include <cmath>
#include <QCoreApplication>

namespace tavlo {

namespace {

struct Tally {
    long long throws = 0;
    long long hits = 0;
};

struct DistanceSum {
    double sum = 0.0;
    long long count = 0;
};

// Judged by the field the dart was recorded as landing in, not by its coordinates; those serve the
// distances only.
bool isHit(int targetValue, TargetRing targetRing, RingAndNumber dart)
{
    return hitsTarget(scoreOf(dart), targetRing, targetValue);
}

QString averageText(const DistanceSum& d, bool useCentimeters)
{
    // With no darts the division would be 0.0 / 0, which is not a number, hence the text instead.
    return d.count == 0 ? QCoreApplication::translate("RunningTotals", "N/A")
                        : formatDistance(d.sum / d.count, useCentimeters);
}

RunningTotals totalsText(const std::array<Tally, 3>& byRingType, const Tally& thisTarget,
                         const DistanceSum& allDistances, const DistanceSum& thisDistances, bool useCentimeters)
{
    const Tally& anys = byRingType[targetRingIndex(TargetRing::Single)];
    const Tally& doubles = byRingType[targetRingIndex(TargetRing::Double)];
    const Tally& triples = byRingType[targetRingIndex(TargetRing::Triple)];
    RunningTotals totals;
    // Pools the darts instead of averaging the three percentages: 10 of 20 and 1 of 10 give 11 of
    // 30, shown as 36.66%, not the mean of 50% and 10%.
    totals.allHit = hitPercentText(anys.hits + doubles.hits + triples.hits,
                                   anys.throws + doubles.throws + triples.throws, true);
    totals.anysHit = hitPercentText(anys.hits, anys.throws, true);
    totals.doublesHit = hitPercentText(doubles.hits, doubles.throws, true);
    totals.triplesHit = hitPercentText(triples.hits, triples.throws, true);
    totals.thisHit = hitPercentText(thisTarget.hits, thisTarget.throws, false);
    totals.averageToAny = averageText(allDistances, useCentimeters);
    totals.averageToThis = averageText(thisDistances, useCentimeters);
    return totals;
}

} // namespace

QString hitPercentText(long long hits, long long throws, bool withPercentSign)
{
    if (throws <= 0)
        return QCoreApplication::translate("RunningTotals", "N/A");
    // Integer division cuts off and never rounds up: 2 of 3 gives 20000 / 3 = 6666, so 66.66 and
    // not 66.67. Multiplying first keeps the two decimals.
    const long long hundredths = 10000LL * hits / throws;
    const QString text = shortestDecimal(static_cast<double>(hundredths) / 100.0, 2);
    return withPercentSign ? text + QLatin1Char('%') : text;
}

std::optional<RunningTotals> computeRunningTotals(PracticeStore& store, int playerId, int targetValue,
                                                  TargetRing targetRing, bool useCentimeters)
{
    const std::optional<PracticeTotals> kept = store.totals(playerId);
    if (!kept)
        return std::nullopt;
    if (!kept->anyTarget) {
        const QString na = QCoreApplication::translate("RunningTotals", "N/A");
        return RunningTotals{na, na, na, na, na, na, na};
    }
    std::array<Tally, 3> byRingType{};
    Tally thisTarget;
    DistanceSum allDistances;
    DistanceSum thisDistances;
    for (const PracticeTargetTotals& t : kept->targets) {
        // A target of a ring this program never records counts for the
        // distances only.
        if (t.targetRing) {
            Tally& tally = byRingType[targetRingIndex(*t.targetRing)];
            tally.throws += t.throws;
            tally.hits += t.hits;
        }
        // The store gives a sum of distances, not a mean, so sums and throws can be added across
        // targets and divided once at the end.
        allDistances.sum += t.distanceSum;
        allDistances.count += t.throws;
        // An empty ring never equals a given one, so a target without a known ring cannot count as
        // the current target.
        if (t.targetValue == targetValue && t.targetRing == targetRing) {
            thisTarget.throws += t.throws;
            thisTarget.hits += t.hits;
            thisDistances.sum += t.distanceSum;
            thisDistances.count += t.throws;
        }
    }
    return totalsText(byRingType, thisTarget, allDistances, thisDistances, useCentimeters);
}

std::optional<RunningTotals> recomputeRunningTotals(PracticeStore& store, int playerId, int targetValue,
                                                    TargetRing targetRing, bool useCentimeters)
{
    const std::optional<QList<PracticeRecordRow>> record = store.record(playerId);
    if (!record)
        return std::nullopt;

    std::array<Tally, 3> byRingType{};
    Tally thisTarget;
    DistanceSum allDistances;
    DistanceSum thisDistances;
    bool anyTarget = false;

    // The first row's id is expected to differ from this start value, which makes that row set the
    // target fields below.
    long long currentTargetId = -1;
    int value = 0;
    std::optional<TargetRing> ringType;
    bool isThisTarget = false;
    BoardPoint aim;

    // The darts of a target come together, so its aim point is worked out
    // once (the figures do not depend on the order).
    for (const PracticeRecordRow& row : *record) {
        // Set before the check for a dart, so a target without darts still counts as a target.
        anyTarget = true;
        if (row.targetId != currentTargetId) {
            currentTargetId = row.targetId;
            value = row.targetValue;
            ringType = row.targetRing;
            isThisTarget = value == targetValue && ringType == targetRing;
            // The bull is aimed at the centre, whichever ring it has. A target without a known
            // ring is measured from the centre too, since aimPoint needs a ring.
            aim = value == bullNumber || !ringType ? BoardPoint{0.0, 0.0} : aimPoint(*ringType, value);
        }
        if (!row.hasDart)
            continue;

        const double d = std::hypot(row.dart.x - aim.x, row.dart.y - aim.y);
        // A target of a ring this program never records counts for the
        // distances only.
        const bool hit = ringType && isHit(value, *ringType, row.landed);
        if (ringType) {
            Tally& tally = byRingType[targetRingIndex(*ringType)];
            ++tally.throws;
            // The throw is counted whether or not it hit, so hits cannot exceed throws.
            tally.hits += hit ? 1 : 0;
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
        const QString na = QCoreApplication::translate("RunningTotals", "N/A");
        return RunningTotals{na, na, na, na, na, na, na};
    }

    return totalsText(byRingType, thisTarget, allDistances, thisDistances, useCentimeters);
}

} // namespace tavlo
