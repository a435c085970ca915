#pragma once

#include "board/geometry.h"
#include "store/gamestore.h"

#include <QString>

#include <utility>

namespace tavlo {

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
    // The overall figures as the database holds them; the local ones stay.
    void setOverall(const GameOverall& overall)
    {
        overallWins = overall.wins;
        overallLosses = overall.losses;
        overallBestLeg = overall.bestLeg;
        overallBestOut = overall.bestOut;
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

// "Beginner", "Player", "Pro", or the player's name for "You".
QString skillWord(SkillLevel skillLevel, const QString& playerName);

// The texts of "This Round" and "Overall": "vs " + opponent, the won/lost
// line, and for '01 games the best leg and best out.
std::pair<QString, QString> summaryTexts(const GameStats& stats, GameType gameType, const QString& opponent);

} // namespace tavlo
