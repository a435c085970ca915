/*
 * Turns scores and figures into what is recorded and shown: a target marker's score into the
 * target stored with a dart, a skill level into its word, and GameStats into the two summary
 * texts. summaryTexts() decides from the game type whether the best leg and checkout appear, and
 * summaryColumn() lays out one column at a time.
 */
#include "match/gamerecords.h"
#include <QCoreApplication>

#include <optional>
#include <utility>

namespace tavlo {

RecordedTarget recordedTarget(DartScore targetMarkerScore)
{
    const DartScore t = targetMarkerScore;
    // A double bull, {2, 25}, becomes {1, 25} at the centre, while {3, 20} passes through with its
    // own aim point.
    if (t.number == 25 || t.number == 0 || t.multiplier == 0)
        return {DartScore{1, 25}, BoardPoint{0.0, 0.0}};
    return {t, aimPoint(t)};
}

QString skillWord(SkillLevel skillLevel, const QString& playerName)
{
    switch (skillLevel) {
    case SkillLevel::BPlayer:
        return QCoreApplication::translate("GameRecords", "Beginner");
    case SkillLevel::APlayer:
        return QCoreApplication::translate("GameRecords", "Player");
    case SkillLevel::Master:
        return QCoreApplication::translate("GameRecords", "Pro");
    case SkillLevel::You:
        return playerName;
    }
    return {};
}

namespace {

// One column of the summary: the games won and lost against the opponent,
// with the best leg and checkout in a '01 game.
QString summaryColumn(const QString& opponent, int wins, int losses, std::optional<std::pair<int, int>> bestLegAndOut)
{
    // All values go into one arg() call, so a %2 inside a player's name is not taken for a
    // placeholder.
    if (!bestLegAndOut)
        return QCoreApplication::translate("GameRecords", "vs %1\nWon: %2  Lost: %3")
            .arg(opponent, QString::number(wins), QString::number(losses));
    return QCoreApplication::translate("GameRecords", "vs %1\nWon: %2  Lost: %3\nBest Leg: %4\nBest out: %5")
        .arg(opponent, QString::number(wins), QString::number(losses), QString::number(bestLegAndOut->first),
             QString::number(bestLegAndOut->second));
}

} // namespace

std::pair<QString, QString> summaryTexts(const GameStats& stats, GameType gameType, const QString& opponent)
{
    const bool x01 = isX01(gameType);
    return {summaryColumn(opponent, stats.localWins, stats.localLosses,
                          x01 ? std::optional(std::pair(stats.localBestLeg, stats.localBestOut)) : std::nullopt),
            summaryColumn(opponent, stats.overallWins, stats.overallLosses,
                          x01 ? std::optional(std::pair(stats.overallBestLeg, stats.overallBestOut)) : std::nullopt)};
}

} // namespace tavlo
