#include "match/gamerecords.h"

namespace tavlo {

RecordedTarget recordedTarget(DartScore targetMarkerScore)
{
    const DartScore t = targetMarkerScore;
    if (t.number == 25 || t.number == 0 || t.multiplier == 0)
        return {DartScore{1, 25}, BoardPoint{0.0, 0.0}};
    return {t, aimPoint(t)};
}

QString skillWord(SkillLevel skillLevel, const QString& playerName)
{
    switch (skillLevel) {
    case SkillLevel::BPlayer:
        return QStringLiteral("Beginner");
    case SkillLevel::APlayer:
        return QStringLiteral("Player");
    case SkillLevel::Master:
        return QStringLiteral("Pro");
    case SkillLevel::You:
        return playerName;
    }
    return {};
}

std::pair<QString, QString> summaryTexts(const GameStats& stats, GameType gameType, const QString& opponent)
{
    const QString vs = QStringLiteral("vs ") + opponent + QLatin1Char('\n');
    QString round = vs + QStringLiteral("Won: %1  Lost: %2").arg(stats.localWins).arg(stats.localLosses);
    QString overall = vs + QStringLiteral("Won: %1  Lost: %2").arg(stats.overallWins).arg(stats.overallLosses);
    if (isX01(gameType)) {
        round += QStringLiteral("\nBest Leg: %1\nBest out: %2").arg(stats.localBestLeg).arg(stats.localBestOut);
        overall += QStringLiteral("\nBest Leg: %1\nBest out: %2").arg(stats.overallBestLeg).arg(stats.overallBestOut);
    }
    return {round, overall};
}

} // namespace tavlo
