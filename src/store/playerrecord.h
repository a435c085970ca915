#pragma once

#include "store/reviewstore.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace tavlo {

class Database;

// The recorded darts of one player held in memory (the window now reads the
// sums the file keeps instead; the benchmarks compare the two ways): the
// distances the profile is built from, and per area the darts Review mode
// plots and counts. refresh() reads only the rows added since the last
// refresh; anything that deletes rows must be followed by invalidate().
class PlayerRecord {
public:
    // Brings the record up to date for the player: everything is read the
    // first time, after invalidate() and for another player or file; else
    // only the darts recorded since. False when a statement failed (the
    // database has said why); the record is then empty and read in full
    // next time.
    bool refresh(Database& db, int playerId);
    // Forgets what was read, so the next refresh reads everything.
    void invalidate();

    bool isLoaded() const { return m_loaded; }
    int playerId() const { return m_playerId; }

    // As ProfileStore::distances: every game dart and every practice dart of
    // the player whose target exists, in ascending order.
    const std::vector<double>& distances() const { return m_distances; }
    // Of the same darts, where each landed less the point it was aimed at
    // (board pixels), in the order they were read.
    const std::vector<BoardPoint>& misses() const { return m_misses; }
    // As ReviewStore::areaCounts.
    const AreaCounts& areaCounts() const { return m_counts; }
    // As ReviewStore::areaRecord: the darts aimed at the area, in the order
    // they were recorded.
    AreaRecord areaRecord(ReviewArea area) const;

private:
    enum class Read { Done, Failed, OutOfOrder };
    // Reads the rows above the highest ids seen and adds them; byTarget reads
    // the practice darts in the order the areas list them. After Failed, or
    // OutOfOrder (a dart belongs before those already held for its area),
    // the record is half read and must be cleared.
    Read readNew(Database& db, bool byTarget);
    void clear();

    // (target id, dart id) of a practice dart: the order practice darts are
    // listed in.
    using PracticeKey = std::pair<qint64, qint64>;

    const Database* m_db = nullptr;
    QString m_fileName;
    int m_playerId = 0;
    bool m_loaded = false;
    qint64 m_lastGameId = 0;
    qint64 m_lastPracticeId = 0;
    std::vector<double> m_distances;
    std::vector<BoardPoint> m_misses;
    AreaCounts m_counts{};
    std::array<std::array<AreaRecord, 3>, 21> m_areas;
    std::array<std::array<PracticeKey, 3>, 21> m_lastPracticeKeys{};
};

} // namespace tavlo
