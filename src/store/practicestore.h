#pragma once

#include "board/geometry.h"

#include <QList>

#include <optional>

namespace tavlo {

class Database;

// A confirmed practice dart as stored: where it landed, its distance from the
// target's aim point, and the ring and number it is recorded under.
struct PracticeDart {
    BoardPoint point;
    double dist = 0.0;
    RingAndNumber landed;
};

// One row of the player's practice record: a target, and one dart thrown at
// it or none.
struct PracticeRecordRow {
    long long targetId = 0;
    int targetValue = 0;
    // Empty for a ring this program never records.
    std::optional<TargetRing> targetRing;
    bool hasDart = false;  // false: a target without darts
    BoardPoint dart;
    // Read back as far as the figures need it: the wire between the bulls
    // reads as a single ring on a wire wedge.
    RingAndNumber landed;
};

// The player's practice darts at targets of one value and ring: how many,
// how many hit, and the sum of their distances from the target's aim point.
struct PracticeTargetTotals {
    int targetValue = 0;
    // Empty for a ring this program never records.
    std::optional<TargetRing> targetRing;
    long long throws = 0;
    long long hits = 0;
    double distanceSum = 0.0;
};

// What the running totals are made of: whether the player has any target,
// and the sums per target value and ring that have darts.
struct PracticeTotals {
    bool anyTarget = false;
    QList<PracticeTargetTotals> targets;
};

// The statements on `statstargets` and `statsthrows`.
class PracticeStore {
public:
    explicit PracticeStore(Database& db) : m_db(db) {}

    // The row of a target a set starts on; returns its id. Nothing when it
    // was not stored (see writeForPlayer: the user has been told why).
    [[nodiscard]] std::optional<int> insertTarget(int playerId, int targetValue, TargetRing targetRing);
    // The darts of a set, numbered in order from 0, all of them or none, in
    // one transaction; none for a player who is gone (see writeForPlayer).
    // False when nothing was stored; the user has been told why.
    [[nodiscard]] bool insertDarts(int playerId, int targetId, const QList<PracticeDart>& darts);
    // Every target of the player with each of its darts: a target without
    // darts gives one row without a dart, so no rows means no target at all.
    // The rows of one target come one after another. Nothing when the
    // statement failed.
    std::optional<QList<PracticeRecordRow>> record(int playerId);
    // The sums the file keeps beside the darts, equal to what record()
    // adds up.
    std::optional<PracticeTotals> totals(int playerId);

private:
    Database& m_db;
};

} // namespace tavlo
