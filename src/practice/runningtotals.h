#pragma once

#include "board/geometry.h"

#include <QString>

#include <optional>

namespace tavlo {

class PracticeStore;

// The seven figures of the "Running Totals" frame, as shown.
struct RunningTotals {
    QString allHit;       // "Pct. all targets hit:"
    QString anysHit;      // "Pct. "Anys" hit:"
    QString doublesHit;   // "Pct. doubles hit:"
    QString triplesHit;   // "Pct. triples hit:"
    QString thisHit;      // "Pct. this target hit:" (no % sign)
    QString averageToAny;   // "Avg. dist. to any target:"
    QString averageToThis;  // "Avg. dist. to this target:"
    friend bool operator==(const RunningTotals&, const RunningTotals&) = default;
};

// floor(10000 x hits / throws) / 100 in its shortest form, with "%" when asked
// for; "N/A" when there are no throws.
QString hitPercentText(long long hits, long long throws, bool withPercentSign);

// Every figure for the current target (value 1 to 20 or 25), from the sums
// the file keeps of the player's practice darts. Nothing when a statement
// failed (the database has reported it).
std::optional<RunningTotals> computeRunningTotals(PracticeStore& store, int playerId, int targetValue,
                                                  TargetRing targetRing, bool useCentimeters);

// The same figures worked out afresh from every practice dart of the player:
// what the kept sums must always equal.
std::optional<RunningTotals> recomputeRunningTotals(PracticeStore& store, int playerId, int targetValue,
                                                    TargetRing targetRing, bool useCentimeters);

} // namespace tavlo
