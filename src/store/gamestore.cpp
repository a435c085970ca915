/*
 * Writes the rows of games and their darts and reads a player's totals back. A game's row starts
 * with an empty result and zero figures, its id then keys the dart rows, and finishGame fills in
 * the outcome; takeBackTurns deletes darts and can put the row back to its starting state. The
 * writes go through insertForPlayer or writeForPlayer, whose callback answers false as soon as one
 * statement fails. readOverall counts by the same result codes that finishGame writes, so both
 * must keep using resultCode.
 */
#include "store/gamestore.h"

#include "store/database.h"
#include "store/playerstore.h"
#include "store/storedvalues.h"

#include <QVariant>

namespace tavlo {

using stored::gameTypeNumber;
using stored::skillNumber;

namespace {

// Its three placeholders follow those in the select list it is appended to, so result codes are
// bound first, then player, game type and skill. The leading space keeps it apart from the last
// column name.
const QString playerTypeSkill = QStringLiteral(" from games where players_id = ? and gametype = ? and skill = ?");


// A null QString binds as NULL; the text columns take "" instead.
QString notNull(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

// games.result: "W" a game the player won, "L" one lost.
QString resultCode(GameResult result)
{
    return result == GameResult::Won ? QStringLiteral("W") : QStringLiteral("L");
}

} // namespace

std::optional<int> GameStore::insertGame(int playerId, GameType game, SkillLevel skill, const QString& opponent)
{
    // With an empty result the new game counts as neither won nor lost in readOverall.
    return insertForPlayer(m_db, playerId,
                           QStringLiteral("insert into games (creationdate, players_id, gametype, skill, opponent, "
                                          "result, throws, points, bestset, outset) "
                                          "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           {localTimestamp(), playerId, gameTypeNumber(game), skillNumber(skill), notNull(opponent),
                            QStringLiteral(""), 0, 0, 0, 0});
}

WriteResult GameStore::finishGame(int gameId, GameResult result, int throws, int points, int bestSet,
                                  int outset, std::optional<int> marks)
{
    // Only the game's id is given, so its player is looked up from the row. Missing marks are
    // bound as a typed NULL, which keeps a game without marks apart from a cricket game with 0.
    return writeForPlayer(m_db, QStringLiteral("select players_id from games where id = ?"), {gameId}, [&] {
        return m_db
            .run(QStringLiteral("update games set result = ?, throws = ?, points = ?, bestset = ?, outset = ?, "
                                "marks = ? where id = ?"),
                 {resultCode(result), throws, points, bestSet, outset,
                  marks ? QVariant(*marks) : QVariant(QMetaType::fromType<int>()), gameId})
            .has_value();
    });
}

// Opens no transaction itself; the callers run it inside writeForPlayer. The number goes to score
// and the multiplier to ring, so a triple 20 is stored as score 20, ring 3, not as 60.
bool GameStore::insertDartRow(int gameId, int playerId, int turnNum, int dartNum, BoardPoint dart, double dist,
                              DartScore score, DartScore target)
{
    return m_db
        .run(QStringLiteral("insert into gamesdarts (creationDate, games_id, players_id, setseq, dartseq, x, y, "
                            "dist, score, ring, targetscore, targetring) "
                            "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {localTimestamp(), gameId, playerId, turnNum, dartNum, dart.x, dart.y, dist, score.number,
              score.multiplier, target.number, target.multiplier})
        .has_value();
}

WriteResult GameStore::insertGameDart(int gameId, int playerId, int turnNum, int dartNum, BoardPoint dart,
                                      double dist, DartScore score, DartScore target)
{
    return writeForPlayer(m_db, playerId, [&] {
        return insertDartRow(gameId, playerId, turnNum, dartNum, dart, dist, score, target);
    });
}

WriteResult GameStore::insertTurnDarts(int gameId, int playerId, int turnNum, const QList<StoredGameDart>& darts)
{
    return writeForPlayer(m_db, playerId, [&] {
        // If the third dart fails, the false undoes the first two as well. An empty list stores
        // nothing and succeeds.
        for (const StoredGameDart& d : darts) {
            if (!insertDartRow(gameId, playerId, turnNum, d.dartNum, d.point, d.dist, d.score, d.target))
                return false;
        }
        return true;
    });
}

WriteResult GameStore::takeBackTurns(int gameId, int playerId, const QList<int>& turnNums, bool reopen,
                                     const std::function<WriteResult()>& alongside)
{
    // Game and player must match together, so another player's game counts as gone and loses no
    // darts.
    return writeForPlayer(m_db, QStringLiteral("select players_id from games where id = ? and players_id = ?"),
                          {gameId, playerId}, [&] {
        // A turn number without darts deletes no row and is still a success; only a failed
        // statement stops the loop.
        for (int turn : turnNums) {
            if (!m_db.run(QStringLiteral("delete from gamesdarts where games_id = ? and players_id = ? and setseq = ?"),
                          {gameId, playerId, turn}))
                return false;
        }
        if (reopen
            && !m_db.run(QStringLiteral("update games set result = ?, throws = ?, points = ?, bestset = ?, "
                                        "outset = ?, marks = ? where id = ?"),
                         {QStringLiteral(""), 0, 0, 0, 0, QVariant(QMetaType::fromType<int>()), gameId}))
            return false;
        // Runs last, and any answer but Stored undoes the deletes and the reset too.
        return !alongside || alongside() == WriteResult::Stored;
    });
}

std::optional<GameOverall> GameStore::readOverall(int playerId, GameType game, SkillLevel skill)
{
    const int gameType = gameTypeNumber(game);
    const int skillLevel = skillNumber(skill);
    const QString won = resultCode(GameResult::Won);
    const QString lost = resultCode(GameResult::Lost);
    // A case without else gives NULL, which count() skips, so unfinished games fall into neither
    // count.
    auto counts = m_db.run(QStringLiteral("select count(case when result = ? then 1 end) as nWins, "
                                          "count(case when result = ? then 1 end) as nLosses")
                               + playerTypeSkill,
                           {won, lost, playerId, gameType, skillLevel});
    if (!counts || !counts->next())
        return std::nullopt;
    GameOverall overall;
    overall.wins = column(*counts, QStringLiteral("nWins")).toInt();
    overall.losses = column(*counts, QStringLiteral("nLosses")).toInt();

    if (isX01(game) && overall.wins + overall.losses > 0) {
        // Only wins compete for the fewest throws: wins of 18 and 24 and a loss of 12 give 18. The
        // best out is taken over all the games selected.
        auto best = m_db.run(QStringLiteral("select min(case when result = ? then throws end) as bestleg, "
                                            "max(outset) as maxbestout")
                                 + playerTypeSkill,
                             {won, playerId, gameType, skillLevel});
        if (!best || !best->next())
            return std::nullopt;
        const QVariant leg = column(*best, QStringLiteral("bestleg"));
        const QVariant out = column(*best, QStringLiteral("maxbestout"));
        // With losses only, min() is NULL and bestLeg stays 99.
        if (!leg.isNull())
            overall.bestLeg = leg.toInt();
        overall.bestOut = out.isNull() ? 0 : out.toInt();
    }
    return overall;
}

} // namespace tavlo
