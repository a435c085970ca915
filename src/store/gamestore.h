#pragma once

#include "board/geometry.h"
#include "base/gametypes.h"
#include "store/playerwrites.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tavlo {

class Database;

// What the database holds on one player's games of one type and skill.
struct GameOverall {
    int wins = 0;
    int losses = 0;
    int bestLeg = 99;  // 99: no '01 game won
    int bestOut = 0;
    friend bool operator==(const GameOverall&, const GameOverall&) = default;
};

// One dart of a confirmed turn as `gamesdarts` stores it.
struct StoredGameDart {
    int dartNum = 0;
    BoardPoint point;
    double dist = 0.0;
    DartScore score;
    DartScore target;
};

// How a finished game ended for the player.
enum class GameResult { Won, Lost };

// The statements on `games` and `gamesdarts`.
class GameStore {
public:
    explicit GameStore(Database& db) : m_db(db) {}

    // Each write stores everything or nothing in one transaction, and
    // nothing for a player who is gone (see writeForPlayer); the user has
    // been told why nothing was stored.
    //
    // The row of a game that starts; returns its id.
    [[nodiscard]] std::optional<int> insertGame(int playerId, GameType game, SkillLevel skill,
                                                const QString& opponent);
    // Completes the row: the player's result and the figures; marks only
    // for cricket. PlayerGone also when the game's row is gone.
    [[nodiscard]] WriteResult finishGame(int gameId, GameResult result, int throws, int points, int bestSet,
                                         int outset, std::optional<int> marks = std::nullopt);
    // target is stored as given.
    [[nodiscard]] WriteResult insertGameDart(int gameId, int playerId, int turnNum, int dartNum, BoardPoint dart,
                                             double dist, DartScore score, DartScore target);
    // The darts of one confirmed turn, all of them or none.
    [[nodiscard]] WriteResult insertTurnDarts(int gameId, int playerId, int turnNum,
                                              const QList<StoredGameDart>& darts);
    // Takes turns of the player back: their darts in the game, by turn
    // number, are deleted and, with reopen, the game's row goes back to an
    // unfinished game's, as it was written at the start (result "", the
    // figures 0, no marks). The write alongside, when given (another
    // store's rows of the same turns), joins the transaction. All of it or
    // nothing. PlayerGone also when the game's row is gone.
    [[nodiscard]] WriteResult takeBackTurns(int gameId, int playerId, const QList<int>& turnNums, bool reopen,
                                            const std::function<WriteResult()>& alongside = {});
    // Wins and losses of the player's games of that type and skill, and for
    // '01 games the fewest throws of a win and the best out. Nothing when a
    // statement failed.
    std::optional<GameOverall> readOverall(int playerId, GameType game, SkillLevel skill);

private:
    bool insertDartRow(int gameId, int playerId, int turnNum, int dartNum, BoardPoint dart, double dist,
                       DartScore score, DartScore target);

    Database& m_db;
};

} // namespace tavlo
