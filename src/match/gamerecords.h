#pragma once

#include "board/geometry.h"

#include <QString>

#include <optional>
#include <utility>

namespace tavlo {

class Database;

// The win/loss summary of the games against the chosen opponent.
struct GameStats {
    int localWins = 0;
    int localLosses = 0;
    int localBestOut = 0;
    int localBestLeg = 99;  // 99: no game won
    int overallWins = 0;
    int overallLosses = 0;
    int overallBestLeg = 99;
    int overallBestOut = 0;

    void clearLocal()
    {
        localWins = localLosses = localBestOut = 0;
        localBestLeg = 99;
    }
};

// The target a dart is recorded against: the DartScore of its target marker,
// except that a bull, a wire or a miss is recorded as the board centre with
// target 25 and ring 1.
struct RecordedTarget {
    DartScore target;
    BoardPoint point;
};
RecordedTarget recordedTarget(DartScore targetMarkerScore);

// The statements on `games` and `gamesdarts`.
class GameRecords {
public:
    explicit GameRecords(Database& db) : m_db(db) {}

    // The row of a game that starts; returns its id.
    std::optional<int> insertGame(int playerId, int gameType, int skill, const QString& opponent);
    // Completes the row: result "W" or "L" and the figures.
    bool finishGame(int gameId, const QString& result, int throws, int points, int bestSet, int outset);
    // target is stored as given: the recordedTarget of the dart's target marker.
    bool insertGameDart(int gameId, int playerId, int turnNum, int dartNum, BoardPoint dart, double dist,
                        DartScore score, DartScore target);
    // Wins, losses, best leg and best out in the database for the player,
    // game type and skill.
    bool readOverall(GameStats& stats, int playerId, int gameType, int skill);

private:
    Database& m_db;
};

// "Beginner", "Player", "Pro", or the player's name for "You".
QString skillWord(int skillLevel, const QString& playerName);

// The texts of "This Round" and "Overall": "vs " + opponent, the won/lost
// line, and for '01 games the best leg and best out.
std::pair<QString, QString> summaryTexts(const GameStats& stats, int gameType, const QString& opponent);

} // namespace tavlo
