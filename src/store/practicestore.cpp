#include "store/practicestore.h"

#include "store/database.h"
#include "store/playerstore.h"

#include <QSqlRecord>
#include <QVariant>

namespace tavlo {

std::optional<int> PracticeStore::insertTarget(int playerId, int targetValue, int targetRing)
{
    auto inserted = m_db.run(QStringLiteral("insert into statstargets (creationdate, players_id, targetValue, "
                                            "targetRing) values (?, ?, ?, ?)"),
                             {localTimestamp(), playerId, targetValue, targetRing});
    if (!inserted)
        return std::nullopt;
    return inserted->lastInsertId().toInt();
}

bool PracticeStore::insertDarts(int playerId, int targetId, const QList<PracticeDart>& darts)
{
    return m_db.inTransaction([&] {
        for (int i = 0; i < darts.size(); ++i) {
            const PracticeDart& d = darts[i];
            if (!m_db.run(QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, dist, "
                                         "score, ring) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                          {playerId, targetId, i, d.point.x, d.point.y, d.dist, d.score, d.ring}))
                return false;
        }
        return true;
    });
}

std::optional<QList<PracticeRecordRow>> PracticeStore::record(int playerId)
{
    // SQLite keeps the left table of a left join in the outer loop, so each
    // target's darts arrive together.
    auto query = m_db.run(QStringLiteral("select t.id as targetId, t.targetValue as targetValue,"
                                         " t.targetRing as targetRing, d.x as x, d.y as y,"
                                         " d.score as score, d.ring as ring"
                                         " from statstargets t"
                                         " left join statsthrows d"
                                         " on d.statstargets_id = t.id and d.players_id = t.players_id"
                                         " where t.players_id = ?"),
                          {playerId});
    if (!query)
        return std::nullopt;

    const QSqlRecord columns = query->record();
    const int targetIdColumn = columns.indexOf(QStringLiteral("targetId"));
    const int valueColumn = columns.indexOf(QStringLiteral("targetValue"));
    const int ringTypeColumn = columns.indexOf(QStringLiteral("targetRing"));
    const int xColumn = columns.indexOf(QStringLiteral("x"));
    const int yColumn = columns.indexOf(QStringLiteral("y"));
    const int scoreColumn = columns.indexOf(QStringLiteral("score"));
    const int ringColumn = columns.indexOf(QStringLiteral("ring"));

    QList<PracticeRecordRow> rows;
    while (query->next()) {
        PracticeRecordRow row;
        row.targetId = query->value(targetIdColumn).toLongLong();
        row.targetValue = query->value(valueColumn).toInt();
        row.targetRing = query->value(ringTypeColumn).toInt();
        row.hasDart = !query->isNull(scoreColumn);
        if (row.hasDart) {
            row.dart = {query->value(xColumn).toDouble(), query->value(yColumn).toDouble()};
            row.score = query->value(scoreColumn).toInt();
            row.ring = query->value(ringColumn).toInt();
        }
        rows.append(row);
    }
    return rows;
}

} // namespace tavlo
