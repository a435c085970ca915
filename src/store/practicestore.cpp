/*
 * Stores practice targets and the darts thrown at them, and reads them back either dart by dart or
 * as ready sums. A target is inserted first, because the id it returns is what insertDarts()
 * writes into each dart's row and what record() joins on. Both writes go through the helpers that
 * check the player in the same transaction. Both reads return nothing when a statement fails,
 * which is different from a result without rows.
 */
#include "store/practicestore.h"

#include "store/database.h"
#include "store/playerstore.h"
#include "store/playerwrites.h"
#include "store/storedvalues.h"

#include <QSqlRecord>
#include <QVariant>

namespace tavlo {

namespace {

using stored::innerBullScore;
using stored::targetRingNumber;
using stored::targetRingOfNumber;

// A score of 25 or 50 is a bull whatever the ring column says.
RingAndNumber landedOf(int ring, int score)
{
    // Both bulls get the number 25; a stored score of 50 survives only as the inner ring.
    if (score == innerBullScore)
        return {Ring::InnerBull, bullNumber};
    if (score == bullNumber)
        return {Ring::OuterBull, bullNumber};
    switch (ring) {
    case 0:
        return {Ring::Wire, score};
    case 1:
        return {Ring::Single, score};
    case 2:
        return {Ring::Double, score};
    case 3:
        return {Ring::Triple, score};
    default:
        return {Ring::OffBoard, score};
    }
}

} // namespace

std::optional<int> PracticeStore::insertTarget(int playerId, int targetValue, TargetRing targetRing)
{
    // The player's id is passed twice: once for the check that the player is still there, and once
    // as a value of the row.
    return insertForPlayer(m_db, playerId,
                           QStringLiteral("insert into statstargets (creationdate, players_id, targetValue, "
                                          "targetRing) values (?, ?, ?, ?)"),
                           {localTimestamp(), playerId, targetValue, targetRingNumber(targetRing)});
}

bool PracticeStore::insertDarts(int playerId, int targetId, const QList<PracticeDart>& darts)
{
    // Returning false at the first failed insert makes the helper undo the darts already inserted.
    // PlayerGone and Failed both become false here, as the user has been told which it was.
    return writeForPlayer(m_db, playerId, [&] {
               for (int i = 0; i < darts.size(); ++i) {
                   const PracticeDart& d = darts[i];
                   const stored::RingAndScore stored = stored::practiceRingAndScore(d.landed);
                   // The place in the list is stored as seq, so a set of three darts gets 0, 1 and
                   // 2. An empty list inserts nothing but still goes through the player check.
                   if (!m_db.run(QStringLiteral("insert into statsthrows (players_id, statstargets_id, seq, x, y, "
                                                "dist, score, ring) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                                 {playerId, targetId, i, d.point.x, d.point.y, d.dist, stored.score, stored.ring}))
                       return false;
               }
               return true;
           })
        == WriteResult::Stored;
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

    // The positions are looked up once, before the loop, so that the columns are not searched by
    // name again for each dart.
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
        row.targetRing = targetRingOfNumber(query->value(ringTypeColumn).toInt());
        // The left join fills the dart's columns with null when a target has none. A target with
        // three darts gives three rows with the same targetId; one without darts gives a single
        // row whose dart and landed keep their defaults.
        row.hasDart = !query->isNull(scoreColumn);
        if (row.hasDart) {
            row.dart = {query->value(xColumn).toDouble(), query->value(yColumn).toDouble()};
            row.landed = landedOf(query->value(ringColumn).toInt(), query->value(scoreColumn).toInt());
        }
        rows.append(row);
    }
    return rows;
}

std::optional<PracticeTotals> PracticeStore::totals(int playerId)
{
    PracticeTotals totals;
    // Asked separately because a target without darts adds nothing to the sums: anyTarget true
    // with an empty list means that targets exist but no darts are counted.
    auto any = m_db.run(QStringLiteral("select exists (select 1 from statstargets where players_id = ?) as anytarget"),
                        {playerId});
    if (!any || !any->next())
        return std::nullopt;
    totals.anyTarget = any->value(0).toBool();
    // Ends the first query before the next statement runs.
    any.reset();
    if (!totals.anyTarget)
        return totals;
    // Rows with a count of zero are left out, so whoever works out an average from these sums
    // divides by at least 1.
    auto rows = m_db.run(QStringLiteral("select targetValue, targetRing, nthrows, nhits, distsum from practicetotals"
                                        " where players_id = ? and nthrows > 0"),
                         {playerId});
    if (!rows)
        return std::nullopt;
    while (rows->next()) {
        totals.targets.append({rows->value(0).toInt(), targetRingOfNumber(rows->value(1).toInt()),
                               rows->value(2).toLongLong(), rows->value(3).toLongLong(), rows->value(4).toDouble()});
    }
    return totals;
}

} // namespace tavlo
