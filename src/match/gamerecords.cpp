#include "match/gamerecords.h"

#include "store/database.h"
#include "store/playerstore.h"

#include <QSqlQuery>
#include <QVariant>

namespace tavlo {

namespace {

constexpr int noLeg = 99;

const QString playerTypeSkill = QStringLiteral(" from games where players_id = ? and gametype = ? and skill = ?");

// A null QString binds as NULL; the text columns take "" instead.
QString notNull(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

} // namespace

RecordedTarget recordedTarget(DartScore targetMarkerScore)
{
    const DartScore t = targetMarkerScore;
    if (t.number == 25 || t.number == 0 || t.multiplier == 0)
        return {DartScore{1, 25}, BoardPoint{0.0, 0.0}};
    return {t, aimPoint(t.multiplier, t.number)};
}

std::optional<int> GameRecords::insertGame(int playerId, int gameType, int skill, const QString& opponent)
{
    auto query = m_db.run(QStringLiteral("insert into games (creationdate, players_id, gametype, skill, opponent, "
                                         "result, throws, points, bestset, outset) "
                                         "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {localTimestamp(), playerId, gameType, skill, notNull(opponent), QStringLiteral(""), 0, 0, 0, 0});
    if (!query)
        return std::nullopt;
    return query->lastInsertId().toInt();
}

bool GameRecords::finishGame(int gameId, const QString& result, int throws, int points, int bestSet, int outset)
{
    return m_db
        .run(QStringLiteral("update games set result = ?, throws = ?, points = ?, bestset = ?, outset = ? "
                            "where id = ?"),
             {notNull(result), throws, points, bestSet, outset, gameId})
        .has_value();
}

bool GameRecords::insertGameDart(int gameId, int playerId, int turnNum, int dartNum, BoardPoint dart, double dist,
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

bool GameRecords::readOverall(GameStats& stats, int playerId, int gameType, int skill)
{
    const QString won = QStringLiteral("W");
    const QString lost = QStringLiteral("L");
    auto counts = m_db.run(QStringLiteral("select count(case when result = ? then 1 end) as nWins, "
                                          "count(case when result = ? then 1 end) as nLosses")
                               + playerTypeSkill,
                           {won, lost, playerId, gameType, skill});
    if (!counts || !counts->next())
        return false;
    const int wins = column(*counts, QStringLiteral("nWins")).toInt();
    const int losses = column(*counts, QStringLiteral("nLosses")).toInt();

    int bestLeg = noLeg;
    int bestOut = 0;
    if (gameType > 1 && wins + losses > 0) {
        auto best = m_db.run(QStringLiteral("select min(case when result = ? then throws end) as bestleg, "
                                            "max(outset) as maxbestout")
                                 + playerTypeSkill,
                             {won, playerId, gameType, skill});
        if (!best || !best->next())
            return false;
        const QVariant leg = column(*best, QStringLiteral("bestleg"));
        const QVariant out = column(*best, QStringLiteral("maxbestout"));
        bestLeg = leg.isNull() ? noLeg : leg.toInt();
        bestOut = out.isNull() ? 0 : out.toInt();
    }

    stats.overallWins = wins;
    stats.overallLosses = losses;
    stats.overallBestLeg = bestLeg;
    stats.overallBestOut = bestOut;
    return true;
}

QString skillWord(int skillLevel, const QString& playerName)
{
    switch (skillLevel) {
    case 1:
        return QStringLiteral("Beginner");
    case 2:
        return QStringLiteral("Player");
    case 3:
        return QStringLiteral("Pro");
    case 4:
        return playerName;
    }
    return {};
}

std::pair<QString, QString> summaryTexts(const GameStats& stats, int gameType, const QString& opponent)
{
    const QString vs = QStringLiteral("vs ") + opponent + QLatin1Char('\n');
    QString round = vs + QStringLiteral("Won: %1  Lost: %2").arg(stats.localWins).arg(stats.localLosses);
    QString overall = vs + QStringLiteral("Won: %1  Lost: %2").arg(stats.overallWins).arg(stats.overallLosses);
    if (gameType > 1) {
        round += QStringLiteral("\nBest Leg: %1\nBest out: %2").arg(stats.localBestLeg).arg(stats.localBestOut);
        overall += QStringLiteral("\nBest Leg: %1\nBest out: %2").arg(stats.overallBestLeg).arg(stats.overallBestOut);
    }
    return {round, overall};
}

} // namespace tavlo
