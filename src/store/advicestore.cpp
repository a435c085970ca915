/*
 * Reads the stored sums that checkout advice is worked out from, one aggregate statement per call.
 * A player with no matching rows still gets a value, made of zeros. An empty optional means that
 * the statement gave no row to read.
 */
#include "store/advicestore.h"

#include "base/gametypes.h"
#include "store/database.h"
#include "store/storedvalues.h"

#include <QVariant>

namespace tavlo {

// The halves are put together with union all because a plain union drops equal rows: two rows of 3
// darts and distance 40.5 must give 6 and 81.0, not 3 and 40.5.
std::optional<FitKey> AdviceStore::fitKey(int playerId)
{
    // The kept sums: a few rows per player, however many darts.
    auto query = m_db.run(QStringLiteral("select coalesce(sum(n), 0) as darts, coalesce(sum(s), 0.0) as distances"
                                         " from (select nthrows as n, distsum as s from practicetotals"
                                         " where players_id = ?"
                                         " union all select nthrows, distsum from gameareatotals where players_id = ?)"),
                          {playerId, playerId});
    if (!query || !query->next())
        return std::nullopt;
    return FitKey{column(*query, QStringLiteral("darts")).toLongLong(),
                  column(*query, QStringLiteral("distances")).toDouble()};
}

// Won games with no throws stay out of both numbers: wins of 15, 0 and 21 throws give 2 legs and
// 36 darts.
std::optional<LegDarts> AdviceStore::won501Legs(int playerId)
{
    // games.result "W": a game (or leg) the player won; throws are the
    // player's darts in it.
    auto query = m_db.run(QStringLiteral("select count(*) as legs, coalesce(sum(throws), 0) as darts from games"
                                         " where players_id = ? and gametype = ? and result = ? and throws > 0"),
                          {playerId, stored::gameTypeNumber(GameType::Game501), QStringLiteral("W")});
    if (!query || !query->next())
        return std::nullopt;
    return LegDarts{column(*query, QStringLiteral("legs")).toInt(), column(*query, QStringLiteral("darts")).toLongLong()};
}

} // namespace tavlo
