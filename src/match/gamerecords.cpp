/*
 * Turns recorded values into what is stored or shown: the target a dart is filed under, the name
 * of a skill level and the two summary texts. The functions keep no state and work from their
 * arguments alone.
 */
#include "match/gamerecords.h"
#include <QCoreApplication>

namespace tavlo {

RecordedTarget recordedTarget(DartScore targetMarkerScore)
{
    const DartScore t = targetMarkerScore;
    // The double bull lands here as well, so (2, 25) is filed as (1, 25) at the centre. Other
    // scores keep their ring: a treble 20 stays treble 20, with its own aim point.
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
    // Reached just for a value outside the enumeration, and gives an empty text.
    return {};
}

std::pair<QString, QString> summaryTexts(const GameStats& stats, GameType gameType, const QString& opponent)
{
    const QString vs = QCoreApplication::translate("GameRecords", "vs ") + opponent + QLatin1Char('\n');
    QString round = vs
        + QCoreApplication::translate("GameRecords", "Won: %1  Lost: %2").arg(stats.localWins).arg(stats.localLosses);
    QString overall = vs
        + QCoreApplication::translate("GameRecords", "Won: %1  Lost: %2")
              .arg(stats.overallWins)
              .arg(stats.overallLosses);
    // Cricket has neither a leg length nor a checkout to report, so its texts end after the won
    // and lost line.
    if (isX01(gameType)) {
        round += QCoreApplication::translate("GameRecords", "\nBest Leg: %1\nBest out: %2")
                     .arg(stats.localBestLeg)
                     .arg(stats.localBestOut);
        overall += QCoreApplication::translate("GameRecords", "\nBest Leg: %1\nBest out: %2")
                       .arg(stats.overallBestLeg)
                       .arg(stats.overallBestOut);
    }
    return {round, overall};
}

} // namespace tavlo
