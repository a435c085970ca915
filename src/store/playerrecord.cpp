#include "store/playerrecord.h"

#include "store/database.h"
#include "store/storedvalues.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace tavlo {

namespace {

// The place of a dart aimed at (target number, target ring) in the per-area
// tables; false when it is aimed at no area Review mode shows.
bool areaIndexOf(int targetNumber, int targetRing, int& numberIndex, int& ringIndex)
{
    numberIndex = areaNumberIndex(targetNumber);
    ringIndex = targetRing - 1;
    return numberIndex >= 0 && ringIndex >= 0 && ringIndex <= 2;
}

BoardPoint missOf(BoardPoint landed, BoardPoint aim)
{
    return {landed.x - aim.x, landed.y - aim.y};
}

} // namespace

void PlayerRecord::clear()
{
    m_loaded = false;
    m_lastGameId = 0;
    m_lastPracticeId = 0;
    m_distances = {};
    m_misses = {};
    m_counts = {};
    m_areas = {};
    m_lastPracticeKeys = {};
}

void PlayerRecord::invalidate()
{
    clear();
}

bool PlayerRecord::refresh(Database& db, int playerId)
{
    if (!m_loaded || m_db != &db || m_fileName != db.fileName() || m_playerId != playerId) {
        clear();
        m_db = &db;
        m_fileName = db.fileName();
        m_playerId = playerId;
    }
    Read read = readNew(db, false);
    if (read == Read::OutOfOrder) {
        // A dart that belongs before those held: read everything afresh,
        // sorted as the areas list it.
        clear();
        read = readNew(db, true);
    }
    if (read != Read::Done) {
        clear();
        return false;
    }
    m_loaded = true;
    return true;
}

PlayerRecord::Read PlayerRecord::readNew(Database& db, bool byTarget)
{
    // Ids are never reused, so the rows above the highest id seen are exactly
    // those recorded since. Both tables are walked by id (the primary key)
    // with the player tested on each row, which is cheap for the few new
    // rows and, for a full read, one pass in the order the darts are listed.
    auto game = db.run(QStringLiteral("select id, x, y, score, ring, targetscore, targetring, dist"
                                      " from gamesdarts where id > ? and +players_id = ? order by id"),
                       {m_lastGameId, m_playerId});
    if (!game)
        return Read::Failed;
    game->setForwardOnly(true);
    const std::size_t held = m_distances.size();
    while (game->next()) {
        m_lastGameId = std::max(m_lastGameId, game->value(0).toLongLong());
        m_distances.push_back(game->value(7).toDouble());
        const BoardPoint landed{game->value(1).toDouble(), game->value(2).toDouble()};
        m_misses.push_back(missOf(landed, aimPoint(DartScore{game->value(6).toInt(), game->value(5).toInt()})));
        int n = 0;
        int r = 0;
        if (!areaIndexOf(game->value(5).toInt(), game->value(6).toInt(), n, r))
            continue;
        // Game darts are stored as their DartScore: ring the multiplier,
        // score the number.
        m_areas[n][r].game.append({BoardPoint{game->value(1).toDouble(), game->value(2).toDouble()},
                                   DartScore{game->value(4).toInt(), game->value(3).toInt()}});
        ++m_counts[n][r];
    }
    game.reset();

    // Practice darts count in Review by the player of their target and in
    // the profile by their own player; a dart whose target is gone counts in
    // neither. An area lists them by target, then by dart: darts are written
    // right after their target, so the order of ids is nearly always that
    // order too, and only when it is not are they read sorted by target.
    const QString practiceSql = QStringLiteral("select d.id, t.id, t.players_id, d.players_id, d.x, d.y, d.score,"
                                               " d.ring, d.dist, t.targetValue, t.targetRing"
                                               " from statsthrows d join statstargets t on t.id = d.statstargets_id"
                                               " where d.id > ? and (d.players_id = ? or t.players_id = ?)")
        + (byTarget ? QStringLiteral(" order by t.id, d.id") : QStringLiteral(" order by d.id"));
    auto practice = db.run(practiceSql, {m_lastPracticeId, m_playerId, m_playerId});
    if (!practice)
        return Read::Failed;
    practice->setForwardOnly(true);
    while (practice->next()) {
        const qint64 id = practice->value(0).toLongLong();
        m_lastPracticeId = std::max(m_lastPracticeId, id);
        if (practice->value(3).toInt() == m_playerId) {
            m_distances.push_back(practice->value(8).toDouble());
            const BoardPoint landed{practice->value(4).toDouble(), practice->value(5).toDouble()};
            const auto ring = stored::targetRingOfNumber(practice->value(10).toInt());
            const BoardPoint aim = ring ? aimPoint(*ring, practice->value(9).toInt()) : BoardPoint{};
            m_misses.push_back(missOf(landed, aim));
        }
        int n = 0;
        int r = 0;
        if (practice->value(2).toInt() != m_playerId
            || !areaIndexOf(practice->value(9).toInt(), practice->value(10).toInt(), n, r))
            continue;
        const PracticeKey key{practice->value(1).toLongLong(), id};
        if (!m_areas[n][r].practice.isEmpty() && key < m_lastPracticeKeys[n][r])
            return Read::OutOfOrder;
        m_areas[n][r].practice.append({BoardPoint{practice->value(4).toDouble(), practice->value(5).toDouble()},
                                       stored::practiceDartScore(practice->value(7).toInt(),
                                                                 practice->value(6).toInt())});
        m_lastPracticeKeys[n][r] = key;
        ++m_counts[n][r];
    }
    practice.reset();

    const auto fresh = m_distances.begin() + std::ptrdiff_t(held);
    std::sort(fresh, m_distances.end());
    std::inplace_merge(m_distances.begin(), fresh, m_distances.end());
    return Read::Done;
}

AreaRecord PlayerRecord::areaRecord(ReviewArea area) const
{
    int n = 0;
    int r = 0;
    if (!areaIndexOf(area.number, stored::targetRingNumber(area.ring), n, r))
        return {};
    return m_areas[n][r];
}

} // namespace tavlo
