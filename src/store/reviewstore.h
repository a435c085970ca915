#pragma once

#include "board/geometry.h"

#include <QList>

#include <array>
#include <optional>
#include <vector>

namespace tavlo {

class Database;

// A scoring area as Review mode plots it: the target ring and number the
// darts were aimed at; the bull is number 25 with TargetRing::Single.
struct ReviewArea {
    TargetRing ring = TargetRing::Single;
    int number = 20;
    friend bool operator==(const ReviewArea&, const ReviewArea&) = default;
};

// One recorded dart: where it landed and what it scored as recorded (both
// bulls have number 25; the inner bull has multiplier 2).
struct RecordedDart {
    BoardPoint at;
    DartScore score;
};

// The darts aimed at one area, practice and game darts apart, in the order
// they were recorded.
struct AreaRecord {
    QList<RecordedDart> practice;
    QList<RecordedDart> game;
};

// One column of an area's figures as the file keeps them: the darts, their
// hits and the sum of their distances from the area's aim point.
struct KeptAreaColumn {
    int darts = 0;
    int hits = 0;
    double distanceSum = 0.0;
};

struct KeptAreaFigures {
    KeptAreaColumn practice;
    KeptAreaColumn game;
};

// Darts aimed at each target: [number index][ring index], number index 0 the
// bull and i = 1 to 20 the number 21 - i; ring index 0 Any (and the bull),
// 1 Double, 2 Triple.
using AreaCounts = std::array<std::array<int, 3>, 21>;

// The row of AreaCounts for a stored target number; -1 for none.
constexpr int areaNumberIndex(int targetNumber)
{
    if (targetNumber == bullNumber)
        return 0;
    if (targetNumber >= 1 && targetNumber <= 20)
        return 21 - targetNumber;
    return -1;
}

// The statements of Review mode.
class ReviewStore {
public:
    explicit ReviewStore(Database& db) : m_db(db) {}

    // Practice and game darts of the player aimed at each target. Nothing
    // when a statement failed (the database has said why).
    std::optional<AreaCounts> areaCounts(int playerId);
    // The same counts from the sums the file keeps beside the darts.
    std::optional<AreaCounts> keptAreaCounts(int playerId);
    // The area's figures from the sums the file keeps beside the darts.
    std::optional<KeptAreaFigures> keptAreaFigures(int playerId, ReviewArea area);
    // Every dart of the player aimed at the area.
    std::optional<AreaRecord> areaRecord(int playerId, ReviewArea area);
    // Where each of the player's darts landed against where it was aimed
    // (landing point less aim point), for the darts the profile counts: game
    // darts, then practice darts whose target exists, each in the order of
    // its table.
    std::optional<std::vector<BoardPoint>> misses(int playerId);

private:
    Database& m_db;
};

} // namespace tavlo
