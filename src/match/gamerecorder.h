#pragma once

#include "match/gamerecords.h"
#include "store/gamestore.h"
#include "match/matchstate.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace tavlo {

class Database;

// The record of the games in Play mode: each game's row, the player's darts
// with their targets when they are kept, and the win/loss figures of the
// summaries.
class GameRecorder {
public:
    explicit GameRecorder(Database& db) : m_records(db) {}

    // A game starts: its row is written. The round's figures start afresh
    // when the game differs from the one before in type, skill or opponent.
    // False (the user has been told why) when the row cannot be written.
    [[nodiscard]] bool begin(int playerId, const GameOptions& options, const QString& opponentName);
    // A counted dart of a confirmed turn: its number in the turn, where it
    // landed and the score of the target marker it was aimed by.
    struct TurnDart {
        int index = 0;
        BoardPoint at;
        DartScore targetMarker;
    };
    // The counted darts of the player's turn: stored together with the
    // targets their markers stood for when the game keeps its darts, then
    // counted. False (the user has been told why) when they could not be
    // stored: after a failed write nothing of the turn is stored or
    // counted, and it may be stored again.
    //
    // Once a write of the game finds its player gone (cleared or deleted by
    // another copy of Tavlo! on the same file), the game stores nothing more
    // and says so no more: the user has been told once. Its turns are still
    // counted, though not stored, and false tells that they were not.
    [[nodiscard]] bool playerTurn(int playerId, int turn, const QList<TurnDart>& darts);
    // The player's turn typed as its total: its darts count in the game,
    // and nothing is stored, since where they landed is unknown.
    void typedPlayerTurn(int darts) { m_throws += darts; }
    // The player's cork dart, aimed at the bull; stored when darts are kept.
    // False when it was to be stored and could not be.
    [[nodiscard]] bool corkDart(int playerId, BoardPoint at);
    // The game is over: the row is completed and the round's figures move.
    // False (the user has been told why) when the row could not be
    // completed; the figures have moved all the same, and finishAgain()
    // retries the row. True when the player is gone: nothing can be stored.
    [[nodiscard]] bool finish(Side winner, int points, int bestSet, int outset);
    [[nodiscard]] bool finishAgain();
    // Takes back the player's turns of the game by their numbers: their
    // darts are deleted and, with reopen, the game's row and the round's
    // figures go back to before its end; alongside, when given, is written
    // in the same transaction. False (the user has been told why) when
    // nothing could be taken back. The throws and marks are counted afresh
    // (restartCount, countTurn) by whoever replays the turns that are kept.
    [[nodiscard]] bool takeBack(int playerId, const QList<int>& turns, bool reopen,
                                const std::function<WriteResult()>& alongside = {});
    void restartCount();
    // Counts the player's darts of a turn without storing them.
    void countTurn(const QList<TurnDart>& darts);
    // Whether a write of this game found its player gone.
    bool playerGone() const { return m_playerGone; }

    // "This Round" and "Overall" for the game's player, type and opponent.
    std::pair<QString, QString> summary(int playerId, const QString& playerName, const QString& opponentName);

    int gameId() const { return m_gameId; }
    int throws() const { return m_throws; }

private:
    // Whether the write stored its rows; notes a player found gone.
    bool noted(WriteResult result);
    static QList<StoredGameDart> storedDarts(const QList<TurnDart>& darts);

    GameStore m_records;
    GameStats m_stats;
    // The round's figures before the game's end moved them.
    GameStats m_statsBeforeEnd;
    GameOptions m_options;
    std::optional<GameOptions> m_previous;
    int m_gameId = 0;
    int m_throws = 0;
    bool m_playerGone = false;
    // Cricket: the player's darts' marks on the cricket numbers, counted
    // whether or not they still score.
    int m_marks = 0;
    // The completed row of the game that has ended and is not stored yet.
    struct Ending {
        GameResult result = GameResult::Lost;
        int throws = 0;
        int points = 0;
        int bestSet = 0;
        int outset = 0;
        std::optional<int> marks;
    };
    std::optional<Ending> m_ending;
};

} // namespace tavlo
